#pragma once
// Shown when the last level of a mode has been passed: a message and the
// way home.
#include "ui/button_controller.h"
#include "ui/view/view_element_controller.h"

namespace Lorvane::Screens {

class AllCompleteViewController : public UI::View::ViewElementController {
 public:
  // Bound from the template; optional.
  Engine::Handle<UI::ButtonController> homeButton;

  void OnClickHome();

 protected:
  void OnInitialize() override;
  void OnEscapeKeyDown() override { OnClickHome(); }

 private:
  bool left = false;
  GameFramework::Connection homeConnection;
};

}  // namespace Lorvane::Screens
