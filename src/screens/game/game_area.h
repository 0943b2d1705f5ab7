#pragma once
// The multiple-choice area: the question card and four answers. A tap on an
// answer marks it right or wrong and tells the game manager; the eraser
// removes wrong answers; the hint-answer taps the right one.
#include <vector>

#include "content/core/common_question.h"
#include "engine/node.h"
#include "screens/game/base_game_area.h"
#include "screens/game/correct_count_area.h"
#include "screens/game/option_button.h"
#include "screens/game/question_area.h"

namespace Lorvane::Screens {

class GameArea : public BaseGameArea {
 public:
  static constexpr float kNextQuestionDelay = 0.25f;

  // ---- bound from the template ----
  Engine::Handle<QuestionArea> questionArea;
  Engine::Handle<Engine::Node> imageTitle;
  std::vector<Engine::Handle<OptionButton>> optionButtons;
  Engine::Handle<Engine::Node> optionsLayout;
  Engine::Handle<CorrectCountArea> correctCountArea;

  // The game manager's current question; null when it is not multiple choice.
  const Core::CommonQuestion* CurrentQuestion() const;

  CorrectCountArea* GetCorrectCountArea() const override { return counterActive ? correctCountArea.Get() : nullptr; }
  void TestHint() override;
  bool UseHint() override;
  void QuestionStop(bool isAnswer, bool isTimeout) override;
  void NextQuestion() override;
  std::vector<Engine::Handle<Engine::Node>> GetGuides(GuideType guideType) override;

  // The button of the right answer; null when none is bound.
  OptionButton* AnswerButton() const;
  // The button at `index` (0..3), null when absent.
  OptionButton* Button(int index) const;

 protected:
  void OnInitialize() override;

 private:
  void BindQuestion();
  void OptionSelected(OptionButton& button);
  Engine::Routine NextQuestionRoutine();

  bool counterActive = false;
};

}  // namespace Lorvane::Screens
