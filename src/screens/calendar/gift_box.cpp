/*
 * Draws a gift from its stored info and animates its check mark. Rebuild sets the whole look for
 * the current state at once; PlayCollectAnimation runs it first, then empties the mark and tweens
 * it to full. Both share markTween, which Rebuild kills so that an older tween cannot keep writing
 * the fill.
 */
#include "screens/calendar/gift_box.h"

#include <algorithm>
#include <string>

#include "engine/tweens.h"

namespace Lorvane::UI::Calendar {

using State = Strategy::DailyChallenge::MonthInfo::State;

void GiftBox::Rebuild() {
  KillTween(markTween);
  const State state = collectInfo.state;
  if (Engine::Text* text = textReward.Get()) text->SetText("\xC3\x97" + std::to_string(collectInfo.reward));
  if (Engine::Image* image = imageBox.Get()) {
    std::shared_ptr<Engine::Sprite> sprite;
    if (state == State::CanCollect) {
      sprite = litSprite;
    } else if (!closedSprites.empty()) {
      // Clamped to the list: with three pictures, box 5 shows picture 2 and a negative index shows
      // picture 0.
      sprite = closedSprites[static_cast<std::size_t>(std::clamp(boxIndex, 0, static_cast<int>(closedSprites.size()) - 1))];
    }
    if (sprite) image->SetSprite(sprite);
    const float tint = state == State::Collected ? collectedTint : 1.0f;
    image->SetColor(Engine::Color(tint, tint, tint, 1));
  }
  if (Engine::Image* mark = imageMark.Get()) mark->SetFillAmount(state == State::Collected ? 1.0f : 0.0f);
  if (UI::ButtonController* b = button.Get()) b->SetInteractable(state == State::CanCollect);
}

Engine::TweenPtr GiftBox::PlayCollectAnimation() {
  Rebuild();
  Engine::Image* mark = imageMark.Get();
  if (!mark) return nullptr;
  // Rebuild has just set the fill to 1 for a collected gift, so it must restart from 0 here.
  mark->SetFillAmount(0);
  Engine::Handle<Engine::Image> target = imageMark;
  markTween = Engine::Tweens::Float(0, 1, collectDuration, [target](float v) {
    if (Engine::Image* m = target.Get()) m->SetFillAmount(v);
  });
  markTween->SetEase(Engine::Ease::InOutSine);
  markTween->SetTarget(*mark);
  return markTween;
}

void GiftBox::OnDestroy() {
  KillTween(markTween);
  GiftBoxBase::OnDestroy();
}

}  // namespace Lorvane::UI::Calendar
