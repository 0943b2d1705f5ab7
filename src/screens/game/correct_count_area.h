#pragma once
// The daily challenge's tally of right and wrong answers, each with a bar
// that fills by tenths (the challenge has ten questions).
#include "engine/image.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::Screens {

class CorrectCountArea : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float kFillDuration = 0.25f;
  static constexpr int kQuestionCount = 10;

  // ---- bound from the template ----
  Engine::Handle<Engine::Text> textLeft;
  Engine::Handle<Engine::Text> textRight;
  Engine::Handle<Engine::Image> barLeft;
  Engine::Handle<Engine::Image> barRight;

  // Shows the counts; the bars move over 0.25 s unless `immediate`.
  void UpdateCount(int correctCount, int wrongCount, bool immediate);
  int CorrectCount() const { return correct; }
  int WrongCount() const { return wrong; }

 private:
  static void Fill(Engine::Image* bar, int count, bool immediate, Engine::TweenPtr& tween);

  int correct = 0;
  int wrong = 0;
  Engine::TweenPtr leftTween, rightTween;
};

}  // namespace Lorvane::Screens
