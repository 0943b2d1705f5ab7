#include "app/component_setup.h"

#include "engine/builtin_components.h"
#include "localization/localization_components.h"
#include "ui/ui_components.h"

namespace Lorvane::App {

void RegisterComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  Engine::RegisterBuiltinComponents();
  Localization::LocalizationComponents::Register();
  UI::RegisterUIComponents();
}

}  // namespace Lorvane::App
