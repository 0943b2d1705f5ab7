// The letter board: filling and emptying the slots, the check, clear, the
// eraser and the hint-answer, the board coming back after a recovery, the
// keyboard, and letters of any script kept whole.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "result_fixture.h"
#include "engine/grapheme_splitter.h"
#include "screens/riddles/riddles_game_area.h"
#include "screens/riddles/riddles_question_area.h"
#include "screens/riddles/riddles_select_area.h"
#include "screens/riddles/riddles_word_area.h"

using Engine::GraphemeSplitter;
using Lorvane::Screens::RiddlesGameArea;
using Lorvane::Screens::RiddlesLetterBackground;
using Lorvane::Screens::RiddlesLetterItem;
using Letter = RiddlesLetterItem::LetterState;
using Background = RiddlesLetterItem::Background;
using Place = RiddlesLetterBackground::BackgroundState;

class RiddlesBoardTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    // The first riddle of a player who has not done the lesson keeps its
    // letters in file order, which makes the pool predictable.
    Lorvane::Game::GameplayLinks::Current().isRiddlesGuideComplete = [] { return false; };
    stops = Game().OnGameStop().Connect([this](bool win) { results.push_back(win); });
  }

  RiddlesGameArea& Open(const std::string& answer, const std::string& key) {
    AddRiddle(0, "What has {0} legs?", answer, key);
    EXPECT_TRUE(Game().StartGame(GameMode::Riddles, 0, 0, false, true));
    return Reopen();
  }
  // A fresh board over what the game manager holds (as after a recovery).
  RiddlesGameArea& Reopen() {
    Engine::Node* node = Build("Lorvane/GameAreas/Riddles");
    area = node->GetComponent<RiddlesGameArea>();
    area->Initialize();
    Settle();
    return *area;
  }

  RiddlesLetterItem& Slot(int i) { return *area->wordArea->Item(i); }
  RiddlesLetterItem& Pool(int i) { return *area->selectArea->Item(i); }
  void TapPool(int i) {
    Pool(i).Click();
    Settle();
  }
  void TapSlot(int i) {
    Slot(i).Click();
    Settle();
  }
  // The letters in the slots, "_" for an empty one.
  std::string Word() {
    std::string out;
    const auto& data = area->RecoveryData();
    for (const auto& fill : data.fillLetters) out += fill ? area->SelectLetters()[*fill] : "_";
    return out;
  }
  std::vector<int> Removed() { return {area->RecoveryData().removeIndexs.begin(), area->RecoveryData().removeIndexs.end()}; }

  RiddlesGameArea* area = nullptr;
  std::vector<bool> results;
  Engine::Connection stops;
};

TEST_F(RiddlesBoardTest, OpensWithEmptySlotsAndTheWholePool) {
  Open("CAT", "TACXYZ");
  EXPECT_EQ(area->wordArea->UsedCount(), 3);
  EXPECT_EQ(area->selectArea->UsedCount(), 6);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i).State(), Letter::Hide);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Pool(i).TakesTouches()) << i;
  EXPECT_EQ(area->RecoveryData().lineIndex, 0);
  EXPECT_TRUE(area->wordArea->Place(0)->ShowLine());
  EXPECT_FALSE(area->wordArea->Place(1)->ShowLine());
  EXPECT_EQ(area->questionArea->CurrentState(), Lorvane::Screens::RiddlesQuestionArea::State::Normal);
  EXPECT_EQ(area->questionArea->textContent->text(), "What has ____ legs?");
}

TEST_F(RiddlesBoardTest, AFullWrongWordLocksTheRightLettersAndMarksTheOthers) {
  Open("CAT", "TACXYZ");
  TapPool(0);  // T
  EXPECT_EQ(Word(), "T__");
  EXPECT_EQ(area->RecoveryData().lineIndex, 1);
  EXPECT_FALSE(Pool(0).TakesTouches());
  TapPool(1);  // A
  TapPool(2);  // C
  EXPECT_EQ(Word(), "TAC");
  EXPECT_EQ(Slot(1).State(), Letter::Fixed);
  EXPECT_EQ(Slot(1).GetBackground(), Background::Correct);
  EXPECT_EQ(Slot(0).GetBackground(), Background::Wrong);
  EXPECT_EQ(Slot(2).GetBackground(), Background::Wrong);
  EXPECT_EQ(area->RecoveryData().fixIndexs, (std::set<int>{1}));
  EXPECT_FALSE(area->RecoveryData().lineIndex);
  // A wrong word never ends the level; only the clock does.
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(Game().IsPlaying());

  // All slots full: another pool letter goes nowhere.
  TapPool(3);
  EXPECT_EQ(Word(), "TAC");
  EXPECT_TRUE(Pool(3).TakesTouches());

  // The right letter cannot be tapped away; a wrong one goes back to the pool.
  TapSlot(1);
  EXPECT_EQ(Word(), "TAC");
  TapSlot(0);
  EXPECT_EQ(Word(), "_AC");
  EXPECT_EQ(area->RecoveryData().lineIndex, 0);
  EXPECT_TRUE(Pool(0).TakesTouches());
  EXPECT_TRUE(area->wordArea->Place(0)->ShowLine());
}

TEST_F(RiddlesBoardTest, TheRightWordAnswersTheQuestion) {
  Open("CAT", "TACXYZ");
  TapPool(2);
  TapPool(1);
  TapPool(0);
  EXPECT_EQ(Word(), "CAT");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i).State(), Letter::Fixed);
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(RiddlesBoardTest, ClearKeepsTheLockedLetters) {
  Open("CAT", "TACXYZ");
  TapPool(0);
  TapPool(1);
  TapPool(3);  // T A X: A is right
  ASSERT_EQ(Word(), "TAX");
  area->ClickClear();
  Settle();
  EXPECT_EQ(Word(), "_A_");
  EXPECT_TRUE(Pool(0).TakesTouches());
  EXPECT_TRUE(Pool(3).TakesTouches());
  EXPECT_FALSE(Pool(1).TakesTouches());
  EXPECT_EQ(area->RecoveryData().lineIndex, 0);
}

TEST_F(RiddlesBoardTest, EraserTakesAwayEveryLetterTheWordDoesNotNeed) {
  struct Case {
    const char* answer;
    const char* key;
    std::vector<int> placeFirst;  // pool taps before the eraser
    std::string wordAfter;
    std::vector<int> removed;
  };
  const std::vector<Case> cases = {
      {"CAT", "TACXYZ", {}, "___", {3, 4, 5}},
      // A placed surplus letter leaves its slot first.
      {"CAT", "TACXYZ", {3}, "___", {3, 4, 5}},
      // Repeated letters: two G tiles stay, the placed one before the others.
      {"EGG", "GEGXGQ", {}, "___", {3, 4, 5}},
      {"EGG", "GEGXGQ", {4}, "G__", {2, 3, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " after " + std::to_string(c.placeFirst.size()) + " taps");
    Engine::Scene::Current().Clear();
    Open(c.answer, c.key);
    for (int i : c.placeFirst) TapPool(i);
    EXPECT_FALSE(area->UseHint());
    Settle();
    EXPECT_EQ(Word(), c.wordAfter);
    EXPECT_EQ(Removed(), c.removed);
    for (int i = 0; i < area->selectArea->UsedCount(); ++i) {
      const bool removed = std::find(c.removed.begin(), c.removed.end(), i) != c.removed.end();
      EXPECT_EQ(area->selectArea->Place(i)->State(), removed ? Place::Hide : Place::Normal) << i;
      if (removed) {
        EXPECT_FALSE(Pool(i).TakesTouches()) << i;
      }
    }
  }
}

TEST_F(RiddlesBoardTest, HintAnswerRefillsTheSlotsLeftToRightAndAnswers) {
  Open("CAT", "TACXYZ");
  TapPool(3);
  TapPool(0);  // X T _
  area->TestHint();
  Settle();
  EXPECT_EQ(Word(), "CAT");
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(RiddlesBoardTest, HintAnswerStopsWhereTheLessonTakesOver) {
  // The lesson's removal step is due once two letters are in.
  Lorvane::Screens::RiddlesLinks::Current().checkRiddlesRemove = [&](GameMode, int, int) {
    int filled = 0;
    for (const auto& fill : area->RecoveryData().fillLetters) filled += fill ? 1 : 0;
    return filled >= 2;
  };
  std::vector<float> guides;
  Lorvane::Screens::RiddlesLinks::Current().showGuide = [&](auto, float delay) { guides.push_back(delay); };
  Open("CAT", "TACXYZ");
  area->TestHint();
  Settle();
  EXPECT_EQ(Word(), "CA_");
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(guides, std::vector<float>{0.25f});
}

TEST_F(RiddlesBoardTest, HintAnswerNeverUsesALetterTheEraserTookAway) {
  // The eraser keeps the placed G (pool 4) and takes the unplaced one at 2;
  // pairing by pool order alone would pick the hidden tile.
  Open("EGG", "GEGXGQ");
  TapPool(4);
  area->UseHint();
  Settle();
  area->TestHint();
  Settle();
  EXPECT_EQ(Word(), "EGG");
  for (const auto& fill : area->RecoveryData().fillLetters) EXPECT_FALSE(area->RecoveryData().removeIndexs.contains(*fill));
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(RiddlesBoardTest, ARecoveredLevelReopensWithTheSameBoard) {
  Open("CAT", "TACXYZ");
  TapPool(0);
  TapPool(1);
  TapPool(3);  // T A X, A locked
  TapSlot(0);  // _ A X
  area->UseHint();  // X leaves its slot; X Y Z go
  Settle();
  TapPool(2);  // C A _
  ASSERT_EQ(Word(), "CA_");
  const auto before = area->RecoveryData();
  Game().Timeout();
  ASSERT_EQ(results, std::vector<bool>{false});
  Engine::Scene::Current().Clear();
  Settle();

  Game().Recovery();
  Reopen();
  EXPECT_EQ(Word(), "CA_");
  EXPECT_EQ(area->RecoveryData().fixIndexs, before.fixIndexs);
  EXPECT_EQ(area->RecoveryData().removeIndexs, before.removeIndexs);
  EXPECT_EQ(Slot(0).State(), Letter::Normal);
  EXPECT_EQ(Slot(1).State(), Letter::Fixed);
  EXPECT_EQ(Slot(2).State(), Letter::Hide);
  EXPECT_FALSE(Pool(2).TakesTouches());
  EXPECT_EQ(area->selectArea->Place(4)->State(), Place::Hide);
  EXPECT_EQ(area->RecoveryData().lineIndex, 2);
  TapPool(0);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));

  // Trying again starts from an empty board.
  Engine::Scene::Current().Clear();
  Game().TryAgain();
  Reopen();
  EXPECT_EQ(Word(), "___");
  EXPECT_TRUE(area->RecoveryData().removeIndexs.empty());
}

TEST_F(RiddlesBoardTest, KeyboardTypesAndErasesLetters) {
  Open("CAT", "TACXYZ");
  area->TypeText("c");
  Settle();
  area->TypeText("Ax");
  Settle();
  EXPECT_EQ(Word(), "CAX");
  EXPECT_EQ(Slot(2).GetBackground(), Background::Wrong);
  area->TypeBackspace();
  Settle();
  EXPECT_EQ(Word(), "CA_");
  // Locked letters stay; Backspace skips them.
  area->TypeBackspace();
  Settle();
  EXPECT_EQ(Word(), "CA_");
  // A letter that is not on the board does nothing.
  area->TypeText("q");
  Settle();
  EXPECT_EQ(Word(), "CA_");
  // Through the frame's input, as the window delivers it.
  Engine::Input::AddText("t");
  Frame();
  Settle();
  EXPECT_EQ(Word(), "CAT");
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(RiddlesBoardTest, KeyboardIsIgnoredWhileTheBoardTakesNoTouches) {
  Open("CAT", "TACXYZ");
  // The game screen switches input off during transitions and dialogs.
  area->node().AddComponent<Engine::CanvasGroup>().SetInteractable(false);
  area->TypeText("c");
  Settle();
  EXPECT_EQ(Word(), "___");
}

TEST_F(RiddlesBoardTest, LettersOfAnyScriptStayWhole) {
  struct Case {
    const char* text;
    std::vector<std::string> letters;
  };
  const std::vector<Case> cases = {
      {"CAFE\xCC\x81", {"C", "A", "F", "E\xCC\x81"}},                       // E + combining acute
      {"\xC3\xA9t\xC3\xA9", {"\xC3\xA9", "t", "\xC3\xA9"}},                   // precomposed é
      {"\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88\xE0\xB8\x99\xE0\xB8\xB5\xE0\xB9\x88",  // Thai ที่นี่
       {"\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88", "\xE0\xB8\x99\xE0\xB8\xB5\xE0\xB9\x88"}},
      {"\xD9\x83\xD9\x8E\xD8\xAA\xD9\x8E\xD8\xA8\xD9\x8E",                    // Arabic with fatha on each
       {"\xD9\x83\xD9\x8E", "\xD8\xAA\xD9\x8E", "\xD8\xA8\xD9\x8E"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(GraphemeSplitter::Split(c.text), c.letters) << c.text;
  // A bad byte does not swallow its neighbours.
  EXPECT_EQ(GraphemeSplitter::Split("a\xFF" "b").size(), 3u);
}

TEST_F(RiddlesBoardTest, BoardOfDecomposedAccentsAndThaiLetters) {
  // The answer spelled decomposed, the pool shuffled as whole letters.
  Open("CAFE\xCC\x81", "E\xCC\x81" "FAC" "\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88" "X");
  EXPECT_EQ(area->WordLetters().size(), 4u);
  EXPECT_EQ(area->SelectLetters().size(), 6u);
  EXPECT_EQ(Pool(0).Letter(), "E\xCC\x81");
  EXPECT_EQ(Pool(4).Letter(), "\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88");
  // The precomposed key types the decomposed tile.
  area->TypeText("caf\xC3\xA9");
  Settle();
  EXPECT_EQ(Word(), "CAFE\xCC\x81");
  EXPECT_EQ(results, std::vector<bool>{true});
}
