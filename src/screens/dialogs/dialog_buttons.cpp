#include "screens/dialogs/dialog_buttons.h"

#include <memory>

#include "engine/template.h"
#include "storage/storage_system.h"
#include "ui/button_controller.h"

namespace Lorvane::Screens {

void DialogButtons::Connect(std::vector<GameFramework::Connection>& connections,
                            const Engine::Handle<UI::ButtonController>& button, std::function<void()> action) {
  if (UI::ButtonController* b = button.Get()) connections.push_back(b->OnClick().Connect(std::move(action)));
}

void DialogButtons::ShowLevelButton(const Engine::Handle<UI::ButtonController>& button) {
  UI::ButtonController* b = button.Get();
  if (!b) return;
  std::shared_ptr<Engine::Template> level;
  b->node().SetActive(Storage::StorageSystem::TryLoadView(UI::View::ViewType::Level, {}, level));
}

}  // namespace Lorvane::Screens
