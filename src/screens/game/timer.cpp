/*
 * Keeps the time left as a fraction of the total, and derives the ring, the segments and the
 * whole-second number from it. Update lowers the fraction while isStart holds, UpdateDisplay
 * redraws and creates a new number node when the rounded second changes, and Complete ends the run
 * and raises its event. Pause(true) sets a latch that blocks Restart until ResetTimer clears it.
 */
#include "screens/game/timer.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/ease.h"
#include "engine/time.h"

namespace Lorvane::Screens {

// With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
int Timer::RoundToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

void Timer::OnInitialize() {
  GameFrameworkBehaviour::OnInitialize();
  if (auto* t = numberTemplate.Get()) t->node().SetActive(false);
  ResetTimer();
  if (auto* l = light.Get()) l->SetActive(true);
  // Called directly because ResetTimer has already set timeNumber to the full time: UpdateDisplay
  // would see no change and create no number.
  ShowNumber();
  UpdateDisplay();
}

void Timer::SetTime(float value) {
  timeValue = totalTime > 0 ? std::clamp(value / totalTime, 0.0f, 1.0f) : 0.0f;
  if (isStart) Restart();
}

void Timer::SetValue(float value) {
  timeValue = std::clamp(value, 0.0f, 1.0f);
  if (isStart) Restart();
}

void Timer::ResetTimer() {
  isStop = false;
  timeValue = 1;
  timeNumber = RoundToEven(totalTime);
}

void Timer::Restart() {
  if (isStop) return;
  Pause(false);
  // The number lives in a different place on each side of animTime, so the matching one is
  // checked. It is missing after Clear, for example when time was added during a pause.
  const bool missing = timeNumber > animTime ? !currentNumber : numberObjects.empty();
  if (missing) ShowNumber();
  isStart = true;
}

void Timer::Pause(bool stop) {
  if (stop) isStop = true;
  isStart = false;
}

void Timer::Clear() {
  if (auto* n = currentNumber.Get()) Engine::Node::Destroy(*n);
  currentNumber.Reset();
  for (auto& a : numberObjects)
    if (auto* n = a.node.Get()) Engine::Node::Destroy(*n);
  numberObjects.clear();
}

// With 5 of 25 seconds left, adding 10 gives 0.2 + 0.4 = 0.6 and the number 15. The old numbers
// are cleared first so that Restart, now or after the pause, finds none and shows the new one.
void Timer::AddTime(float seconds) {
  Clear();
  const float v = timeValue + (totalTime > 0 ? seconds / totalTime : 0.0f);
  timeNumber = RoundToEven(totalTime * v);
  timeValue = std::clamp(v, 0.0f, 1.0f);
  if (isStart) Restart();
}

void Timer::Update() {
  const float delta = Engine::Time::deltaTime();
  // A held timer also freezes the fading numbers, which go on from the same age afterwards.
  if (!isStart) return;
  AnimateNumbers(delta);
  // A total of zero ends at once and never reaches the division below.
  if (totalTime <= 0) {
    Complete();
    return;
  }
  timeValue = std::max(0.0f, timeValue - delta / totalTime);
  if (timeValue <= 0) {
    // The 0 is shown once, by the completion.
    timeNumber = 0;
    // With timeNumber already 0, this empties the ring without creating a number; Complete then
    // creates the single 0.
    UpdateDisplay();
    Complete();
    return;
  }
  UpdateDisplay();
}

// The event comes last, when the state is settled, so a handler may reset and restart the timer.
// isStop is not set here: a Restart without a reset would complete again on the next Update.
void Timer::Complete() {
  isStart = false;
  timeValue = 0;
  Clear();
  timeNumber = 0;
  ShowNumber();
  onComplete.Invoke();
}

void Timer::UpdateDisplay() {
  const float t = totalTime;
  const float elapsed = t - t * timeValue;
  const std::size_t k = segments.size();
  for (std::size_t i = 0; i < k; ++i) {
    auto* image = segments[i].Get();
    if (!image) continue;
    const float piece = t / static_cast<float>(k);
    // Each segment fades during its own share of the time. With 25 seconds, 5 segments and half
    // the time left, 12.5 have passed: segments 0 and 1 are gone, segment 2 is at half alpha, and
    // the rest are full.
    const float fade = piece > 0 ? std::clamp((elapsed - static_cast<float>(i) * piece) / piece, 0.0f, 1.0f) : 1.0f;
    image->SetAlpha(1 - fade);
  }
  if (auto* r = ring.Get()) r->SetFillAmount(timeValue);
  // Rounds up, so 12.5 seconds left shows 13, and 0 appears only when the time is fully used.
  const int number = static_cast<int>(std::ceil(t * timeValue));
  if (number != timeNumber) {
    timeNumber = number;
    ShowNumber();
  }
  onTimeChanged.Invoke(t * timeValue);
}

Engine::Node* Timer::CreateNumber() {
  Engine::Text* look = numberTemplate.Get();
  // Numbers become siblings of the hidden template, so the copied anchors and position refer to
  // the same parent.
  Engine::Node& parent = look && look->node().parent() ? *look->node().parent() : node();
  Engine::Node& n = parent.AddChild("Number" + std::to_string(timeNumber));
  auto& text = n.AddComponent<Engine::Text>();
  if (look) {
    n.rectTransform().SetAnchors(look->node().rectTransform().anchorMin(), look->node().rectTransform().anchorMax());
    n.rectTransform().SetPivot(look->node().rectTransform().pivot());
    n.rectTransform().SetAnchoredPosition(look->node().rectTransform().anchoredPosition());
    n.rectTransform().SetSizeDelta(look->node().rectTransform().sizeDelta());
    text.SetFont(look->font());
    text.SetFontSize(look->fontSize());
    text.SetBold(look->bold());
    text.SetColor(look->color());
    text.SetAlignment(look->alignment());
  } else {
    n.rectTransform().Stretch();
    text.SetFontSize(72);
    text.SetBold(true);
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
  }
  text.SetRaycastTarget(false);
  text.SetText(std::to_string(std::max(0, timeNumber)));
  return &n;
}

void Timer::ShowNumber() {
  if (auto* old = currentNumber.Get()) Engine::Node::Destroy(*old);
  currentNumber.Reset();
  Engine::Node* n = CreateNumber();
  if (timeNumber > animTime) {
    currentNumber = n;
  } else {
    // Numbers from animTime down are kept in a list because a fade lasts 1.5 seconds and the next
    // number comes after one, so two can overlap.
    numberObjects.push_back({n, 0});
    if (auto* text = n->GetComponent<Engine::Text>()) text->SetColor(warningColor);
  }
  onTimeNumberChanged.Invoke(timeNumber);
}

void Timer::AnimateNumbers(float delta) {
  for (auto& a : numberObjects) {
    Engine::Node* n = a.node.Get();
    if (!n) continue;
    a.age += delta;
    const float t = std::clamp(a.age / kNumberFadeDuration, 0.0f, 1.0f);
    if (auto* text = n->GetComponent<Engine::Text>()) text->SetAlpha(1 - Engine::Evaluate(Engine::Ease::InOutSine, t));
    // Halfway through the fade, at 0.75 seconds, the number has half its alpha and a scale of
    // about 1.35.
    n->rectTransform().SetLocalScale(1 + (kTextNumberEndScale - 1) * Engine::Evaluate(Engine::Ease::OutSine, t));
    if (t >= 1) {
      Engine::Node::Destroy(*n);
      a.node.Reset();
    }
  }
  // Entries are removed after the loop, so the list does not change while it is being walked. This
  // also drops numbers whose node is already gone.
  std::erase_if(numberObjects, [](const AnimatedNumber& a) { return !a.node; });
}

}  // namespace Lorvane::Screens
