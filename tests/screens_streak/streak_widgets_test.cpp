// The winning-streak widgets on the real win screen: where the milestone
// boxes sit and what state they end in, how full the bar is and what the
// gift pays, along a streak that climbs through its groups and one that
// breaks.
#include <gtest/gtest.h>

#include <cctype>

#include "screens/result/result_streak_widget.h"
#include "screens/result/win_view_controller.h"
#include "screens/streak/winning_streak_chapter_progress.h"
#include "screens/streak/winning_streak_gift_box.h"
#include "screens/streak/winning_streak_progress.h"
#include "screens/streak/winning_streak_text.h"
#include "localization/framework/localization_data.h"
#include "localization/localization_system.h"
#include "streak_fixture.h"

using Lorvane::Screens::WinViewController;
using Lorvane::Strategy::WinningStreak::WinningStreakGiftBox;
using Lorvane::Strategy::WinningStreak::WinningStreakProgress;
using Lorvane::Strategy::WinningStreak::WinningStreakText;
using State = WinningStreakGiftBox::State;

namespace {

// The manager keeps two sets of values: the streak record, and the UI count and group that the
// widgets show. The tests rely on the gap between them, since a win changes the record first and
// the screen then animates from the old UI values to the new ones.
class StreakWidgetTest : public StreakScreenTest {
 protected:
  // The streak as the record holds it before this level; the widgets show it.
  void SetStreak(int count, int groupIndex, std::vector<int> group) {
    // The record is written first and then copied to the UI values. Without the two updates the
    // win screen would start from whatever the UI values held before.
    auto& data = Streak().WinningStreakData();
    data.SetWinningStreakCount(count);
    data.SetWinningStreakGroupIndex(groupIndex);
    data.SetWinningStreakGroup(std::move(group));
    Streak().UpdateUIWinningStreakCount();
    Streak().UpdateUIGroup();
  }
  // Wins the current level and opens the win screen as the game screen would.
  WinViewController* WinLevel() {
    AddNormalLevels(2);
    Play(GameMode::Normal);
    // Counts the win in the record but leaves the UI values alone, so the screen opens on the old
    // count and has something to animate.
    Streak().Win();
    return Open<WinViewController>(ViewType::Win);
  }
  // A missing box gives -1, which no milestone equals, so comparing the numbers also proves that
  // the boxes exist.
  static std::vector<int> Numbers(const WinningStreakProgress& p) {
    std::vector<int> out;
    for (const auto& b : p.Boxes()) out.push_back(b ? b->WinningStreak() : -1);
    return out;
  }
  // A missing box passes as Normal here, so the states mean something only together with a check
  // of Numbers.
  static std::vector<State> States(const WinningStreakProgress& p) {
    std::vector<State> out;
    for (const auto& b : p.Boxes()) out.push_back(b ? b->GetState() : State::Normal);
    return out;
  }
  static std::vector<float> Xs(const WinningStreakProgress& p) {
    std::vector<float> out;
    for (const auto& b : p.Boxes()) out.push_back(b ? b->node().rectTransform().anchoredPosition().x : -1);
    return out;
  }
  // Adds balance and cache, so a gift is counted whichever of the two it sits in.
  int Gems() { return Player().GemBalance() + Player().GemCache(); }
};

struct StreakCase {
  const char* name;
  // The streak before the level is won; the test expects count + 1 afterwards.
  int count, groupIndex;
  // Four numbers: where the bar starts, then the milestones of the three boxes.
  std::vector<int> group;
  std::vector<int> numbersAfter;
  std::vector<State> statesAfter;
  // The new count's share of the group's span: a streak of 10 becomes 11, and in {6, 9, 12, 15}
  // that is (11 - 6) / (15 - 6) = 5/9.
  float fillAfter;
  // Gems paid by this win, or 0 when the new count is no milestone.
  int gift;
};

const StreakCase kCases[] = {
    {"first win", 0, 0, {0, 2, 4, 6}, {2, 4, 6}, {State::Normal, State::Normal, State::Normal}, 1.0f / 6, 0},
    {"first milestone", 1, 0, {0, 2, 4, 6}, {2, 4, 6}, {State::Collected, State::Normal, State::Normal}, 2.0f / 6, 30},
    {"between milestones", 2, 0, {0, 2, 4, 6}, {2, 4, 6}, {State::Collected, State::Normal, State::Normal}, 3.0f / 6, 0},
    // The group's last gift: the boxes then move on to the next group, whose bar is never empty.
    {"last gift of the first group", 5, 0, {0, 2, 4, 6}, {9, 12, 15}, {State::Normal, State::Normal, State::Normal},
     0.02f, 70},
    {"second group", 10, 1, {6, 9, 12, 15}, {9, 12, 15}, {State::Collected, State::Normal, State::Normal}, 5.0f / 9, 0},
    {"last gift of the second group", 14, 1, {6, 9, 12, 15}, {20, 25, 30},
     {State::Normal, State::Normal, State::Normal}, 0.02f, 180},
    {"a later group", 19, 2, {15, 20, 25, 30}, {20, 25, 30}, {State::Collected, State::Normal, State::Normal},
     5.0f / 15, 230},
};

}  // namespace

class StreakGroupTest : public StreakWidgetTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(StreakGroupTest, BoxesFillAndGiftAfterTheWin) {
  {
    const StreakCase& c = GetParam();
    SetStreak(c.count, c.groupIndex, c.group);
    // Taken before the win, so the difference at the end covers the gift no matter at which step
    // it is paid.
    const int before = Gems();
    auto* win = WinLevel();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->winningStreak);
    WinningStreakProgress* progress = win->winningStreak->StreakProgress();
    WinningStreakText* text = win->winningStreak->StreakText();
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(text, nullptr);
    // Built from the streak before this level.
    EXPECT_EQ(Numbers(*progress), (std::vector<int>(c.group.begin() + 1, c.group.end())));
    EXPECT_EQ(text->CurrentCount(), c.count);

    // CanCollect and the floating addition are passing states that the final checks cannot see.
    // That is why this loop samples every frame itself instead of calling Reveal.
    bool sawCanCollect = false;
    bool sawAddition = false;
    for (int i = 0; i < 900 && Lorvane::Screens::ResultViewController::AnyBusy(); ++i) {
      Frame();
      for (State s : States(*progress)) sawCanCollect |= s == State::CanCollect;
      sawAddition |= text->Addition() != nullptr;
    }
    Settle();
    // A box lights up exactly when the win reaches a milestone, whereas the addition floats on
    // every win.
    EXPECT_EQ(sawCanCollect, c.gift > 0);
    EXPECT_TRUE(sawAddition);
    EXPECT_EQ(text->CurrentCount(), c.count + 1);
    EXPECT_NE(text->text->text().find(std::to_string(c.count + 1)), std::string::npos) << text->text->text();
    EXPECT_EQ(Numbers(*progress), c.numbersAfter);
    EXPECT_EQ(States(*progress), c.statesAfter);
    EXPECT_NEAR(progress->Fill(), c.fillAfter, 1e-3);
    // Boxes sit at their milestones along the bar, the last at its end.
    const float width = progress->node().rectTransform().size().x;
    // Read after the animation, so when the last gift has moved the boxes on, the positions are
    // checked against the new group. In {6, 9, 12, 15} the boxes sit at 1/3, 2/3 and the full
    // width.
    const auto& g = progress->UIGroupCache();
    const auto xs = Xs(*progress);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(xs[static_cast<std::size_t>(i)], float(g[i + 1] - g[0]) / float(g[3] - g[0]) * width, 0.5f) << i;
    EXPECT_EQ(Gems() - before, c.gift);
    EXPECT_TRUE(Active(win->levelUIController));
  }
}

INSTANTIATE_TEST_SUITE_P(Streaks, StreakGroupTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StreakCase>& info) {
                           // gtest accepts only letters, digits and underscores in these names, so
                           // "first win" becomes "first_win". Names must stay distinct after this
                           // replacement.
                           std::string name = info.param.name;
                           for (auto& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST_F(StreakWidgetTest, ABrokenStreakDrainsIntoTheFirstGroup) {
  SetStreak(12, 1, {6, 9, 12, 15});
  auto* win = WinLevel();
  ASSERT_NE(win, nullptr);
  // Lets the climb from 12 to 13 finish, so that the loss starts from a screen at rest with the
  // boxes for 9 and 12 collected.
  Reveal();
  WinningStreakProgress* progress = win->winningStreak->StreakProgress();
  WinningStreakText* text = win->winningStreak->StreakText();
  ASSERT_NE(progress, nullptr);
  ASSERT_EQ(text->CurrentCount(), 13);
  ASSERT_EQ(States(*progress), (std::vector<State>{State::Collected, State::Collected, State::Normal}));

  // As the failure screen does after the player declines to continue.
  Streak().Fail();
  // AnimateTo is given the UI values below, so both must be refreshed after Fail or the animation
  // would aim at a stale target.
  Streak().UpdateUIGroup();
  Streak().UpdateUIWinningStreakCount();
  ASSERT_TRUE(win->winningStreak->AnimateTo(Streak().UIWinningStreakCount(), Streak().UIGroup()));
  // Looks ten frames in, before settling, because an addition would be a passing thing.
  Frames(10);
  EXPECT_EQ(text->Addition(), nullptr) << "a loss floats no addition";
  Settle();
  Settle();
  EXPECT_EQ(text->CurrentCount(), 0);
  EXPECT_EQ(Numbers(*progress), (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(States(*progress), (std::vector<State>{State::Normal, State::Normal, State::Normal}));
  // At a streak of 0 the bar really is empty, unlike the 0.02 shown when a win has just entered a
  // new group.
  EXPECT_NEAR(progress->Fill(), 0.0f, 1e-4);
  EXPECT_EQ(win->winningStreak->Count(), 0);
}

TEST_F(StreakWidgetTest, GiftBoxStatesShowTheirPictureAndMark) {
  SetStreak(1, 0, {0, 2, 4, 6});
  auto* win = WinLevel();
  ASSERT_NE(win, nullptr);
  WinningStreakProgress* progress = win->winningStreak->StreakProgress();
  ASSERT_NE(progress, nullptr);
  ASSERT_EQ(progress->Boxes().size(), 3u);
  // The win brings the streak to 2, which collects only the first box. The second, at milestone 4,
  // stays out of reach, so the test can drive its state by hand.
  WinningStreakGiftBox& box = *progress->Boxes()[1];
  ASSERT_TRUE(box.imageBox && box.imageMark);
  ASSERT_EQ(box.normalSprites.size(), 3u);
  EXPECT_EQ(box.imageBox->sprite(), box.normalSprites[1]);
  EXPECT_FLOAT_EQ(box.imageMark->alpha(), 0.0f);

  // Lit picture at full brightness, and still no mark.
  box.SetState(State::CanCollect);
  Settle();
  EXPECT_EQ(box.imageBox->sprite(), box.litSprites[1]);
  EXPECT_EQ(box.imageBox->color(), Engine::Color::White());
  EXPECT_FLOAT_EQ(box.imageMark->alpha(), 0.0f);

  // Back to the unlit picture, darkened to half, with the mark fully drawn.
  box.SetState(State::Collected);
  Settle();
  EXPECT_EQ(box.imageBox->sprite(), box.normalSprites[1]);
  EXPECT_FLOAT_EQ(box.imageBox->color().r, 0.5f);
  EXPECT_FLOAT_EQ(box.imageMark->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(box.imageMark->fillAmount(), 1.0f);

  // Going back must undo both the darkening and the mark, since boxes are used again for the next
  // group.
  box.SetState(State::Normal);
  Settle();
  EXPECT_EQ(box.imageBox->color(), Engine::Color::White());
  EXPECT_FLOAT_EQ(box.imageMark->alpha(), 0.0f);
}

TEST_F(StreakWidgetTest, RightToLeftPlacesTheBoxesAndFillsFromTheRight) {
  auto info = [](Language l, const char* name, const char* code, bool rtl) {
    return GameFramework::Localization::LanguageInfo{true, l, name, name, code, rtl};
  };
  // A local system with Arabic as its current language; the assertion below makes sure it is the
  // instance in force before any view is built.
  Lorvane::Localization::LocalizationSystem system(
      Language::Arabic, {info(Language::English, "English", "en", false), info(Language::Arabic, "Arabic", "ar", true)});
  GameFramework::Localization::LocalizationData table;
  table.TextMap().emplace("Winning streak_Victory", "\xD8\xB3\xD9\x84\xD8\xB3\xD9\x84\xD8\xA9: {0}");
  system.UpdateLocalizationData(Language::Arabic, table);
  system.SetCurrentLanguage(Language::Arabic);
  ASSERT_EQ(GameFramework::Localization::LocalizationSystem::Instance(), &system);

  // The win makes the streak 3, so the bar should end at 3/6, the 0.5 expected below.
  SetStreak(2, 0, {0, 2, 4, 6});
  auto* win = WinLevel();
  ASSERT_NE(win, nullptr);
  Reveal();
  WinningStreakProgress* progress = win->winningStreak->StreakProgress();
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(progress->IsReverse());
  const float width = progress->node().rectTransform().size().x;
  EXPECT_EQ(Numbers(*progress), (std::vector<int>{2, 4, 6}));
  const auto xs = Xs(*progress);
  // Positions are mirrored: on a bar 600 wide the boxes for 2, 4 and 6 sit at 400, 200 and 0.
  EXPECT_NEAR(xs[0], width - width / 3, 0.5f);
  EXPECT_NEAR(xs[1], width - 2 * width / 3, 0.5f);
  EXPECT_NEAR(xs[2], 0.0f, 0.5f);
  ASSERT_TRUE(progress->fill);
  EXPECT_EQ(progress->fill->fillOrigin(), 1) << "the bar fills from the right";
  EXPECT_NEAR(progress->Fill(), 0.5f, 1e-3);
  // These bytes begin the text put in the table above, so finding them shows that the label came
  // from that table and not from the fixture's English one.
  EXPECT_NE(win->winningStreak->StreakText()->text->text().find("\xD8\xB3\xD9\x84"), std::string::npos);
  // The views follow the language system; they go before it does.
  Engine::Scene::Current().Clear();
}

TEST_F(StreakWidgetTest, ChapterProgressStepsAQuarterPerLevel) {
  Engine::Node& bar = Root("Chapter").AddChild("Bar");
  auto& mask = bar.AddChild("Mask").AddComponent<Engine::Image>();
  auto& chapter = bar.AddComponent<Lorvane::Strategy::WinningStreak::WinningStreakChapterProgress>();
  chapter.mask = Engine::Handle<Engine::Image>(&mask);
  for (int i = 0; i < 4; ++i) {
    auto& step = bar.AddChild("Step" + std::to_string(i)).AddComponent<Engine::Image>();
    // Starts the steps faint, so the check after Awake proves that Awake itself brings them to
    // full alpha.
    step.SetAlpha(0.2f);
    chapter.steps.emplace_back(&step);
  }
  chapter.Awake();
  for (const auto& s : chapter.steps) EXPECT_FLOAT_EQ(s->alpha(), 1.0f);
  // Takes effect at once: one level of four is 0.25. ToProgress below moves there over time
  // instead.
  chapter.SetProgress(1);
  EXPECT_FLOAT_EQ(chapter.Fill(), 0.25f);
  EXPECT_FLOAT_EQ(chapter.ToProgress(4), 0.4f);
  // Twelve frames catch the bar on its way, strictly between 0.25 and 1; a jump to the end would
  // fail here.
  Frames(12);
  EXPECT_GT(chapter.Fill(), 0.25f);
  EXPECT_LT(chapter.Fill(), 1.0f);
  Settle();
  EXPECT_FLOAT_EQ(chapter.Fill(), 1.0f);
}
