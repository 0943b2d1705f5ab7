/*
 * Draws chapter progress as the fill amount of a mask image and presents the chapter's gift.
 * SetProgress jumps to a value and ToProgress animates to it; both stop the shared tween first, so
 * an older animation cannot overwrite a newer value. ShowGiftBox puts the gift over the background
 * box, and HideProgress and ShowImage handle the fades around it.
 */
#include "screens/streak/winning_streak_chapter_progress.h"

#include "engine/template.h"
#include "engine/tweens.h"

namespace Lorvane::Strategy::WinningStreak {

void WinningStreakChapterProgress::Awake() {
  if (Engine::Image* m = mask.Get()) m->SetEnabled(true);
  for (auto& s : steps)
    if (Engine::Image* image = s.Get()) image->SetAlpha(1);
}

void WinningStreakChapterProgress::SetProgress(int p) {
  KillTween(tween);
  // The fill is the share of steps done: with four steps, p = 3 gives 0.75.
  if (Engine::Image* m = mask.Get()) m->SetFillAmount(static_cast<float>(p) / StepCount());
}

float WinningStreakChapterProgress::ToProgress(int p) {
  Engine::Image* m = mask.Get();
  // The wait is the same without a mask, so the caller's timing does not depend on the template.
  if (!m) return progressDuration;
  KillTween(tween);
  Engine::Handle<Engine::Image> handle(m);
  tween = Engine::Tweens::Float(m->fillAmount(), static_cast<float>(p) / StepCount(), progressDuration,
                                [handle](float v) {
                                  if (handle) handle->SetFillAmount(v);
                                });
  tween->SetEase(Engine::Ease::InOutSine).SetTarget(*m);
  return progressDuration;
}

Engine::Node* WinningStreakChapterProgress::ShowGiftBox(Engine::Node& parent) {
  if (giftTemplate.empty()) return nullptr;
  std::vector<Engine::TemplateError> errors;
  Engine::Node* made = Engine::Template::Instantiate(giftTemplate, parent, errors);
  if (!made) return nullptr;
  // Without a bound background, this component's own node gives the size and place.
  const Engine::Node* box = background ? background.Get() : &node();
  // As large on screen as the box it replaces, whatever the parents' scales.
  const Engine::Vector2 want = box->rectTransform().lossyScale();
  const Engine::Vector2 have = parent.rectTransform().lossyScale();
  // Dividing by the parent's scale cancels it out: a box at 0.5 under a parent at 2 gets 0.25,
  // which shows as 0.5. A parent scale of zero falls back to 1 to avoid the division.
  made->rectTransform().SetLocalScale(have.x != 0 ? want.x / have.x : 1.0f);
  made->rectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  const Engine::Rect world = box->rectTransform().worldRect();
  const Engine::Vector2 local = parent.rectTransform().WorldToLocal(world.center());
  const Engine::Vector2 middle = parent.rectTransform().rect().center();
  made->rectTransform().SetAnchoredPosition({local.x - middle.x, local.y - middle.y});
  return made;
}

void WinningStreakChapterProgress::HideProgress() {
  if (Engine::CanvasGroup* group = content.Get()) Engine::Tweens::Fade(*group, 0, hideDuration);
}

void WinningStreakChapterProgress::ShowImage(Engine::Node& rect) {
  rect.rectTransform().SetLocalScale(10.0f);
  Engine::Tweens::Scale(rect, 1.0f, progressDuration)->SetEase(Engine::Ease::InQuad);
  // The fade needs a canvas group on the node itself; without one only the scale is animated.
  if (auto* group = rect.GetComponent<Engine::CanvasGroup>()) {
    group->SetAlpha(0);
    Engine::Tweens::Fade(*group, 1, progressDuration);
  }
}

}  // namespace Lorvane::Strategy::WinningStreak
