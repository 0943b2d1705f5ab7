/*
 * Shows the states of an avatar item on its marks: selected, locked and login by alpha, used by a
 * fill that can be animated.
 */
#include "screens/profile/view_content_avatar_item.h"

#include "engine/tweens.h"

namespace Lorvane::UI::AvatarSelection {

void ViewContentAvatarItem::SetOpacity(const Engine::Handle<Engine::Graphic>& graphic, bool on) {
  if (auto* g = graphic.Get()) {
    auto color = g->color();
    // Only the alpha changes, so the mark keeps its tint.
    color.a = on ? 1.0f : 0.0f;
    g->SetColor(color);
  }
}

void ViewContentAvatarItem::SetIsSelected(bool value) {
  isSelected = value;
  SetOpacity(selected, value);
}

void ViewContentAvatarItem::SetIsLocked(bool value) {
  isLocked = value;
  SetOpacity(locked, value);
}

void ViewContentAvatarItem::SetIsLogin(bool value) {
  isLogin = value;
  SetOpacity(login, value);
  // The sign-in look stands in for the picture until the account is there.
  if (auto* widget = avatarWidget.Get()) widget->SetShowAvatar(!value);
}

void ViewContentAvatarItem::SetIsUsed(bool value, bool immediate) {
  isUsed = value;
  auto* mark = used.Get();
  if (!mark) return;
  // A fill still running would go on writing over the new value. The next one starts from the
  // current amount, so a change back at 0.4 runs from 0.4 to 0 without a jump.
  if (usedFill) usedFill->Kill();
  usedFill = nullptr;
  const float end = value ? 1.0f : 0.0f;
  if (immediate) {
    mark->SetFillAmount(end);
    return;
  }
  // The tween holds a handle, so a step after the image is gone does nothing.
  Engine::Handle<Engine::Image> target = used;
  usedFill = Engine::Tweens::Float(mark->fillAmount(), end, kUsedFillDuration, [target](float v) {
    if (auto* m = target.Get()) m->SetFillAmount(v);
  });
  usedFill->SetEase(Engine::Ease::InOutSine);
}

void ViewContentAvatarItem::OnDestroy() {
  if (usedFill) usedFill->Kill();
}

}  // namespace Lorvane::UI::AvatarSelection
