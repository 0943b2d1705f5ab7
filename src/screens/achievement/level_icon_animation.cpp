/*
 * Turns clip names into tweens on the icon's optional parts. The show, hide and light clips share
 * one fade helper, while "Float" starts an endless loop that lasts until it is replaced, stopped
 * or the component is destroyed. A missing part never makes a known clip fail.
 */
#include "screens/achievement/level_icon_animation.h"

#include <string>
#include <utility>

#include "engine/tweens.h"
#include "screens/result/result_text.h"

namespace Lorvane::Screens {

bool LevelIconAnimation::Play(const std::string& clip) {
  if (clip == "Show") {
    // Each end is reported once, even if the clip is played again.
    auto done = std::exchange(onShowComplete, nullptr);
    Fade(content.Get(), 1, std::move(done));
  } else if (clip == "Hide") {
    auto done = std::exchange(onHideComplete, nullptr);
    Fade(content.Get(), 0, std::move(done));
  } else if (clip == "ShowLight") {
    Fade(light.Get(), 1, nullptr);
  } else if (clip == "HideLight") {
    Fade(light.Get(), 0, nullptr);
  } else if (clip == "Float") {
    Engine::Node* n = floating.Get();
    if (!n) return true;
    // The rest height is read only on the first float. A replay in mid-bob would otherwise take
    // the raised position as rest and creep upwards.
    if (!restKnown) {
      restY = n->rectTransform().anchoredPosition().y;
      restKnown = true;
    }
    if (floatTween) floatTween->Kill();
    floatTween = Engine::Tweens::AnchorPosY(*n, restY + kFloatHeight, kFloatPeriod / 2);
    // Each Yoyo leg takes half the period: 1.2 s up and 1.2 s back make the 2.4 s cycle.
    floatTween->SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo);
  } else if (clip == "Star") {
    Engine::Tweens::PunchScale(node(), Engine::Vector3{0.3f, 0.3f, 0}, kClipDuration);
  } else {
    return false;
  }
  return true;
}

void LevelIconAnimation::Fade(Engine::CanvasGroup* group, float to, std::function<void()> done) {
  // With nothing to fade, the end is reported at once, so a caller waiting for it still goes on.
  if (!group) {
    if (done) done();
    return;
  }
  auto t = Engine::Tweens::Fade(*group, to, kClipDuration);
  t->SetEase(Engine::Ease::InOutSine);
  if (done) t->OnComplete(std::move(done));
}

void LevelIconAnimation::StopFloat() {
  if (floatTween) floatTween->Kill();
  floatTween.reset();
  // Before the first float restY is still 0, not a measured height, so the parts are left where
  // they are.
  if (Engine::Node* n = floating.Get(); n && restKnown)
    Engine::Tweens::AnchorPosY(*n, restY, kRestDuration)->SetEase(Engine::Ease::InOutSine);
}

void LevelIconAnimation::UpdateStar(int star) {
  ResultText::SetPlain(textStar.Get(), ResultText::Layout({"\u00d7", std::to_string(star + 1)}));
}

void LevelIconAnimation::OnDestroy() {
  if (floatTween) floatTween->Kill();
}

}  // namespace Lorvane::Screens
