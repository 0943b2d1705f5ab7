#pragma once
// The letter board of the Riddles mode: the riddle, a row of slots (one per
// letter of the answer) and a pool of letters (the question's key, in the
// working copy's shuffled order). Tapping a pool letter puts it in the first
// empty slot; tapping a slot takes it back out. When every slot is filled the
// word is checked: right letters lock in, wrong ones are marked until taken
// out, and only a wholly right word answers the question.
//
// Letters are user-perceived characters, so accented, Thai or Arabic letters
// are never split. The whole board state lives in a recovery record held by
// the game manager, so a level continued after a loss shows the same letters
// in the same places.
//
// Keyboard: typing a letter places the first free pool tile with that
// letter (ignoring case); Backspace takes the last placed letter back out.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/core/riddles/riddles_question.h"
#include "engine/image.h"
#include "engine/routine.h"
#include "frame/event_list.h"
#include "screens/game/base_game_area.h"

namespace Lorvane::Screens {

class RiddlesQuestionArea;
class RiddlesSelectArea;
class RiddlesWordArea;

class RiddlesGameArea : public BaseGameArea {
 public:
  static constexpr float duration = 0.25f;

  // The board state, kept by the game manager between a loss and its recovery.
  struct RiddlesRecoveryData {
    // Per slot: the pool index of the letter placed in it.
    std::vector<std::optional<int>> fillLetters;
    // The first empty slot; empty when every slot is filled.
    std::optional<int> lineIndex;
    // Slots checked as right.
    std::set<int> fixIndexs;
    // Pool indexes the eraser took away.
    std::set<int> removeIndexs;
  };

  // Bound from the template.
  Engine::Handle<RiddlesQuestionArea> questionArea;
  Engine::Handle<Engine::Node> imageTitle;
  Engine::Handle<RiddlesWordArea> wordArea;
  Engine::Handle<RiddlesSelectArea> selectArea;

  // The question at the game manager's index; null when there is none.
  const Core::Riddles::RiddlesQuestion* CurrentQuestion() const { return currentQuestion.get(); }
  const std::vector<std::string>& WordLetters() const { return wordLetters; }
  const std::vector<std::string>& SelectLetters() const { return selectLetters; }
  const RiddlesRecoveryData& RecoveryData() const { return *recoveryData; }

  // ---- the game screen's interface ----
  void TestHint() override;
  bool UseHint() override;
  void QuestionStop(bool isAnswer, bool isTimeout) override;
  void NextQuestion() override;
  std::vector<Engine::Handle<Engine::Node>> GetGuides(GuideType guideType) override;

  // ---- the board ----
  void AddLetter(int selectIndex);
  void RemoveLetter(int index);
  void ClearLetters();
  void UpdateLine();
  void CheckAnswer();
  void UpdateCurrentQuestion();
  void GenerateUI();

  // Taps as the tiles and the clear button deliver them: each first tells
  // the game manager (the tutorial listens), then acts.
  void ClickSelectItem(int selectIndex);
  void ClickWordItem(int index);
  void ClickClear();
  // The keyboard: letters typed, and Backspace.
  void TypeText(const std::string& text);
  void TypeBackspace();

  // Whether pool letter `selectIndex` sits in a slot.
  bool IsPlaced(int selectIndex) const;

  void Update() override;
  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  void LetterAdded();
  Engine::Routine NextQuestionRoutine();
  bool IsRemoved(int selectIndex) const { return recoveryData->removeIndexs.contains(selectIndex); }
  // A recorded state that does not fit the current letters (another
  // question, damaged) is not reused.
  bool Fits(const RiddlesRecoveryData& data) const;

  std::shared_ptr<const Core::Riddles::RiddlesQuestion> currentQuestion;
  std::vector<std::string> wordLetters;
  std::vector<std::string> selectLetters;
  std::shared_ptr<RiddlesRecoveryData> recoveryData = std::make_shared<RiddlesRecoveryData>();
  GameFramework::Connection addLetterConnection;
};

}  // namespace Lorvane::Screens
