#include "ui/framework/visible_element.h"

namespace GameFramework::UI {

using Animation::AnimationState;
using Animation::IAnimation;

VisibleElement::VisibleElement(std::shared_ptr<IAnimation> showAnimation, std::shared_ptr<IAnimation> hideAnimation)
    : showAnimation(std::move(showAnimation)), hideAnimation(std::move(hideAnimation)) {
  if (this->showAnimation)
    showConnection = this->showAnimation->OnStateChanged().Connect([this](IAnimation&, AnimationState s) {
      if (s == AnimationState::Completed) ShowCompleted();
    });
  if (this->hideAnimation)
    hideConnection = this->hideAnimation->OnStateChanged().Connect([this](IAnimation&, AnimationState s) {
      if (s == AnimationState::Completed) HideCompleted();
    });
}

void VisibleElement::SetVisibleState(VisibleElementState value) {
  visibleState = value;
  onVisibleStateChanged.Invoke(*this, value);
}

void VisibleElement::Show(bool immediate) {
  if (hideAnimation) hideAnimation->Stop();
  if (showAnimation) showAnimation->Play();
  // A show animation that ends within Play (nothing to move) has already
  // been seen as Completed while the state was not yet Showing.
  const bool done = !showAnimation || showAnimation->State() == AnimationState::Completed;
  SetVisibleState(VisibleElementState::Showing);
  if (done) {
    ShowCompleted();
    return;
  }
  if (immediate) showAnimation->Complete();
}

void VisibleElement::Hide(bool immediate) {
  if (showAnimation) showAnimation->Stop();
  if (hideAnimation) hideAnimation->Play();
  const bool done = !hideAnimation || hideAnimation->State() == AnimationState::Completed;
  SetVisibleState(VisibleElementState::Hiding);
  if (done) {
    HideCompleted();
    return;
  }
  if (immediate) hideAnimation->Complete();
}

void VisibleElement::Destroy(bool immediate) {
  readyToDestroy = true;
  Hide(immediate);
}

void VisibleElement::ShowCompleted() {
  // Only the show that is under way ends in Shown (a handler may already
  // have turned the element round).
  if (visibleState != VisibleElementState::Showing) return;
  SetVisibleState(VisibleElementState::Shown);
}

void VisibleElement::HideCompleted() {
  if (visibleState != VisibleElementState::Hiding) return;
  SetVisibleState(VisibleElementState::Hid);
  if (readyToDestroy && visibleState == VisibleElementState::Hid) SetVisibleState(VisibleElementState::Destroy);
}

}  // namespace GameFramework::UI
