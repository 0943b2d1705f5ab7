#pragma once
// The countdown of one question: a ring that empties segment by segment (or
// a radial fill), and the seconds left in its middle. Above `animTime` the
// number stands still; from `animTime` down each new number fades and grows
// away. The countdown is advanced in Update rather than by a tween, so
// automation that waits for finished tweens never waits for the clock.
#include <memory>
#include <vector>

#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "frame/event_list.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::Screens {

class Timer : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float kNumberFadeDuration = 1.5f;
  static constexpr float kTextNumberEndScale = 1.5f;

  // ---- bound from the template ----
  // The ring's pieces, emptied in order; may be empty.
  std::vector<Engine::Handle<Engine::Image>> segments;
  // A radial fill showing the fraction left; optional.
  Engine::Handle<Engine::Image> ring;
  // Shown only while numbers are text; optional.
  Engine::Handle<Engine::Node> light;
  // The look every number copies (it stays hidden itself).
  Engine::Handle<Engine::Text> numberTemplate;
  // The colour of the numbers from `animTime` down (time nearly out).
  Engine::Color warningColor = Engine::Color::FromHex(0xE5484D);

  // ---- countdown ----
  float TotalTime() const { return totalTime; }
  void SetTotalTime(float value) { totalTime = value > 0 ? value : 0; }
  // Seconds left.
  float Time() const { return totalTime * timeValue; }
  void SetTime(float value);
  // Fraction left, 0..1.
  float Value() const { return timeValue; }
  void SetValue(float value);
  int TimeNumber() const { return timeNumber; }
  int AnimTime() const { return animTime; }
  void SetAnimTime(int value) { animTime = value; }
  bool IsStart() const { return isStart; }
  bool IsStop() const { return isStop; }

  // Runs the countdown from where it is; nothing once the question ended.
  void Restart();
  // Holds the countdown; with `stop` it cannot run again until ResetTimer.
  void Pause(bool stop);
  // A full, runnable countdown.
  void ResetTimer();
  // Removes the displayed numbers.
  void Clear();
  // Redraws ring and number now.
  void ForceUpdate() { UpdateDisplay(); }
  // Adds seconds to what is left (the display shows the new number).
  void AddTime(float seconds);

  GameFramework::Event<>& OnComplete() { return onComplete; }
  GameFramework::Event<int>& OnTimeNumberChanged() { return onTimeNumberChanged; }
  GameFramework::Event<float>& OnTimeChanged() { return onTimeChanged; }

  void Update() override;
  void OnDestroy() override { Clear(); }

  // Round half to even, as the display counts whole seconds.
  static int RoundToEven(float value);

 protected:
  void OnInitialize() override;

 private:
  struct AnimatedNumber {
    Engine::Handle<Engine::Node> node;
    float age = 0;
  };
  void UpdateDisplay();
  void ShowNumber();
  Engine::Node* CreateNumber();
  void AnimateNumbers(float delta);
  void Complete();

  float totalTime = 25;
  float timeValue = 1;
  int timeNumber = 25;
  int animTime = 5;
  bool isStart = false;
  bool isStop = false;
  Engine::Handle<Engine::Node> currentNumber;
  std::vector<AnimatedNumber> numberObjects;
  GameFramework::Event<> onComplete;
  GameFramework::Event<int> onTimeNumberChanged;
  GameFramework::Event<float> onTimeChanged;
};

}  // namespace Lorvane::Screens
