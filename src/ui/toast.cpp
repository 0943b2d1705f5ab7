/*
 * Show sets position and text at once, then builds a fade in, hold and fade out sequence unless
 * one is still active. The canvas group prepared in Awake carries the fade.
 */
#include "ui/toast.h"

#include "engine/node.h"
#include "engine/tweens.h"
#include "ui/ui_links.h"

namespace Lorvane::UI {

void Toast::Awake() {
  SingletonBehaviour::Awake();
  Engine::CanvasGroup& g = Group();
  g.SetAlpha(0);
  g.SetBlocksRaycasts(false);
  g.SetInteractable(false);
}

void Toast::OnDestroy() {
  KillTween(sequence);
  // Clears the singleton only if it is this object, so destroying another toast leaves the current
  // one registered.
  if (Instance() == this) ResetInstance();
}

Engine::CanvasGroup& Toast::Group() {
  // Adds the group when the node has none, so callers can rely on a reference.
  if (auto* g = node().GetComponent<Engine::CanvasGroup>()) return *g;
  return node().AddComponent<Engine::CanvasGroup>();
}

void Toast::Show(const std::string& messageKey, const std::vector<std::string>& insertValues) {
  Show(Position::Low, messageKey, insertValues);
}

void Toast::Show(Position position, const std::string& messageKey, const std::vector<std::string>& insertValues) {
  Engine::RectTransform& rt = rectTransform();
  rt.SetAnchoredPosition({rt.anchoredPosition().x, position == Position::Low ? kLowOffset : kHighOffset});
  key = messageKey;
  if (Engine::Text* t = text.Get()) t->SetText(UILinks::Current().LocalizeText(messageKey, insertValues));
  // Position and text are already replaced here: a message arriving 1 s into the 2.5 s run is seen
  // for the remaining 1.5 s.
  if (IsShowing()) return;
  Engine::CanvasGroup& g = Group();
  sequence = Engine::Sequence::Create();
  auto in = Engine::Tweens::Fade(g, 1, kFadeDuration);
  in->SetEase(Engine::Ease::InOutSine);
  auto out = Engine::Tweens::Fade(g, 0, kFadeDuration);
  out->SetEase(Engine::Ease::InOutSine);
  sequence->Append(in).AppendInterval(kStayDuration).Append(out);
  sequence->SetTarget(*this);
}

}  // namespace Lorvane::UI
