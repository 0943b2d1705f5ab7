/*
 * Shows one milestone box according to its index and state. SetIndex and SetState both redraw
 * through ApplyPicture, which picks the sprite and the tint, and SetState also fades the check
 * mark in for Collected or out for the other states. Awake starts with the mark invisible.
 */
#include "screens/streak/winning_streak_gift_box.h"

#include <string>

#include "engine/tweens.h"

namespace Lorvane::Strategy::WinningStreak {

namespace {
const Engine::Color kCollectedTint{0.5f, 0.5f, 0.5f, 1.0f};

// Clamps the index into the list: with three sprites, -1 gives the first and 5 the last. An empty
// list gives null, and the image then keeps its sprite.
std::shared_ptr<Engine::Sprite> Pick(const std::vector<std::shared_ptr<Engine::Sprite>>& list, int i) {
  if (list.empty()) return nullptr;
  const auto at = static_cast<std::size_t>(i < 0 ? 0 : i);
  return list[at < list.size() ? at : list.size() - 1];
}
}  // namespace

void WinningStreakGiftBox::Awake() {
  if (Engine::Image* mark = imageMark.Get()) {
    mark->SetFillAmount(0);
    mark->SetAlpha(0);
  }
  ApplyPicture();
}

void WinningStreakGiftBox::SetIndex(int i) {
  index = i;
  ApplyPicture();
}

void WinningStreakGiftBox::SetWinningStreak(std::int32_t n) {
  winningStreak = n;
  if (Engine::Text* t = textNumber.Get()) t->SetText(std::to_string(n));
}

void WinningStreakGiftBox::SetState(State s) {
  if (s == state) return;
  state = s;
  ApplyPicture();
  FadeMark(s == State::Collected);
}

void WinningStreakGiftBox::ApplyPicture() {
  Engine::Image* image = imageBox.Get();
  if (!image) return;
  // Without lit pictures a collectable box keeps its normal one.
  const bool lit = state == State::CanCollect && !litSprites.empty();
  if (auto sprite = Pick(lit ? litSprites : normalSprites, index)) image->SetSprite(sprite);
  image->SetColor(state == State::Collected ? kCollectedTint : Engine::Color::White());
}

void WinningStreakGiftBox::FadeMark(bool show) {
  Engine::Image* mark = imageMark.Get();
  if (!mark) return;
  KillTween(markTween);
  Engine::Handle<Engine::Image> handle(mark);
  // Showing wipes the mark in from empty, while hiding leaves its fill alone and only lowers the
  // alpha. The alpha starts from its present value, so a fade interrupted at 0.4 turns back from
  // 0.4 without a jump.
  const float fillFrom = show ? 0.0f : mark->fillAmount();
  const float alphaFrom = mark->alpha();
  const float alphaTo = show ? 1.0f : 0.0f;
  markTween = Engine::Tweens::Float(0, 1, markDuration, [handle, show, fillFrom, alphaFrom, alphaTo](float p) {
    if (!handle) return;
    if (show) handle->SetFillAmount(fillFrom + (1 - fillFrom) * p);
    handle->SetAlpha(alphaFrom + (alphaTo - alphaFrom) * p);
  });
  markTween->SetEase(Engine::Ease::InOutSine).SetTarget(*mark);
}

}  // namespace Lorvane::Strategy::WinningStreak
