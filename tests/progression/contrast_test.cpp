/*
 * Checks how an install is put into a contrast group, that the group outlives restarts, and how
 * the launch count steers the open ad and automatic entry. The fixture rebuilds a first start by
 * storing version and language before running the draw. Tests that draw at random seed the
 * engine's shared generator first, which makes their results repeatable.
 */
#include <map>

#include "gameplay/gameplay_fixture.h"
#include "progression/strategy/ads_manager.h"
#include "progression/strategy/contrast_manager.h"
#include "progression/strategy/game/game_manager.h"

using Lorvane::Strategy::Contrast::ContrastGroupType;
using Lorvane::Strategy::Contrast::ContrastManager;

namespace {
class ContrastTest : public GameplayTest {
 protected:
  // A fresh install of `versionCode` in `l`, as start-up records it before the draw.
  void Install(int versionCode, Language l) {
    Engine::Prefs::Close();
    Restart(false);
    // Language and version decide who may take part, so both are stored before Initialize runs.
    User().Settings().SetLanguage(l);
    Version().SetInstallVersionCode(versionCode);
    // An install already marked as initialized keeps its group, so the mark is taken off to let
    // Initialize choose again.
    User().Contrast().SetIsInitialize(false);
    Strategy().Contrast().Initialize();
  }
  Lorvane::Storage::StorageDatas::VersionData& Version() { return *Lorvane::Game::UserRecords::Version(); }
};
}  // namespace

TEST_F(ContrastTest, OnlyNewEnglishInstallsTakePartInTheDraw) {
  // Each of these misses one condition: version 28 is just below the 29 that draws, Spanish is not
  // English, and -1 is below the limit too.
  EXPECT_EQ(ContrastManager::GetGroupType(28, Language::English), ContrastGroupType::Normal);
  EXPECT_EQ(ContrastManager::GetGroupType(40, Language::Spanish), ContrastGroupType::Normal);
  EXPECT_EQ(ContrastManager::GetGroupType(-1, Language::English), ContrastGroupType::Normal);
  std::map<ContrastGroupType, int> drawn;
  Engine::Random::Seed(11);
  for (int i = 0; i < 4000; ++i) ++drawn[ContrastManager::GetGroupType(29, Language::English)];
  // Checked before the lookups below, because operator[] would insert a missing group and hide its
  // absence.
  EXPECT_EQ(drawn.size(), 3u);
  // With 4000 draws the standard deviation of a 0.7 share is about 0.007, so 0.03 leaves roughly
  // four of them.
  EXPECT_NEAR(drawn[ContrastGroupType::Normal] / 4000.0, 0.7, 0.03);
  EXPECT_NEAR(drawn[ContrastGroupType::ProfileAchievement] / 4000.0, 0.2, 0.03);
  EXPECT_NEAR(drawn[ContrastGroupType::DailyChallenge] / 4000.0, 0.1, 0.03);
}

TEST_F(ContrastTest, TheGroupIsDrawnOnceLoggedAndKeptForGood) {
  // Version 28 gets Normal without chance, so the exact log line can be expected.
  Install(28, Language::English);
  EXPECT_TRUE(User().Contrast().IsInitialize());
  EXPECT_EQ(User().Contrast().ContrastGroupType(), ContrastGroupType::Normal);
  EXPECT_TRUE(Logged("Contrast: { Group: Normal }"));
  // Later starts never draw again, whatever the version or language now is.
  User().Contrast().SetContrastGroupType(ContrastGroupType::DailyChallenge);
  Version().SetInstallVersionCode(50);
  Restart();
  EXPECT_EQ(User().Contrast().ContrastGroupType(), ContrastGroupType::DailyChallenge);
}

TEST_F(ContrastTest, ResourcePathsIgnoreTheGroupFolder) {
  const auto path = ContrastManager::GetResourcePath(Language::French, true, "Lorvane", "LorvaneContrast",
                                                     {"Levels", "French", "Normal", "Level"});
  // The path begins with the first folder name and the second, "LorvaneContrast", does not appear.
  EXPECT_EQ(path, (GameFramework::Storage::PathArray{"Lorvane", "Levels", "French", "Normal", "Level"}));
  Engine::Random::Seed(3);
  for (int i = 0; i < 50; ++i) {
    const int v = static_cast<int>(ContrastManager::GetRandomType<ContrastGroupType, 3>());
    EXPECT_TRUE(v >= 0 && v < 3);
  }
}

TEST_F(ContrastTest, OpenAdAndAutoEnterFollowTheLaunchCount) {
  // Both objects live through the whole test, so their answers must follow the launch count at
  // each call. Automatic entry needs the first launch and an unfinished question guide together:
  // count 2 or a finished guide each turns it off.
  Lorvane::Strategy::Ads::AdsManager ads;
  Lorvane::Strategy::Game::GameManager entry;
  questionGuideComplete = false;
  Restart();
  Version().SetLaunchCount(1);
  EXPECT_FALSE(ads.IsEnableShowOpenAd());
  EXPECT_TRUE(entry.IsAutoEnterGame());
  Version().SetLaunchCount(2);
  EXPECT_TRUE(ads.IsEnableShowOpenAd());
  EXPECT_FALSE(entry.IsAutoEnterGame());
  questionGuideComplete = true;
  Version().SetLaunchCount(1);
  EXPECT_FALSE(entry.IsAutoEnterGame());
}
