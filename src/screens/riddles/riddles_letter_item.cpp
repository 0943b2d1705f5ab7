/*
 * Runs a letter tile as two separate tracks: the state drives the content's scale and the touches,
 * and the background drives the fade of the right and wrong looks. Each track keeps its own
 * sequence, and a new change kills only the one it replaces, so a tile can grow and recolour at
 * the same time. A tap goes through TakesTouches before it reaches onClick.
 */
#include "screens/riddles/riddles_letter_item.h"

#include "engine/tweens.h"
#include "localization/framework/localization_text.h"

namespace Lorvane::Screens {

void RiddlesLetterItem::OnInitialize() { SetTouches(state == LetterState::Normal); }

Engine::Node& RiddlesLetterItem::Content() const { return content ? *content.Get() : node(); }

void RiddlesLetterItem::SetTouches(bool on) {
  // Kept even when no group is bound, so TakesTouches still knows whether the tile has settled.
  touches = on;
  if (Engine::CanvasGroup* g = group.Get()) {
    g->SetInteractable(on);
    g->SetBlocksRaycasts(on);
  }
}

bool RiddlesLetterItem::TakesTouches() const {
  return touches && state == LetterState::Normal && node().activeInHierarchy() &&
         Engine::CanvasGroup::EffectiveInteractable(node()) && Engine::CanvasGroup::EffectiveBlocksRaycasts(node());
}

void RiddlesLetterItem::SetLetter(std::string value) {
  letter = std::move(value);
  if (Engine::Text* t = text.Get()) t->SetText(GameFramework::Localization::LocalizationText::ProcessStr(letter));
}

void RiddlesLetterItem::SetState(LetterState value, bool immediate) {
  if (value == state && !immediate) return;
  state = value;
  // The old sequence has to go first: two scales would pull at the same node, and a late callback
  // could set touches for a state already left.
  KillTween(sequence);
  sequence = nullptr;
  const float target = value == LetterState::Hide ? 0.0f : 1.0f;
  const bool takes = value == LetterState::Normal;
  // Touches stay off for the 0.25 s of the scale. The callback then turns them on for Normal only,
  // so Hide and Fixed end with them off.
  SetTouches(false);
  Engine::Node& c = Content();
  if (immediate) {
    c.rectTransform().SetLocalScale(target);
    SetTouches(takes);
    return;
  }
  auto scale = Engine::Tweens::Scale(c, target, duration);
  scale->SetEase(value == LetterState::Hide ? Engine::Ease::InBack : Engine::Ease::OutBack);
  sequence = Engine::Sequence::Create();
  sequence->Append(scale);
  Engine::Handle<RiddlesLetterItem> self(this);
  sequence->AppendCallback([self, takes] {
    if (self) self->SetTouches(takes);
  });
  sequence->SetTarget(*this);
}

void RiddlesLetterItem::SetBackground(Background value, bool immediate) {
  if (value == background && !immediate) return;
  background = value;
  KillTween(backgroundSequence);
  backgroundSequence = nullptr;
  // At most one look is opaque: Correct gives 1 and 0, Wrong gives 0 and 1, and Normal gives 0 and
  // 0, which uncovers the normal background.
  const float correct = value == Background::Correct ? 1.0f : 0.0f;
  const float wrong = value == Background::Wrong ? 1.0f : 0.0f;
  if (immediate) {
    if (Engine::CanvasGroup* i = correctBackground.Get()) i->SetAlpha(correct);
    if (Engine::CanvasGroup* i = wrongBackground.Get()) i->SetAlpha(wrong);
    return;
  }
  backgroundSequence = Engine::Sequence::Create();
  if (Engine::CanvasGroup* i = correctBackground.Get()) {
    auto t = Engine::Tweens::Fade(*i, correct, duration);
    t->SetEase(Engine::Ease::InOutSine);
    backgroundSequence->Join(t);
  }
  if (Engine::CanvasGroup* i = wrongBackground.Get()) {
    auto t = Engine::Tweens::Fade(*i, wrong, duration);
    t->SetEase(Engine::Ease::InOutSine);
    backgroundSequence->Join(t);
  }
  backgroundSequence->SetTarget(*this);
}

// The check sits here and not in the pointer handler, so a direct call obeys it too.
void RiddlesLetterItem::Click() {
  if (TakesTouches() && onClick) onClick();
}

bool RiddlesLetterItem::OnPointerClick(Engine::PointerEventData&) {
  Click();
  return true;
}

void RiddlesLetterItem::OnDestroy() {
  KillTween(sequence);
  KillTween(backgroundSequence);
}

}  // namespace Lorvane::Screens
