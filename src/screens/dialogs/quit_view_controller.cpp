#include "screens/dialogs/quit_view_controller.h"

#include "engine/application.h"
#include "frame/log_manager.h"
#include "screens/dialogs/dialog_buttons.h"
#include "ui/button_controller.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::Screens {

void QuitViewController::OnInitialize() {
  PopupViewController::OnInitialize();
  DialogButtons::Bind(connections, yesButton, this, &QuitViewController::OnClickYes);
  Engine::Handle<QuitViewController> self(this);
  DialogButtons::Connect(connections, noButton, [self] {
    if (self && self->viewElementSystem && self->viewElementSystem->CurrentViewElementController() == self.Get())
      self->OnClickClose();
  });
}

void QuitViewController::OnClickYes() {
  // The platform's own quit: the application raises its quit notification,
  // which saves the records, and the loop ends after this frame.
  if (auto* app = Engine::Application::Current()) {
    app->RequestQuit();
    return;
  }
  GameFramework::LogManager::LogError("Quit: no application to end.");
}

void QuitViewController::OnDestroy() {
  connections.clear();
  PopupViewController::OnDestroy();
}

}  // namespace Lorvane::Screens
