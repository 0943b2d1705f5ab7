/*
 * Drives one place on the board: its scale, touches, share of the layout and blinking cursor.
 * SetState handles the first three with one sequence at a time, while the cursor runs on its own
 * endless sequence started at initialisation. Both are killed on destruction.
 */
#include "screens/riddles/riddles_letter_background.h"

#include "engine/tweens.h"

namespace Lorvane::Screens {

void RiddlesLetterBackground::OnInitialize() {
  SetLineAlpha(0);
  if (!line) return;
  // The cursor blinks for the life of the place; each step reads showLine
  // afresh, so moving the cursor needs no restart.
  Engine::Handle<RiddlesLetterBackground> self(this);
  blinkSequence = Engine::Sequence::Create();
  blinkSequence->AppendInterval(blinkInterval);
  blinkSequence->AppendCallback([self] {
    if (self) self->SetLineAlpha(self->showLine ? 1.0f : 0.0f);
  });
  blinkSequence->AppendInterval(blinkInterval);
  blinkSequence->AppendCallback([self] {
    if (self) self->SetLineAlpha(0);
  });
  // Loops without end, one interval lit and one dark, so a moved cursor appears at the next lit
  // step rather than at once.
  blinkSequence->SetLoops(-1);
  blinkSequence->SetTarget(*this);
}

void RiddlesLetterBackground::SetLineAlpha(float alpha) {
  if (Engine::Graphic* g = line.Get()) g->SetAlpha(alpha);
}

void RiddlesLetterBackground::SetTouches(bool on) {
  if (Engine::CanvasGroup* g = group.Get()) {
    g->SetInteractable(on);
    g->SetBlocksRaycasts(on);
  }
}

// The new state is stored before the animation ends, so State() reports the goal, not what is on
// screen. An immediate call with the same value still runs, which finishes an animation under way.
// Touches stay off until Normal is fully reached.
void RiddlesLetterBackground::SetState(BackgroundState value, bool immediate) {
  if (value == state && !immediate) return;
  state = value;
  KillTween(sequence);
  sequence = nullptr;
  const bool normal = value == BackgroundState::Normal;
  const bool disable = value == BackgroundState::Disable;
  if (normal) {
    // Only Normal brings a place back into the layout, before it grows; Hide leaves the flag as it
    // was.
    if (Engine::LayoutElement* e = layoutElement.Get()) e->SetIgnoreLayout(false);
  }
  SetTouches(false);
  Engine::Node& c = Content();
  const float target = normal ? 1.0f : 0.0f;
  if (immediate) {
    c.rectTransform().SetLocalScale(target);
    SetTouches(normal);
    if (disable)
      if (Engine::LayoutElement* e = layoutElement.Get()) e->SetIgnoreLayout(true);
    return;
  }
  auto scale = Engine::Tweens::Scale(c, target, duration);
  scale->SetEase(value == BackgroundState::Hide ? Engine::Ease::InBack : Engine::Ease::OutBack);
  sequence = Engine::Sequence::Create();
  sequence->Append(scale);
  Engine::Handle<RiddlesLetterBackground> self(this);
  // A disabled place gives up its room only after shrinking, so its neighbours do not jump
  // mid-animation.
  sequence->AppendCallback([self, normal, disable] {
    if (!self) return;
    self->SetTouches(normal);
    if (disable)
      if (Engine::LayoutElement* e = self->layoutElement.Get()) e->SetIgnoreLayout(true);
  });
  sequence->SetTarget(*this);
}

void RiddlesLetterBackground::OnDestroy() {
  KillTween(sequence);
  KillTween(blinkSequence);
}

}  // namespace Lorvane::Screens
