// The rating on the win screen and the tip view behind it: the total, the
// grade's badge and the five parts in the pop-up, which any press closes;
// the tip button opens the rules and the close button or the back key
// brings the win screen back.
#include <gtest/gtest.h>

#include "engine/event_system.h"
#include "screens/result/result_rating_widget.h"
#include "screens/result/win_view_controller.h"
#include "screens/streak/rating_tip_view_controller.h"
#include "screens/streak/rating_widget.h"
#include "screens/streak/score_widget.h"
#include "streak_fixture.h"

using Lorvane::Screens::WinViewController;
using Lorvane::Strategy::Rating::RatingTipViewController;
using Lorvane::Strategy::Rating::RatingWidget;

class RatingWidgetTest : public StreakScreenTest {
 protected:
  WinViewController* WinLevel() {
    AddNormalLevels(2);
    // The streak counts the win before the level's rating is computed, as
    // the game screen does on the game manager's announcement.
    EXPECT_TRUE(Game().StartGame(GameMode::Normal, 0, 0, false, true));
    Game().SelectOption(true);
    Game().SelectOption(true);
    Streak().Win();
    Game().SelectOption(true);
    auto* win = Open<WinViewController>(ViewType::Win);
    Reveal();
    return win;
  }
  static float Scale(const Engine::Handle<Engine::Node>& n) { return n->rectTransform().localScale().x; }
};

TEST_F(RatingWidgetTest, ShowsTheScoreAndItsPartsInThePopup) {
  auto* win = WinLevel();
  ASSERT_NE(win, nullptr);
  RatingWidget* rating = win->ratingWidget->Widget();
  ASSERT_NE(rating, nullptr);
  // First try, no item, in no time, a streak of one: 10 + 5 + 10 + 10 + 1.
  EXPECT_EQ(rating->textTotal->text(), "Score:36");
  EXPECT_EQ(rating->textGrade->text(), "S");
  ASSERT_EQ(rating->gradeSprites.size(), 6u);
  EXPECT_EQ(rating->imageGrade->sprite(), rating->gradeSprites[5]);
  ASSERT_EQ(rating->scoreWidgets.size(), 5u);
  const std::vector<std::pair<std::string, std::string>> lines{{"Basic Score:", "10/10"},
                                                               {"No Props Used:", "5/5"},
                                                               {"One-time Pass:", "10/10"},
                                                               {"Perfect Time:", "10/10"},
                                                               {"Winning Streak:", "1/20"}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(rating->scoreWidgets[i]->textLabel->text(), lines[i].first) << i;
    EXPECT_EQ(rating->scoreWidgets[i]->textValue->text(), lines[i].second) << i;
  }
  // The pop-up is drawn above the screen: lifted to the view's top, last.
  ASSERT_TRUE(rating->popup);
  EXPECT_EQ(rating->popup->parent(), &win->node());
  EXPECT_EQ(rating->popup->GetSiblingIndex(), static_cast<int>(win->node().childCount()) - 1);
  EXPECT_FLOAT_EQ(Scale(rating->popup), 0.0f);

  rating->scoreButton->OnClick().Invoke();
  Settle();
  EXPECT_TRUE(rating->IsPopupShow());
  EXPECT_FLOAT_EQ(Scale(rating->popup), 1.0f);

  // A press anywhere closes it, and its release on the score does not reopen it.
  auto& events = Engine::EventSystem::Current();
  events.PointerDown(1, {540, 1500});
  Frame();
  EXPECT_FALSE(rating->IsPopupShow());
  events.PointerUp(1, {540, 1500});
  Frame();
  Settle();
  EXPECT_FLOAT_EQ(Scale(rating->popup), 0.0f);

  // Tapping the score again opens it; tapping it once more closes it.
  rating->scoreButton->OnClick().Invoke();
  Frame();
  EXPECT_TRUE(rating->IsPopupShow());
  rating->scoreButton->OnClick().Invoke();
  Settle();
  EXPECT_FALSE(rating->IsPopupShow());
}

TEST_F(RatingWidgetTest, TheTipButtonOpensTheRulesAndTheyClose) {
  auto* win = WinLevel();
  ASSERT_NE(win, nullptr);
  RatingWidget* rating = win->ratingWidget->Widget();
  ASSERT_NE(rating, nullptr);
  ASSERT_TRUE(rating->tipButton);

  rating->tipButton->OnClick().Invoke();
  Settle();
  ASSERT_EQ(Top(), ViewType::RatingTip);
  auto* tip = dynamic_cast<RatingTipViewController*>(Views().CurrentViewElementController());
  ASSERT_NE(tip, nullptr);
  const std::string text = tip->textContent->text();
  for (const char* part :
       {"    -Your final score consists of Basic Scores and Extra Scores.\n\n",
        "<color=#FFF335>NO PROPS USED(5), ONE-TIME PASS(10), PERFECT TIME(10), WINNING STREAK(20)</color>",
        "    -PERFECT TIME(10): Complete the level within 25s.\n\n",
        "    -WINNING STREAK(20): The more winning streaks, the more scores you get, and you can get up to 20 scores.",
        "    <color=#FFF335>S: Get at least 35 scores.</color>\n", "    <color=#FFF335>D: Get at least 10 scores.</color>\n"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\nin:\n" << text;
  EXPECT_EQ(text.find('{'), std::string::npos) << "every place filled:\n" << text;
  EXPECT_TRUE(tip->textContent->GetLayout().fits) << "the rules fit their box";

  Tap(tip->closeButton);
  Settle();
  EXPECT_EQ(Top(), ViewType::Win);

  // The back key closes it too, and the win screen is usable again.
  rating->tipButton->OnClick().Invoke();
  Settle();
  ASSERT_EQ(Top(), ViewType::RatingTip);
  Views().OnEscapeKeyDown();
  Settle();
  EXPECT_EQ(Top(), ViewType::Win);
  EXPECT_FALSE(win->ClicksBlocked());
}
