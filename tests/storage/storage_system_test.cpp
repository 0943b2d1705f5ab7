// When the game's records reach the disk: the timer, pause and quit.
#include "storage/storage_system.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "frame/application_controller.h"
#include "storage_fixture.h"

using Lorvane::Storage::StorageSystem;

// Runs a real storage system beside an application controller in the scene, and judges saving by
// the number of commits to the store.
class StorageSystemTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    application = &Engine::Scene::Current().CreateRoot("App").AddComponent<GameFramework::ApplicationController>();
    system = std::make_unique<StorageSystem>();
    system->Initialize();
    // The first reads write defaults; start every case from a committed store.
    system->UserData().Settings();
    system->Application().Version();
    Engine::Prefs::Save();
    commits = Engine::Prefs::CommitCount();
  }
  void TearDown() override {
    // The system goes first, while the controller still exists; the base then clears the scene
    // that owns the controller.
    system.reset();
    GameFramework::ApplicationController::ResetInstance();
    StorageTest::TearDown();
  }
  // Time moves on before the update, so components see the new time in the same frame.
  static void Frame(float seconds) {
    Engine::Time::Advance(seconds);
    Engine::Scene::Current().Update();
  }
  // Whether a pass committed since the last call.
  bool Committed() {
    // Compares with the remembered count and then moves it up, so each call covers just the
    // stretch since the previous one.
    const bool yes = Engine::Prefs::CommitCount() != commits;
    commits = Engine::Prefs::CommitCount();
    return yes;
  }

  // Owned by its scene node; this pointer is not to be used after the scene is cleared.
  GameFramework::ApplicationController* application = nullptr;
  std::unique_ptr<StorageSystem> system;
  std::uint64_t commits = 0;
};

TEST_F(StorageSystemTest, ATimedPassRunsOnceMoreThanASecondHasPassed) {
  system->UserData().Settings().SetMusicEnable(false);
  for (int i = 0; i < 4; ++i) {  // 0.25 .. 1.0 s: not yet (more than one second is needed)
    Frame(0.25f);
    EXPECT_FALSE(Committed()) << i;
  }
  Frame(0.25f);  // 1.25 s
  EXPECT_TRUE(Committed());
  EXPECT_FALSE(Engine::Prefs::HasPendingWrites());
  EXPECT_DOUBLE_EQ(system->LastTimedSave(), 1.25);

  system->UserData().Settings().SetSoundEnable(false);
  // The wait is counted from the last pass at 1.25 s. At 2.25 s exactly one second has gone by,
  // which is not enough; 2.5 s is. Steps of 0.25 are exact in binary, so no rounding blurs the
  // limit.
  for (int i = 0; i < 4; ++i) Frame(0.25f);  // up to 2.25 s
  EXPECT_FALSE(Committed());
  Frame(0.25f);
  EXPECT_TRUE(Committed());
}

TEST_F(StorageSystemTest, PausedGameTimeDoesNotStopTheTimer) {
  // With a time scale of 0 the two frames still add up to 1.2 s of real time, enough for a pass.
  Engine::Time::SetTimeScale(0);
  system->UserData().Rate().SetIsRateShown(true);
  Frame(0.6f);
  Frame(0.6f);
  EXPECT_TRUE(Committed());
}

TEST_F(StorageSystemTest, ACleanTimedPassCommitsNothing) {
  // Five seconds give several timed passes a chance to run, but with no changed record there is
  // nothing to commit.
  for (int i = 0; i < 10; ++i) Frame(0.5f);
  EXPECT_FALSE(Committed());
}

TEST_F(StorageSystemTest, PauseSavesAtOnceAndResumeDoesNot) {
  system->UserData().Settings().SetNotificationEnable(false);
  application->OnApplicationPause(true);
  EXPECT_TRUE(Committed());
  // Leaves an unsaved change in place, so that a commit on resume or on gaining focus would be
  // noticed.
  system->UserData().Settings().SetNotificationEnable(true);
  application->OnApplicationPause(false);
  EXPECT_FALSE(Committed());
  application->OnApplicationFocus(true);
  EXPECT_FALSE(Committed());
}

TEST_F(StorageSystemTest, QuitSavesWhatChanged) {
  system->Application().Version().SetLaunchCount(3);
  application->OnApplicationQuit();
  EXPECT_TRUE(Committed());
  // Reopening makes the check read what reached the disk, not what was held in memory.
  Reopen();
  EXPECT_NE(Engine::Prefs::GetString("Lorvane_Application_Version").find(R"("launchCount":3)"), std::string::npos);
}

TEST_F(StorageSystemTest, AStorageSystemGoneBeforeTheControllerLeavesNoHandler) {
  system.reset();
  // Both a frame longer than the save interval and a pause would normally reach the storage
  // system; neither may call into the destroyed object.
  Frame(2.0f);
  application->OnApplicationPause(true);
  EXPECT_FALSE(Committed());
}

TEST_F(StorageSystemTest, TheProfilePictureCacheLivesUnderTheDataFolder) {
  // The length of 13 is needed because of the zero byte after the signature; the round trip must
  // keep the bytes after it.
  const std::string png("\x89PNG\r\n\x1a\n\0data", 13);
  ASSERT_TRUE(system->SaveProfileAvatarCache(png));
  EXPECT_TRUE(std::filesystem::exists(dir / "files" / "Lorvane" / "User" / "Profile" / "GooglePlayGamesAvatarCache.png"));
  std::string back;
  ASSERT_TRUE(system->TryLoadProfileAvatarCache(back));
  EXPECT_EQ(back, png);
}
