#pragma once
// Base of the dialogs. The dialog's panel (`box`) grows in when the dialog
// starts (from 0.01 to 1, 0.4 s out-back) and shrinks away when it closes
// (to 0, 0.25 s in-out sine); the back key and the close button close it.
#include <string>

#include "engine/node.h"
#include "engine/tween.h"
#include "frame/event_list.h"
#include "ui/view/view_element_controller.h"

namespace Lorvane::UI {
class ButtonController;
}

namespace Lorvane::UI::View {

class PopupViewController : public ViewElementController {
 public:
  static constexpr float kShowBoxDuration = 0.4f;
  static constexpr float kHideBoxDuration = 0.25f;
  static constexpr float kBoxStartScale = 0.01f;

  // Bound from the template; both optional.
  Engine::Handle<Engine::Node> box;
  Engine::Handle<UI::ButtonController> closeButton;

  void ShowBox();
  void HideBox();
  // The running box animation, if any (tests).
  Engine::TweenPtr BoxAnimation() const { return boxAnimation && boxAnimation->IsActive() ? boxAnimation : nullptr; }

  template <class T>
  static void BindFields(Engine::PropertyBuilder<T>& builder) {
    ViewElementController::BindFields(builder);
    builder.Field("box", &PopupViewController::box, Engine::Need::Optional)
        .Field("closeButton", &PopupViewController::closeButton, Engine::Need::Optional);
  }
  template <class T>
  static Engine::PropertyBuilder<T> Register(std::string name) {
    auto builder = Engine::ControllerRegistry::Register<T>(std::move(name));
    BindFields(builder);
    return builder;
  }

  void Start() override;
  void OnDestroy() override;

 protected:
  void OnInitialize() override;
  void OnEscapeKeyDown() override { OnClickClose(); }
  // Default: shrink the box and quit the top view.
  virtual void OnClickClose();

 private:
  void ScaleBox(float end, float duration, Engine::Ease ease);

  Engine::TweenPtr boxAnimation;
  GameFramework::Connection closeConnection;
};

}  // namespace Lorvane::UI::View
