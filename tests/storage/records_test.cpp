// Every record through the real store: key, default text, and a text with
// every member changed that must read and write back unchanged.
#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "storage/storage_system.h"
#include "storage_fixture.h"

using namespace Lorvane::Storage;
using namespace Lorvane::Storage::StorageDatas;
using GameFramework::Localization::Language;
using Lorvane::GameMode;

namespace {
// One stored record: its key, a way to reach it, the text written for a new record and a text with
// other values. Calling `record` is more than a lookup, since the first access is what loads the
// record from the store or creates it. The lambdas return `auto&` because a plain `auto` would
// return a copy, and marking that copy dirty would not affect the system.
struct RecordCase {
  const char* key;
  std::function<GameFramework::Storage::StorageData&(StorageSystem&)> record;
  std::string defaults;
  std::string changed;
};

// (flag, variant) pairs of the A/B record, in stored order.
const char* const kContrastTests[] = {"NativeAds", "WinningStreak", "FullAdsExist", "FontSize",  "StartGame",
                                      "Options",   "NewMode1",      "Leaderboard",  "Props",     "HeadLevel",
                                      "NewMode27", "ProfileAchievement", "DailyChallenge"};
// Matched to the list above by position, because the names do not follow from each other by one
// rule. Both lists need the same length and order: the loop below runs over the first and indexes
// both.
const char* const kContrastVariants[] = {"nativeAdsType", "winningStreakType", "fullAdsExistType", "fontSizeType",
                                         "startGameType", "optionsType",       "newMode1Type",     "leaderboardType",
                                         "propsType",     "headLevelType",     "newMode27Type",
                                         "profileAchievementType", "dailyChallengeType"};
// Builds the long A/B text from the two lists instead of spelling it out twice. With changed
// values the first pair becomes ,"isNativeAdsContrastUser":true,"nativeAdsType":1 and so on. The
// two leading members and the closing state are added by hand, since they have no pair.
std::string ContrastText(bool changed) {
  std::string s = changed ? R"({"isInitialize":true,"contrastGroupType":13)" : R"({"isInitialize":false,"contrastGroupType":0)";
  for (std::size_t i = 0; i < std::size(kContrastTests); ++i) {
    s += std::string(",\"is") + kContrastTests[i] + "ContrastUser\":" + (changed ? "true" : "false");
    s += std::string(",\"") + kContrastVariants[i] + "\":" + (changed ? "1" : "0");
  }
  return s + (changed ? R"(,"dailyChallengeState":2})" : R"(,"dailyChallengeState":0})");
}

// The version record comes first, then the user records in the order of the container's indices;
// the table order test relies on this shift by one. The texts are compared character by character,
// so member order, spacing and number form all count. Odd spellings such as "noticationEnable",
// "startedAchiements" or the lower-case "leaderboard" key are the stored names: correcting one
// would make existing saves lose that value.
std::vector<RecordCase> Cases() {
  return {
      {"Lorvane_Application_Version", [](StorageSystem& s) -> auto& { return s.Application().Version(); },
       R"({"installVersion":-1,"currentVersion":-1,"region":"","update config cache":"","launchCount":0})",
       R"({"installVersion":7,"currentVersion":9,"region":"DE","update config cache":"{\"a\":1}","launchCount":12})"},
      {"Lorvane_User_Player", [](StorageSystem& s) -> auto& { return s.UserData().Player(); },
       R"({"levelDatas":{},"gemBalance":300,"gemCache":0,"addTimeItemCount":2,"hintItemCount":2,)"
       R"("hintAnswerItemCount":2,"removeAds":false,"currentModes":{},"offerwallPlatform":""})",
       R"({"levelDatas":{"English":{"Normal":{"unlockLevel":5,"unlockQuestion":1,"unlockLevelFailCount":2,)"
       R"("currentLevel":4,"hintWord":"word"},"Riddles":{"unlockLevel":1,"unlockQuestion":0,"unlockLevelFailCount":0,)"
       R"("currentLevel":0,"hintWord":""}},"Arabic":{"Normal":{"unlockLevel":2,"unlockQuestion":0,)"
       R"("unlockLevelFailCount":0,"currentLevel":1,"hintWord":""}}},"gemBalance":1250,"gemCache":60,)"
       R"("addTimeItemCount":0,"hintItemCount":5,"hintAnswerItemCount":1,"removeAds":true,)"
       R"("currentModes":{"English":3,"Thai":0},"offerwallPlatform":"local"})"},
      {"Lorvane_User_Settings", [](StorageSystem& s) -> auto& { return s.UserData().Settings(); },
       R"({"language":0,"musicEnable":true,"soundEnable":true,"noticationEnable":true})",
       R"({"language":8,"musicEnable":false,"soundEnable":false,"noticationEnable":false})"},
      {"Lorvane_User_Strategy", [](StorageSystem& s) -> auto& { return s.UserData().Strategy(); },
       R"({"strategyTime":"0001-01-01T00:00:00"})", R"({"strategyTime":"2024-03-05T14:07:09.25Z"})"},
      {"Lorvane_User_DailyReward", [](StorageSystem& s) -> auto& { return s.UserData().DailyReward(); },
       R"({"strategyTime":false,"isCanShowPopup":false,"rewardDay":0,"collectMap":{}})",
       R"({"strategyTime":true,"isCanShowPopup":true,"rewardDay":3,"collectMap":{"1":2,"2":2,"3":1}})"},
      {"Lorvane_User_Rate", [](StorageSystem& s) -> auto& { return s.UserData().Rate(); }, R"({"isRateShown":false})",
       R"({"isRateShown":true})"},
      {"Lorvane_User_Guide", [](StorageSystem& s) -> auto& { return s.UserData().Guide(); },
       R"({"guideCompleted":[]})", R"({"guideCompleted":[2,3,0,10]})"},
      {"Lorvane_User_WinningStreak", [](StorageSystem& s) -> auto& { return s.UserData().WinningStreak(); },
       R"({"isInitialize":false,"winningStreakCount":0,"winningStreakGroupIndex":0,"winningStreakGroup":null,)"
       R"("maxWinningStreakCount":0})",
       R"({"isInitialize":true,"winningStreakCount":6,"winningStreakGroupIndex":1,"winningStreakGroup":[5,7,9,12],)"
       R"("maxWinningStreakCount":11})"},
      {"Lorvane_User_Contrast", [](StorageSystem& s) -> auto& { return s.UserData().Contrast(); }, ContrastText(false),
       ContrastText(true)},
      {"Lorvane_User_Other", [](StorageSystem& s) -> auto& { return s.UserData().Other(); },
       R"({"app update remind Count":0})", R"({"app update remind Count":4})"},
      {"Lorvane_User_DailyChallenge", [](StorageSystem& s) -> auto& { return s.UserData().DailyChallenge(); },
       R"({"isInitialize":false,"challengeDay":0,"monthInfo":{"time":"0001-01-01T00:00:00","dayInfos":[],)"
       R"("collectInfos":[]},"challengeInfo":null})",
       R"({"isInitialize":true,"challengeDay":17,"monthInfo":{"time":"2024-02-01T00:00:00",)"
       R"("dayInfos":[{"isStart":true,"isCompleted":true},{"isStart":true,"isCompleted":false}],)"
       R"("collectInfos":[{"day":5,"reward":200,"state":1},{"day":15,"reward":500,"state":0},)"
       R"({"day":29,"reward":800,"state":2}]},"challengeInfo":{"questions":[3,14,15,92,65,35,89,79,32,38],)"
       R"("currentQuestion":4,"correctCount":3,"time":12.5}})"},
      {"Lorvane_User_DailyChallenged", [](StorageSystem& s) -> auto& { return s.UserData().DailyChallenged(); },
       R"({"challengedQueue":{}})", R"({"challengedQueue":{"English":[1,2,3],"Icelandic":[]}})"},
      {"Lorvane_User_leaderboard", [](StorageSystem& s) -> auto& { return s.UserData().Leaderboard(); },
       R"({"todayWinningStreakCount":{},"todayLevelPassedCount":{},)"
       R"("fakeScoreSaveData":{"resetTime":"0001-01-01T00:00:00","languageDatas":{}},"previousWeekRank":0,)"
       R"("autoAuthenticate":false})",
       R"({"todayWinningStreakCount":{"English":3},"todayLevelPassedCount":{"English":5,"French":1},)"
       R"("fakeScoreSaveData":{"resetTime":"2024-03-09T23:00:00Z","languageDatas":{"English":{"scoreInfos":)"
       R"([["AB12",1,900,19,false,3,4],["_local_",999,0,0,true,-1,0],["Q",2,800,5]]}}},"previousWeekRank":17,)"
       R"("autoAuthenticate":true})"},
      {"Lorvane_User_Adjust", [](StorageSystem& s) -> auto& { return s.UserData().Adjust(); },
       R"({"levelPassProgress":0,"levelProgress":{},"adProgress":{}})",
       R"({"levelPassProgress":9,"levelProgress":{"English":{"Normal":4,"Riddles":1}},"adProgress":{"English":2}})"},
      {"Lorvane_User_Rating", [](StorageSystem& s) -> auto& { return s.UserData().Rating(); }, R"({"ratings":{}})",
       R"({"ratings":{"English":{"0":35,"1":12,"10":0},"Spanish":{"3":20}}})"},
      {"Lorvane_User_Achievement", [](StorageSystem& s) -> auto& { return s.UserData().Achievement(); },
       R"({"isInitialized":false,"achievementLevelInfo":{"type":0,"star":0,"previous":0,"current":0,"target":0},)"
       R"("achievementInfos":{},"startedAchiements":[]})",
       R"({"isInitialized":true,"achievementLevelInfo":{"type":6,"star":2,"previous":500,"current":530,"target":600},)"
       R"("achievementInfos":{"PassLevelNormal":{"type":0,"current":7,"target":10,"isCollected":false,)"
       R"("reward":{"Gem":80}},"AvatarFrame":{"type":9,"current":1,"target":1,"isCollected":true,)"
       R"("reward":{"Gem":80}}},"startedAchiements":[0,9]})"},
      {"Lorvane_User_Profile", [](StorageSystem& s) -> auto& { return s.UserData().Profile(); },
       R"({"isInitialized":false,"id":"","showPrefix":false,"avatar":0,"avatarFrame":0,"unlockAvatars":[-1,0],)"
       R"("unlockAvatarFrames":[0]})",
       R"({"isInitialized":true,"id":"K7QX2","showPrefix":true,"avatar":-1,"avatarFrame":11,"unlockAvatars":[0,3],)"
       R"("unlockAvatarFrames":[0,5,11]})"},
  };
}
}  // namespace

class RecordsTest : public StorageTest {};

TEST_F(RecordsTest, SixteenUserRecordsAreSavedInTableOrder) {
  const auto cases = Cases();
  // One version record and sixteen user records. The check also keeps the i + 1 below inside the
  // list.
  ASSERT_EQ(cases.size(), 17u);
  StorageSystem system;
  auto& user = system.UserData();
  for (int i = 0; i < UserDataContainer::kRecordCount; ++i) {
    SCOPED_TRACE(cases[static_cast<std::size_t>(i) + 1].key);
    // Marks one record through its named accessor, then looks at all containers by index. Exactly
    // the container at i may be dirty, which ties each accessor to its place in the table and
    // shows that loading a record does not leave it dirty.
    cases[static_cast<std::size_t>(i) + 1].record(system).SetIsDirty(true);
    for (int j = 0; j < UserDataContainer::kRecordCount; ++j) EXPECT_EQ(user.RecordContainer(j)->IsDirty(), i == j) << j;
    // Saving clears the flag. Without it, the record of this round would still be dirty in the
    // next one and the i == j check would fail.
    system.SaveStorageData();
  }
  // One past the last index gives null rather than an out-of-range access, so a caller may loop
  // until null.
  EXPECT_EQ(user.RecordContainer(UserDataContainer::kRecordCount), nullptr);
}

TEST_F(RecordsTest, NewRecordsWriteTheirDefaultsAtFirstRead) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.key);
    // A new system for each record, so nothing is cached from the round before.
    StorageSystem system;
    // Building the system must not write the record yet, and neither may the accesses of earlier
    // rounds; the next line is the first read.
    EXPECT_FALSE(Engine::Prefs::HasKey(c.key));
    c.record(system);
    // No save is called in between: the default text is already in the store's memory right after
    // the access, though not necessarily on disk.
    EXPECT_EQ(Engine::Prefs::GetString(c.key), c.defaults);
  }
}

TEST_F(RecordsTest, EveryMemberReadsAndWritesBackUnchanged) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.key);
    // Plants the text, saves and reopens, so the record is loaded from the file as after a
    // restart.
    Engine::Prefs::SetString(c.key, c.changed);
    Engine::Prefs::Save();
    Reopen();
    StorageSystem system;
    auto& record = c.record(system);
    // Reading a good text is not a change, so it must not cause a write by itself.
    EXPECT_FALSE(record.IsDirty());
    // Forces the record to be written out again. A clean record would be skipped by the save, and
    // the comparison below would then only see the planted text and prove nothing.
    record.SetIsDirty(true);
    system.SaveStorageData();
    EXPECT_EQ(Engine::Prefs::GetString(c.key), c.changed);
    // Text that cannot be read is set aside under the key with this suffix, so its absence shows
    // the planted text was accepted.
    EXPECT_FALSE(Engine::Prefs::HasKey(std::string(c.key) + ".corrupt"));
  }
}

TEST_F(RecordsTest, LoadedValuesReachTheTypedProperties) {
  // The texts are only pending, not saved; the records still find them because reads see pending
  // values.
  for (const auto& c : Cases()) Engine::Prefs::SetString(c.key, c.changed);
  StorageSystem system;
  auto& user = system.UserData();
  EXPECT_EQ(system.Application().Version().CurrentVersionCode(), 9);
  EXPECT_EQ(user.Player().LevelDatas().at(Language::English).at(GameMode::Normal).currentLevel, 4);
  // The stored 3 is Riddles, the same number that the key "3" stands for in the codec tests.
  EXPECT_EQ(user.Player().CurrentModes().at(Language::English), GameMode::Riddles);
  EXPECT_EQ(user.Settings().Language(), Language::Arabic);
  // The Z at the end of the stored time has to survive as the Utc kind, not just as the right
  // clock time.
  EXPECT_EQ(user.Strategy().StrategyTime().Kind(), Engine::DateTimeKind::Utc);
  EXPECT_EQ(user.DailyReward().CollectMap().at(3), DailyRewardData::CollectState::CanCollect);
  // The stored list is [2,3,0,10] and its last number, 10, is this guide. The list keeps its order
  // and is not sorted.
  EXPECT_EQ(user.Guide().GuideComplted().back(), Lorvane::Strategy::Guide::GuideType::DailyChallengeChange);
  // The group is optional and null in a new record, so it is dereferenced only because the planted
  // text holds [5,7,9,12].
  EXPECT_EQ(user.WinningStreak().WinningStreakGroup()->at(3), 12);
  EXPECT_EQ(user.Contrast().DailyChallengeState(), Lorvane::Strategy::Contrast::DailyChallenge::DailyChallengeState::Guide);
  EXPECT_FLOAT_EQ(user.DailyChallenge().ChallengeInfo()->time, 12.5f);
  EXPECT_EQ(user.DailyChallenge().MonthInfo().collectInfos[2].state,
            Lorvane::Strategy::DailyChallenge::MonthInfo::State::Collected);
  const auto& board = user.Leaderboard().FakeScoreSaveData().languageDatas.at(Language::English).scoreInfos;
  // Stops the test here if the count is off, since the lines below index into the list.
  ASSERT_EQ(board.size(), 3u);
  EXPECT_EQ(board[1].id, "_local_");
  // Score entries are stored as arrays, so a value's position is its only name: -1 is the sixth
  // item of the "_local_" entry. Moving a member in that layout would make old entries read into
  // the wrong fields.
  EXPECT_EQ(board[1].avatar, -1);
  EXPECT_FALSE(board[2].showPrefix.has_value());  // short entries leave the rest to the reader
  // A stored zero is a real entry: `at` would throw if the key "10" had been dropped as if it were
  // a default.
  EXPECT_EQ(user.Rating().RatingDatas().at(Language::English).at(10), 0);
  using Lorvane::Strategy::Achievement::AchievementType;
  EXPECT_TRUE(user.Achievement().AchievementInfos().at(AchievementType::AvatarFrame).IsCollected());
  EXPECT_EQ(user.Achievement().AchievementInfos().at(AchievementType::PassLevelNormal).Reward().at(Lorvane::GiftType::Gem),
            80);
  // The default list is [-1,0] and the stored one [0,3]. Reading must replace it; appending would
  // give four entries.
  EXPECT_EQ(user.Profile().UnlockAvatars().size(), 2u);  // the stored list, not the defaults plus it
}

TEST_F(RecordsTest, StoredTextOfANewSettingsRecordFollowsTheConfiguredLanguage) {
  // The default language is static and shared by the whole process, so it has to be set before the
  // record is first read and put back afterwards. The default texts in the table expect language
  // 0.
  SettingsData::SetDefaultLanguage(Language::French);
  {
    StorageSystem system;
    // Touching the record is enough to create it and write its text with the language configured
    // at that moment.
    system.UserData().Settings();
  }
  SettingsData::SetDefaultLanguage(Language::English);
  // Checked after the default went back to English: the stored 3 is French and was fixed when the
  // record was created.
  EXPECT_EQ(Engine::Prefs::GetString("Lorvane_User_Settings"),
            R"({"language":3,"musicEnable":true,"soundEnable":true,"noticationEnable":true})");
  // A stored text without the language keeps the configured default.
  Engine::Prefs::SetString("Lorvane_User_Settings", R"({"musicEnable":false})");
  SettingsData::SetDefaultLanguage(Language::German);
  // A second system is needed, because the first one had already loaded its record and would not
  // look at the new text.
  StorageSystem system;
  EXPECT_EQ(system.UserData().Settings().Language(), Language::German);
  // The expectation above does not end the test when it fails, so this reset still runs and the
  // next test starts from English.
  SettingsData::SetDefaultLanguage(Language::English);
}

TEST_F(RecordsTest, StoredTextOfAPlayerRecordAfterChanges) {
  StorageSystem system;
  auto& player = system.UserData().Player();
  player.SetGemBalance(250);
  player.SetRemoveAds(true);
  // The maps are edited in place through the references the record hands out. Indexing creates the
  // missing language and mode with default progress, so the expected text shows all five progress
  // members although only two are set here.
  auto& progress = player.LevelDatas()[Language::Spanish][GameMode::Riddles];
  progress.unlockLevel = 3;
  progress.hintWord = "casa";
  player.CurrentModes()[Language::Spanish] = GameMode::Riddles;
  player.SetOfferwallPlatform("local");
  system.SaveStorageData();
  // Drops what is in memory, so the text compared below comes from the file.
  Reopen();
  EXPECT_EQ(Engine::Prefs::GetString("Lorvane_User_Player"),
            R"({"levelDatas":{"Spanish":{"Riddles":{"unlockLevel":3,"unlockQuestion":0,"unlockLevelFailCount":0,)"
            R"("currentLevel":0,"hintWord":"casa"}}},"gemBalance":250,"gemCache":0,"addTimeItemCount":2,)"
            R"("hintItemCount":2,"hintAnswerItemCount":2,"removeAds":true,"currentModes":{"Spanish":3},)"
            R"("offerwallPlatform":"local"})");
}

TEST_F(RecordsTest, RegionIsTakenOnceWhenTheVersionRecordIsCreated) {
  // The region comes from a static callback, asked when a version record is created without stored
  // text. The first system therefore gets "NO" and saves it.
  VersionData::SetRegionSource([] { return std::string("NO"); });
  {
    StorageSystem system;
    EXPECT_EQ(system.Application().Version().Region(), "NO");
    system.SaveStorageData();
  }
  VersionData::SetRegionSource([] { return std::string("FI"); });
  StorageSystem system;
  // The callback would now answer "FI", but a stored region wins, so a player who travels keeps
  // the first one.
  EXPECT_EQ(system.Application().Version().Region(), "NO");
  // Removes the callback for the tests that follow. The default version text expects an empty
  // region and would not match with a source still in place.
  VersionData::SetRegionSource(nullptr);
}

TEST_F(RecordsTest, ABadRecordStartsOverWithoutTouchingTheOthers) {
  // This text lacks its closing brace, so it fails as JSON before the wrong kind of the value even
  // matters.
  Engine::Prefs::SetString("Lorvane_User_Player", R"({"gemBalance":"lots")");
  Engine::Prefs::SetString("Lorvane_User_Settings", R"({"language":5})");
  StorageSystem system;
  // The unreadable record falls back to its defaults instead of stopping the load, and the
  // settings record next to it still gets its stored 5, Italian.
  EXPECT_EQ(system.UserData().Player().GemBalance(), Lorvane::ConstValue::defaultGemCount);
  EXPECT_EQ(system.UserData().Settings().Language(), Language::Italian);
  // The original text is kept unchanged under a second key, since the record's own key is used
  // again by the fresh defaults.
  EXPECT_EQ(Engine::Prefs::GetString("Lorvane_User_Player.corrupt"), R"({"gemBalance":"lots")");
  EXPECT_TRUE(LogContains("Lorvane_User_Player"));
}
