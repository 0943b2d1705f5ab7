// A game that keeps changing and saving its records is killed at arbitrary
// moments; every restart must find each record readable and holding what
// one completed save pass wrote, all records from the same pass.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "frame/application_controller.h"
#include "storage/storage_system.h"
#include "storage_fixture.h"

using GameFramework::Localization::Language;
using Lorvane::Storage::StorageSystem;

namespace {
constexpr int kRounds = 12;
constexpr float kFrameSeconds = 0.35f;  // a timed pass every third frame

// Stamps pass number `n` into every record, growing a few lists so entries
// are large enough for a kill to land inside a write.
void Stamp(StorageSystem& s, int n) {
  auto& u = s.UserData();
  s.Application().Version().SetLaunchCount(n);
  u.Player().SetGemBalance(n);
  u.Player().LevelDatas()[Language::English][Lorvane::GameMode::Normal].unlockLevel = n;
  u.Settings().SetLanguage(static_cast<Language>(n % 19));
  u.Strategy().SetStrategyTime(Engine::DateTime::MinValue().AddSeconds(n));
  u.DailyReward().SetRewardDay(n);
  u.Rate().SetIsRateShown(n % 2 == 1);
  u.Guide().SetGuideComplted({static_cast<Lorvane::Strategy::Guide::GuideType>(n % 11)});
  u.WinningStreak().SetWinningStreakCount(n);
  u.Contrast().SetIsInitialize(n % 2 == 0);
  u.Other().SetAppUpdateRemindCount(n);
  u.DailyChallenge().SetChallengeCount(n);
  auto& queue = u.DailyChallenged().ChallengedQueue()[Language::English];
  queue.push_back(n);
  if (queue.size() > 450) queue.erase(queue.begin());
  u.Leaderboard().SetPreviousWeekRank(n);
  u.Adjust().SetLevelPassProgress(n);
  u.Rating().RatingDatas()[Language::English][n % 300] = n;
  u.Achievement().AchievementLevelInfo().SetCurrent(n);
  u.Profile().SetId("P" + std::to_string(n));
}

// The pass number of each record; -1 where a record does not hold one.
std::vector<int> Stamps(StorageSystem& s) {
  auto& u = s.UserData();
  return {s.Application().Version().LaunchCount(),
          u.Player().GemBalance(),
          u.Player().LevelDatas()[Language::English][Lorvane::GameMode::Normal].unlockLevel,
          static_cast<int>(u.Strategy().StrategyTime().Ticks() / Engine::TimeSpan::TicksPerSecond),
          u.DailyReward().RewardDay(),
          u.WinningStreak().WinningStreakCount(),
          u.Other().AppUpdateRemindCount(),
          u.DailyChallenge().ChallengeCount(),
          u.DailyChallenged().ChallengedQueue()[Language::English].empty()
              ? 0
              : u.DailyChallenged().ChallengedQueue()[Language::English].back(),
          u.Leaderboard().PreviousWeekRank(),
          u.Adjust().LevelPassProgress(),
          u.Achievement().AchievementLevelInfo().Current(),
          u.Profile().Id().empty() ? 0 : std::stoi(u.Profile().Id().substr(1))};
}

[[noreturn]] void RunGame(const std::filesystem::path& db, int reportFd) {
  if (!Engine::Prefs::Open(db).ok()) _exit(10);
  auto& app = Engine::Scene::Current().CreateRoot("App").AddComponent<GameFramework::ApplicationController>();
  StorageSystem storage;
  storage.Initialize();
  int n = storage.UserData().Other().AppUpdateRemindCount();
  auto commits = Engine::Prefs::CommitCount();
  for (int frame = 0; frame < 200000; ++frame) {
    Stamp(storage, ++n);
    Engine::Time::Advance(kFrameSeconds);
    Engine::Scene::Current().Update();
    if (frame % 7 == 6) app.OnApplicationPause(true);
    if (Engine::Prefs::CommitCount() != commits) {
      commits = Engine::Prefs::CommitCount();
      if (write(reportFd, &n, sizeof n) != sizeof n) _exit(11);
    }
  }
  _exit(12);
}
}  // namespace

class CrashSafetyTest : public StorageTest {};

TEST_F(CrashSafetyTest, KilledGamesLeaveOnlyCompletedPasses) {
  Engine::Prefs::Close();
  Engine::Random::Seed(20240305);
  int lastRecovered = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      RunGame(DbFile(), fds[1]);
    }
    close(fds[1]);
    const int reportsBeforeKill = Engine::Random::Range(1, 60);
    int reported = lastRecovered, value = 0, seen = 0;
    while (seen < reportsBeforeKill && read(fds[0], &value, sizeof value) == sizeof value) {
      reported = value;
      ++seen;
    }
    // Land the kill anywhere in the next frames, inside a pass or between
    // passes; this spreads the moment, it measures nothing.
    usleep(static_cast<useconds_t>(Engine::Random::Range(0, 4000)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself with " << WEXITSTATUS(status);
    // Reports already in the pipe were completed passes too.
    while (read(fds[0], &value, sizeof value) == sizeof value) reported = value;
    close(fds[0]);
    ASSERT_EQ(seen, reportsBeforeKill);

    const auto opened = Engine::Prefs::Open(DbFile());
    ASSERT_EQ(opened.status, Engine::Prefs::OpenStatus::Opened) << opened.message;
    {
      GameFramework::LogManager::Clear();
      StorageSystem storage;
      const auto stamps = Stamps(storage);
      for (const auto& [key, text] : Engine::Prefs::Entries()) {
        EXPECT_EQ(key.find(".corrupt"), std::string::npos) << key << " was unreadable";
      }
      const int stored = stamps.front();
      for (std::size_t i = 0; i < stamps.size(); ++i) EXPECT_EQ(stamps[i], stored) << "record " << i;
      // The last reported pass, or one that completed before it could be reported.
      EXPECT_GE(stored, reported);
      EXPECT_LE(stored, reported + 3);
      lastRecovered = stored;
    }
    Engine::Prefs::Close();
  }
  EXPECT_GT(lastRecovered, kRounds);
}
