/*
 * Takes the player home from the button or the escape key, both through OnClickHome, which acts
 * once per screen.
 */
#include "screens/result/all_complete_view_controller.h"

#include "screens/screen_utility.h"

namespace Lorvane::Screens {

void AllCompleteViewController::OnInitialize() {
  UI::View::ViewElementController::OnInitialize();
  Engine::Handle<AllCompleteViewController> self(this);
  if (UI::ButtonController* b = homeButton.Get())
    homeConnection = b->OnClick().Connect([self] {
      if (self) self->OnClickHome();
    });
}

void AllCompleteViewController::OnClickHome() {
  // A second press during the change is ignored.
  if (left) return;
  left = true;
  ScreenUtility::ChangeView(UI::View::ViewType::Home);
}

}  // namespace Lorvane::Screens
