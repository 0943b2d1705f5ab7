// The calendar opened over scripted months: what each day and gift shows,
// collecting a gift, the play button, and the clock turning over while the
// calendar is open.
#include "calendar_fixture.h"

namespace {

struct MonthCase {
  const char* name;
  int today;                   // day of March 2026 the clock shows
  std::vector<int> completed;  // days with the challenge done
  std::vector<CalendarTest::State> gifts;  // expected states of the 5, 15 and 31 day gifts
  bool todayDone;
};

}  // namespace

TEST_F(CalendarTest, ShowsTheMonthTheDaysAndTheGiftsOfTheRecord) {
  const State N = State::NeedCollect, C = State::CanCollect;
  const MonthCase cases[] = {
      {"four days, today open", 10, {2, 3, 5, 8}, {N, N, N}, false},
      {"fifth day today", 10, {2, 3, 5, 8, 10}, {C, N, N}, true},
      {"fifteen days", 20, Range(1, 15), {C, C, N}, false},
      {"every day", 31, Range(1, 31), {C, C, C}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetClock(Local(2026, 3, c.today));
    Daily().ResetMonthInfo(Strategy().StrategyTime());
    CompleteDays(c.completed);
    ASSERT_EQ(GiftStates(), c.gifts);

    Calendar* calendar = Open();
    ASSERT_NE(calendar, nullptr);
    Engine::Node& view = calendar->node();
    EXPECT_EQ(TextOf(view, "Box/Title"), "March");
    // 1 March 2026 is a Sunday: no empty cells, 31 days.
    const auto& items = calendar->DayItems();
    ASSERT_EQ(items.size(), 31u);
    EXPECT_EQ(view.Find("Box/Days/DayObject 0"), nullptr);
    for (int d = 1; d <= 31; ++d) {
      auto& item = *items[static_cast<std::size_t>(d - 1)];
      EXPECT_EQ(item.Day(), d);
      EXPECT_EQ(item.Background(), d < c.today ? 0 : d == c.today ? 1 : 2) << d;
      const bool done = std::find(c.completed.begin(), c.completed.end(), d) != c.completed.end();
      EXPECT_EQ(item.Checked(), done) << d;
      EXPECT_EQ(TextOf(item.node(), "Number"), std::to_string(d));
    }
    EXPECT_FLOAT_EQ(calendar->progressBar->Progress(), static_cast<float>(c.completed.size()) / 31.0f);
    const int rewards[] = {200, 500, 800};
    for (int i = 0; i < 3; ++i) {
      auto& gift = Gift(*calendar, i);
      EXPECT_EQ(gift.Info().state, c.gifts[static_cast<std::size_t>(i)]) << i;
      EXPECT_EQ(gift.button->Interactable(), c.gifts[static_cast<std::size_t>(i)] == C) << i;
      EXPECT_EQ(gift.textReward->text(), "\u00d7" + std::to_string(rewards[i]));
      EXPECT_FLOAT_EQ(gift.imageMark->fillAmount(), 0.0f);
    }
    // The last gift sits at the bar's end, the first at 5/31 of it.
    EXPECT_FLOAT_EQ(Gift(*calendar, 0).node().rectTransform().anchorMin().x, 5.0f / 31.0f);
    EXPECT_FLOAT_EQ(Gift(*calendar, 2).node().rectTransform().anchorMin().x, 1.0f);
    EXPECT_EQ(TextOf(view, "Box/Play/Label"), c.todayDone ? "Level 13" : "Play");

    Engine::Handle<Calendar> open(calendar);
    calendar->EscapeKeyDown();
    Settle();
    EXPECT_FALSE(open) << "the back key closes the calendar";
  }
}

TEST_F(CalendarTest, ACollectedGiftIsGreyWithAFullMarkAndCannotBeTapped) {
  CompleteDays(Range(1, 10));
  Month().collectInfos[0].state = State::Collected;
  Calendar* calendar = Open();
  auto& gift = Gift(*calendar, 0);
  EXPECT_FLOAT_EQ(gift.imageMark->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(gift.imageBox->color().r, 0.5f);
  EXPECT_FALSE(gift.button->Interactable());
  EXPECT_EQ(gift.imageBox->sprite(), gift.closedSprites[0]);
  EXPECT_FLOAT_EQ(Gift(*calendar, 1).imageBox->color().r, 1.0f);
  const int before = Gems();
  calendar->OnClickGift(0);
  EXPECT_EQ(Gems(), before);
}

TEST_F(CalendarTest, ClaimingAGiftPaysItsGemsThroughTheSpawnerOnce) {
  ASSERT_NE(spawner, nullptr);
  CompleteDays(Range(1, 5));
  Calendar* calendar = Open();
  auto& gift = Gift(*calendar, 0);
  EXPECT_EQ(gift.imageBox->sprite(), gift.litSprite);
  const int balance = Player().GemBalance();

  gift.button->OnClick().Invoke();
  gift.button->OnClick().Invoke();   // a second tap in the same frame
  calendar->OnClickGift(1);          // still needs 15 days
  EXPECT_EQ(Player().GemCache(), 200);
  EXPECT_EQ(spawner->SpawnActionCount(), 1);
  EXPECT_EQ(GiftStates(), (std::vector<State>{State::Collected, State::NeedCollect, State::NeedCollect}));
  EXPECT_FALSE(gift.button->Interactable());
  // The mark fills in while the gems fly.
  EXPECT_LT(gift.imageMark->fillAmount(), 0.5f);
  Wait(3);
  EXPECT_FLOAT_EQ(gift.imageMark->fillAmount(), 1.0f);
  EXPECT_EQ(Player().GemBalance(), balance + 200);
  EXPECT_EQ(Player().GemCache(), 0);
  EXPECT_EQ(spawner->SpawnActionCount(), 0);

  // Opened again, it stays collected and pays nothing more.
  calendar->EscapeKeyDown();
  Settle();
  calendar = Open();
  calendar->OnClickGift(0);
  EXPECT_EQ(Gems(), balance + 200);
  EXPECT_EQ(Gift(*calendar, 0).Info().state, State::Collected);
}

TEST_F(CalendarTest, FollowsTheClockOverMidnightAndTheEndOfTheMonth) {
  // Done at 23:59, still open at 00:01: yesterday checked, today open.
  SetClock(Local(2026, 3, 10, 23, 59, 0));
  Daily().CompleteChallenge(Strategy().StrategyTime());
  Calendar* calendar = Open();
  EXPECT_EQ(TextOf(calendar->node(), "Box/Play/Label"), "Level 13");
  Engine::Clock::Advance(Engine::TimeSpan::FromMinutes(2));
  Tick();
  EXPECT_TRUE(calendar->DayItems()[9]->Checked());
  EXPECT_EQ(calendar->DayItems()[9]->Background(), 0);
  EXPECT_EQ(calendar->DayItems()[10]->Background(), 1);
  EXPECT_EQ(TextOf(calendar->node(), "Box/Play/Label"), "Play");
  calendar->EscapeKeyDown();
  Settle();

  SetClock(Local(2026, 3, 31, 23, 59, 30));
  Daily().ResetMonthInfo(Strategy().StrategyTime());
  CompleteDays(Range(1, 31));
  calendar = Open();
  const float fiveRows = calendar->box->rectTransform().sizeDelta().y;
  EXPECT_EQ(TextOf(calendar->node(), "Box/Play/Label"), "Level 13");

  Engine::Clock::Advance(Engine::TimeSpan::FromMinutes(1));
  Tick();
  EXPECT_EQ(TextOf(calendar->node(), "Box/Title"), "April");
  // 1 April 2026 is a Wednesday: three empty cells, then 30 days.
  EXPECT_NE(calendar->node().Find("Box/Days/DayObject 2"), nullptr);
  EXPECT_EQ(calendar->DayItems().size(), 30u);
  EXPECT_EQ(calendar->DayItems()[0]->Background(), 1);
  EXPECT_FALSE(calendar->DayItems()[0]->Checked());
  EXPECT_FLOAT_EQ(calendar->progressBar->Progress(), 0.0f);
  EXPECT_EQ(TextOf(calendar->node(), "Box/Play/Label"), "Play");
  const int before = Gems();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Gift(*calendar, i).Info().state, State::NeedCollect);
    calendar->OnClickGift(i);  // last month's gifts went with it
  }
  EXPECT_EQ(Gems(), before);
  EXPECT_FLOAT_EQ(Gift(*calendar, 2).node().rectTransform().anchorMin().x, 1.0f);
  EXPECT_FLOAT_EQ(Gift(*calendar, 1).node().rectTransform().anchorMin().x, 15.0f / 30.0f);
  Frames(2);  // the old cells go at the frame's end
  EXPECT_EQ(calendar->node().Find("Box/Days/Day 31"), nullptr);
  EXPECT_FLOAT_EQ(calendar->box->rectTransform().sizeDelta().y, fiveRows);  // 33 cells: five rows
  calendar->EscapeKeyDown();
  Settle();

  // February 2026 fills four rows exactly, May 2026 needs six: the panel
  // loses one row's height for February and keeps its full height for May.
  SetClock(Local(2026, 2, 10));
  calendar = Open();
  EXPECT_FLOAT_EQ(calendar->box->rectTransform().sizeDelta().y, fiveRows - 132.0f);
  calendar->EscapeKeyDown();
  Settle();
  SetClock(Local(2026, 5, 10));
  calendar = Open();
  EXPECT_EQ(calendar->ViewData().emptyCellCount, 5);
  EXPECT_FLOAT_EQ(calendar->box->rectTransform().sizeDelta().y, fiveRows + 132.0f);
}

TEST_F(CalendarTest, PlayStartsTodaysChallengeOrTheNextLevelOnceItIsDone) {
  ASSERT_TRUE(Views().ChangeView(ViewType::Home, true, {}));
  Settle();

  Calendar* calendar = Open();
  calendar->OnClickPlay();
  calendar->OnClickPlay();  // a second tap while it closes does nothing more
  EXPECT_TRUE(Month().dayInfos[9].isStart);
  EXPECT_EQ(Game().CurrentGameMode(), GameMode::DailyChallenge);
  EXPECT_EQ(changedTo, std::vector<ViewType>{ViewType::Game});
  EXPECT_EQ(Daily().RunningChallenge()->questions.size(), 10u);
  Settle();
  EXPECT_NE(Views().CurrentViewType(), ViewType::Calendar);

  // Today done: the button names the next Normal level and starts it.
  Daily().CompleteChallenge(Strategy().StrategyTime());
  changedTo.clear();
  ASSERT_TRUE(Views().ChangeView(ViewType::Home, true, {}));
  Settle();
  calendar = Open();
  EXPECT_EQ(TextOf(calendar->node(), "Box/Play/Label"), "Level 13");
  calendar->OnClickPlay();
  EXPECT_EQ(Game().CurrentGameMode(), GameMode::Normal);
  EXPECT_EQ(Game().CurrentLevelIndex(), 12);
  EXPECT_EQ(changedTo, std::vector<ViewType>{ViewType::Game});
}

TEST_F(CalendarTest, ARightToLeftLanguageRunsTheWeekFromTheRight) {
  using Corner = Engine::GridLayoutGroup::Corner;
  Calendar* calendar = Open();
  EXPECT_EQ(calendar->dayGrid->startCorner(), Corner::UpperLeft);
  localization->SetCurrentLanguage(Language::Arabic);
  EXPECT_EQ(calendar->dayGrid->startCorner(), Corner::UpperRight);
  auto* weekdays = calendar->node().Find("Box/Weekdays")->GetComponent<Engine::GridLayoutGroup>();
  EXPECT_EQ(weekdays->startCorner(), Corner::UpperRight);
  localization->SetCurrentLanguage(Language::English);
}
