/*
 * Animates a dialog's panel in and out and ties its close button to quitting the top view. Growing
 * and shrinking share one tween, and the running one is killed before the next begins.
 */
#include "ui/view/popup_view_controller.h"

#include "engine/tweens.h"
#include "ui/button_controller.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::UI::View {

void PopupViewController::OnInitialize() {
  ViewElementController::OnInitialize();
  if (UI::ButtonController* b = closeButton.Get()) closeConnection = b->OnClick().Connect([this] { OnClickClose(); });
}

void PopupViewController::Start() {
  if (Engine::Node* b = box.Get()) {
    // ScaleBox gives the tween only an end value, so the small starting scale has to be in place
    // before ShowBox.
    b->rectTransform().SetLocalScale(kBoxStartScale);
    ShowBox();
  }
}

void PopupViewController::OnDestroy() {
  closeConnection.Reset();
  KillTween(boxAnimation);
}

void PopupViewController::ScaleBox(float end, float duration, Engine::Ease ease) {
  Engine::Node* b = box.Get();
  if (!b) return;
  KillTween(boxAnimation);
  boxAnimation = Engine::Tweens::Scale(*b, end, duration);
  boxAnimation->SetEase(ease);
}

void PopupViewController::ShowBox() { ScaleBox(1, kShowBoxDuration, Engine::Ease::OutBack); }

void PopupViewController::HideBox() { ScaleBox(0, kHideBoxDuration, Engine::Ease::InOutSine); }

void PopupViewController::OnClickClose() {
  // The quit is not immediate, so the box can shrink while the view leaves.
  HideBox();
  if (viewElementSystem) viewElementSystem->TryQuitView(false);
}

}  // namespace Lorvane::UI::View
