#pragma once
// Asks before leaving the game from the home screen: yes ends the
// application (records are saved on the way out), close or back stays.
#include "frame/event_list.h"
#include "ui/view/popup_view_controller.h"

namespace Lorvane::UI {
class ButtonController;
}

namespace Lorvane::Screens {

class QuitViewController : public UI::View::PopupViewController {
 public:
  // Bound from the template.
  Engine::Handle<UI::ButtonController> yesButton;
  // Stays, as the close button does; optional.
  Engine::Handle<UI::ButtonController> noButton;

  void OnClickYes();

  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  std::vector<GameFramework::Connection> connections;
};

}  // namespace Lorvane::Screens
