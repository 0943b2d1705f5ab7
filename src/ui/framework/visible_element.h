#pragma once
// The show / hide state machine driven by two animations. Show during a
// hide (and hide during a show) turns round at once: the other animation is
// stopped and the new one runs from where the element is.
#include <memory>

#include "ui/framework/animation/i_animation.h"
#include "ui/framework/i_visible_element.h"

namespace GameFramework::UI {

class VisibleElement : public IVisibleElement {
 public:
  // Either animation may be null: that change is then instant.
  VisibleElement(std::shared_ptr<Animation::IAnimation> showAnimation,
                 std::shared_ptr<Animation::IAnimation> hideAnimation);

  VisibleElementState VisibleState() const override { return visibleState; }
  bool ReadyToDestroy() const override { return readyToDestroy; }
  void SetReadyToDestroy(bool value) override { readyToDestroy = value; }
  Event<IVisibleElement&, VisibleElementState>& OnVisibleStateChanged() override { return onVisibleStateChanged; }

  void Show(bool immediate) override;
  void Hide(bool immediate) override;
  void Destroy(bool immediate) override;

 private:
  void SetVisibleState(VisibleElementState value);
  void ShowCompleted();
  void HideCompleted();

  std::shared_ptr<Animation::IAnimation> showAnimation;
  std::shared_ptr<Animation::IAnimation> hideAnimation;
  VisibleElementState visibleState = VisibleElementState::Hid;
  bool readyToDestroy = false;
  Event<IVisibleElement&, VisibleElementState> onVisibleStateChanged;
  Connection showConnection, hideConnection;
};

}  // namespace GameFramework::UI
