/*
 * Runs the component registrations once, guarded by a function-local flag that is set before the
 * calls, so a second or nested call returns at once without registering twice.
 */
#include "app/component_setup.h"

#include "engine/builtin_components.h"
#include "localization/localization_components.h"
#include "screens/register_screens.h"
#include "screens/result/result_screens.h"
#include "ui/ui_components.h"

namespace Lorvane::App {

void RegisterComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  Engine::RegisterBuiltinComponents();
  Localization::LocalizationComponents::Register();
  UI::RegisterUIComponents();
  Screens::RegisterScreens();
  Screens::RegisterResultScreens();
}

}  // namespace Lorvane::App
