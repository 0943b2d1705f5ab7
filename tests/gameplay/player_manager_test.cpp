/*
 * Checks the player's wallet and level progress directly on the player manager, without playing a
 * level. The tests change values through its methods or through the live level data, then compare
 * the events raised, the values read back and, for some, the stored record. Progress is looked up
 * by the fixture's current language and by mode, so switching language switches the data set.
 * Boundary cases rely on the 40 normal levels reported for English, where valid indices run from 0
 * to 39 and an unlock level of 40 means all passed.
 */
#include <vector>

#include "frame/application_controller.h"
#include "gameplay/gameplay_fixture.h"
#include "platform/settings.h"

using Lorvane::Player::PlayerManager;
using ItemType = PlayerManager::ItemType;

namespace {
class PlayerTest : public GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    AddNormalLevels(Language::English, 40);
  }
};
}  // namespace

TEST_F(PlayerTest, NewPlayerStartsWithTheDefaultWalletAndNoProgressInEveryLanguage) {
  EXPECT_EQ(Player().GemBalance(), 300);
  EXPECT_EQ(Player().AddTimeItemCount(), 2);
  EXPECT_EQ(Player().HintItemCount(), 2);
  EXPECT_EQ(Player().HintAnswerItemCount(), 2);
  EXPECT_FALSE(Player().IsRemoveAds());
  // Two of these languages have no levels loaded; their progress still reads as a fresh start.
  for (Language l : {Language::English, Language::Arabic, Language::Icelandic}) {
    language = l;
    EXPECT_EQ(Player().GetCurrentMode(), GameMode::Normal);
    EXPECT_EQ(Player().GetLevelData(GameMode::Normal).unlockLevel, 0);
    // The name counts from one, so index 0 shows as 1.
    EXPECT_EQ(Player().GetCurrentLevelName(GameMode::Normal), "1");
  }
  EXPECT_EQ(Player().GetMaxUnlockLevel(), 0);
}

TEST_F(PlayerTest, BalanceEventsOnlyOnChangeAndOnlyGainsReachTheAchievements) {
  std::vector<int> balances;
  Player().OnGemBalanceChanged().Add([&](int v) { balances.push_back(v); });
  // 300 is already the balance, so neither this nor adding 0 is a change.
  Player().SetGemBalance(300);
  Player().AddGem(0);
  EXPECT_TRUE(balances.empty());
  Player().AddGem(-80);
  EXPECT_EQ(achievementGems, 0);
  Player().AddGem(50);
  EXPECT_EQ(achievementGems, 50);
  // Each event carries the new balance, not the difference: 300 - 80 = 220, then 220 + 50 = 270.
  EXPECT_EQ(balances, (std::vector<int>{220, 270}));
  // The record follows the manager at once, before any save.
  EXPECT_EQ(User().Player().GemBalance(), 270);

  std::vector<int> counts;
  Player().OnHintItemCountChanged().Add([&](int v) { counts.push_back(v); });
  // 2 is the starting count, so only the step to 5 raises an event.
  Player().SetHintItemCount(2);
  Player().SetHintItemCount(5);
  EXPECT_EQ(counts, (std::vector<int>{5}));
  EXPECT_EQ(User().Player().HintItemCount(), 5);

  int removeAds = 0;
  Player().OnRemoveAds().Add([&] { ++removeAds; });
  Player().RemoveAds();
  EXPECT_TRUE(Player().IsRemoveAds());
  EXPECT_EQ(removeAds, 1);
}

TEST_F(PlayerTest, ItemUsePaysWithAnOwnedItemFirstThenWithGems) {
  struct Case {
    ItemType type;
    int owned, gems;
    bool paid;
    int ownedAfter, gemsAfter;
  };
  // Each price is tried with exactly enough gems and, one gem short, with a refusal that takes
  // nothing. The row with one hint and 500 gems shows the item going first and the gems staying
  // whole.
  const Case cases[] = {
      {ItemType::AddTime, 2, 0, true, 1, 0},        {ItemType::AddTime, 0, 100, true, 0, 0},
      {ItemType::AddTime, 0, 99, false, 0, 99},     {ItemType::Hint, 0, 120, true, 0, 0},
      {ItemType::Hint, 0, 119, false, 0, 119},      {ItemType::Hint, 1, 500, true, 0, 500},
      {ItemType::HintAnswer, 0, 200, true, 0, 0},   {ItemType::HintAnswer, 0, 199, false, 0, 199},
      {ItemType::HintAnswer, 0, 1000, true, 0, 800}};
  for (const auto& c : cases) {
    // Packs the type, the owned count and the gems into one number, so that a failure points to
    // its row.
    SCOPED_TRACE(static_cast<int>(c.type) * 10000 + c.owned * 1000 + c.gems);
    Player().SetGemBalance(c.gems);
    // Only the item under test gets a count. The others are set to 0, so a payment taken from the
    // wrong kind cannot go unnoticed.
    Player().SetAddTimeItemCount(c.type == ItemType::AddTime ? c.owned : 0);
    Player().SetHintItemCount(c.type == ItemType::Hint ? c.owned : 0);
    Player().SetHintAnswerItemCount(c.type == ItemType::HintAnswer ? c.owned : 0);
    EXPECT_EQ(Player().TryPayItem(c.type), c.paid);
    EXPECT_EQ(Player().GetItemCount(c.type), c.ownedAfter);
    EXPECT_EQ(Player().GemBalance(), c.gemsAfter);
  }
  EXPECT_EQ(PlayerManager::GetItemPrice(ItemType::AddTime), 100);
  EXPECT_EQ(PlayerManager::GetItemPrice(ItemType::Hint), 120);
  EXPECT_EQ(PlayerManager::GetItemPrice(ItemType::HintAnswer), 200);
  Player().SetGemBalance(79);
  // One gem short is refused and the exact price is accepted, leaving 0.
  EXPECT_FALSE(Player().TryPayGems(80));
  Player().SetGemBalance(80);
  EXPECT_TRUE(Player().TryPayGems(80));
  EXPECT_EQ(Player().GemBalance(), 0);
}

TEST_F(PlayerTest, GemCacheLeftInFlightIsCreditedOnceAtTheNextStart) {
  // Written straight into the record, as if a run had ended with 50 gems in the air. Restart saves
  // it, and the new player finds it.
  User().Player().SetGemCache(50);
  Restart();
  EXPECT_EQ(Player().GemBalance(), 350);
  EXPECT_EQ(Player().GemCache(), 0);
  EXPECT_EQ(achievementGems, 50);
  // The cleared cache was stored with the credit: a third start adds nothing.
  Restart();
  EXPECT_EQ(Player().GemBalance(), 350);
}

TEST_F(PlayerTest, UnlockEventsAndProgressArePerLanguageAndMode) {
  levelCounts[{Language::Spanish, GameMode::Normal}] = 40;
  std::vector<GameMode> unlocked, selected;
  Player().OnLevelUnlock().Add([&](GameMode m) { unlocked.push_back(m); });
  Player().OnCurrentLevelChanged().Add([&](GameMode m) { selected.push_back(m); });

  // Questions 0 and 1 are passed in order, so unlockQuestion ends at 2, the next one to play.
  for (int q = 0; q < 2; ++q) Player().UnlockNewQuestion(GameMode::Normal, q, true);
  EXPECT_EQ(Player().GetLevelData(GameMode::Normal).unlockQuestion, 2);
  Player().UnlockNewLevel(GameMode::Normal, true, false);
  Player().UnlockNewLevel(GameMode::Riddles, true, false);
  EXPECT_EQ(unlocked, (std::vector<GameMode>{GameMode::Normal, GameMode::Riddles}));
  EXPECT_EQ(selected, (std::vector<GameMode>{GameMode::Normal, GameMode::Riddles}));
  // One for each mode: both level unlocks reach the board.
  EXPECT_EQ(leaderboardLevelsPassed, 2);

  const auto& normal = Player().GetLevelData(GameMode::Normal);
  EXPECT_EQ(normal.unlockLevel, 1);
  // Unlocking the level sets the question progress back to 0 for the new level.
  EXPECT_EQ(normal.unlockQuestion, 0);
  EXPECT_EQ(normal.currentLevel, 1);
  EXPECT_EQ(Player().GetLevelData(GameMode::Riddles).unlockLevel, 1);

  language = Language::Spanish;
  EXPECT_EQ(Player().GetLevelData(GameMode::Normal).unlockLevel, 0);
  // The highest unlock level follows the current language too: 0 in Spanish, 1 again in English.
  EXPECT_EQ(Player().GetMaxUnlockLevel(), 0);
  language = Language::English;
  EXPECT_EQ(Player().GetMaxUnlockLevel(), 1);

  // The daily challenge keeps no progress.
  Player().UnlockNewLevel(GameMode::DailyChallenge, true, false);
  Player().LevelFailed(GameMode::DailyChallenge);
  EXPECT_FALSE(Player().IsShowSkip(GameMode::DailyChallenge));
  EXPECT_FALSE(Player().IsAllLevelComplete(GameMode::DailyChallenge));
  // Still the two from above: the daily challenge has raised no unlock event.
  EXPECT_EQ(unlocked.size(), 2u);
  // Called only for the error it logs; the returned data is not used.
  Player().GetLevelData(GameMode::DailyChallenge);
  EXPECT_TRUE(Logged("Can not get daily challenge data."));
}

TEST_F(PlayerTest, QuestionsUnlockOnlyInOrderAndOnlyOnTheUnlockLevel) {
  // Question 1 before question 0 is out of order and is ignored. The next call has the right index
  // but is not on the unlock level, so it changes nothing either.
  Player().UnlockNewQuestion(GameMode::Normal, 1, true);
  Player().UnlockNewQuestion(GameMode::Normal, 0, false);
  EXPECT_EQ(Player().GetLevelData(GameMode::Normal).unlockQuestion, 0);
  Player().UnlockNewQuestion(GameMode::Normal, 0, true);
  // A repeat of question 0 no longer matches the progress of 1 and is not counted twice.
  Player().UnlockNewQuestion(GameMode::Normal, 0, true);
  EXPECT_EQ(Player().GetLevelData(GameMode::Normal).unlockQuestion, 1);
}

TEST_F(PlayerTest, ReplayMovesTheSelectionOnAndTheLastLevelStaysSelected) {
  // A live reference, so the writes below set up the case and later reads see what the manager
  // changed.
  auto& data = Player().GetLevelData(GameMode::Normal);
  data.unlockLevel = 5;
  data.currentLevel = 2;
  // With false for a new level only the selection moves, from 2 to 3, and the unlock level stays
  // at 5.
  Player().UnlockNewLevel(GameMode::Normal, false, false);
  EXPECT_EQ(data.unlockLevel, 5);
  EXPECT_EQ(data.currentLevel, 3);

  data.unlockLevel = 39;
  data.currentLevel = 39;
  Player().UnlockNewLevel(GameMode::Normal, true, false);
  EXPECT_EQ(data.unlockLevel, 40);
  // 40 would be no valid level, so the selection stays on the last one.
  EXPECT_EQ(data.currentLevel, 39);
  EXPECT_TRUE(Player().IsAllLevelComplete(GameMode::Normal));
  // Everything passed: the home screen leaves the selection alone.
  Player().UpdateCurrentLevel(GameMode::Normal);
  EXPECT_EQ(data.currentLevel, 39);
  // Another unlock must not push the value past the level count.
  Player().UnlockNewLevel(GameMode::Normal, true, false);
  EXPECT_EQ(data.unlockLevel, 40);
}

TEST_F(PlayerTest, SelectionIgnoresValuesOutsideTheLevelsAndAnUnloadedLanguage) {
  std::vector<GameMode> selected;
  Player().OnCurrentLevelChanged().Add([&](GameMode m) { selected.push_back(m); });
  // -1, 40 and 41 lie outside 0 to 39, and 0 is already selected, so none of the four raises an
  // event.
  for (int level : {-1, 0, 40, 41}) Player().SetCurrentLevel(GameMode::Normal, level);
  EXPECT_TRUE(selected.empty());
  Player().SetCurrentLevel(GameMode::Normal, 39);
  EXPECT_EQ(Player().GetCurrentLevel(GameMode::Normal), 39);
  Player().GetLevelData(GameMode::Normal).unlockLevel = 7;
  // Moves the selection from 39 to the level that is unlocked but not yet passed.
  Player().UpdateCurrentLevel(GameMode::Normal);
  EXPECT_EQ(Player().GetCurrentLevel(GameMode::Normal), 7);

  language = Language::Thai;  // no levels loaded: count 0
  Player().SetCurrentLevel(GameMode::Normal, 0);
  Player().SetCurrentLevel(GameMode::Normal, 3);
  EXPECT_EQ(Player().GetCurrentLevel(GameMode::Normal), 0);
  // With a count of 0, an unlock level of 0 has already reached it, so the language reads as
  // complete and the unlock below changes nothing.
  EXPECT_TRUE(Player().IsAllLevelComplete(GameMode::Normal));
  Player().UnlockNewLevel(GameMode::Normal, true, false);
  EXPECT_EQ(Player().GetLevelData(GameMode::Normal).unlockLevel, 0);
}

TEST_F(PlayerTest, ThreeFailuresOfferTheSkipAndAnUnlockResetsTheCount) {
  // Two failures are one short of the offer; the third brings it.
  for (int i = 0; i < 2; ++i) Player().LevelFailed(GameMode::Normal);
  EXPECT_FALSE(Player().IsShowSkip(GameMode::Normal));
  Player().LevelFailed(GameMode::Normal);
  EXPECT_TRUE(Player().IsShowSkip(GameMode::Normal));
  Player().UnlockNewLevel(GameMode::Normal, true, false);
  EXPECT_EQ(Player().GetLevelData(GameMode::Normal).unlockLevelFailCount, 0);
  EXPECT_FALSE(Player().IsShowSkip(GameMode::Normal));
}

TEST_F(PlayerTest, AttributionNamesThePlatformOnceAnalyticsIsUp) {
  Lorvane::Platform::Settings::Set("offerwall_platform", "wall-one");
  // Has to be in the scene before the player is built again below.
  Engine::Scene::Current().CreateRoot("App").AddComponent<GameFramework::ApplicationController>();
  bool analyticsUp = false;
  // Not Restart, because that clears the scene and would remove the controller just added.
  Teardown();
  Build();  // the player starts its query on the application controller
  // Set after Build, which resets the links and would drop it.
  Lorvane::Game::GameplayLinks::Current().isAnalyticsInitialized = [&] { return analyticsUp; };
  auto frame = [] {
    Engine::Time::Advance(1.0f / 60.0f);
    Engine::Scene::Current().Update();
  };
  for (int i = 0; i < 3; ++i) frame();
  // Frames pass but analytics is still down, so the name stays empty although the setting is
  // already there.
  EXPECT_EQ(Player().OfferwallPlatform(), "");
  analyticsUp = true;
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(Player().OfferwallPlatform(), "wall-one");
  // The fixture does not reset these settings, so the test removes its own entry for those that
  // follow.
  Lorvane::Platform::Settings::Clear();
}
