/*
 * Combines short-lived daily counters with weekly state in one record, so all of it is saved
 * together. The counter maps and the simulated boards are edited in place through mutable
 * references, while the rank and the sign-in flag go through value setters. Nothing here knows the
 * date, so callers decide when a counter starts again.
 */
#pragma once
// The weekly leaderboard: today's counters per language, the compact
// simulated boards, the rank owed a reward, and automatic sign-in.
#include <map>
#include <memory>
#include <utility>

#include "frame/shared_types.h"
#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"
#include "storage/types/fake_score_save_data.h"

namespace Lorvane::Storage::StorageDatas {

class LeaderboardData : public GameFramework::Storage::StorageRecord<LeaderboardData> {
 public:
  // Counting needs no set-up for a new language: ++TodayWinningStreakCount()[language] first
  // inserts 0 and then makes it 1. A mere lookup with [] inserts that 0 too, so use find to read
  // without adding an entry.
  std::map<GameFramework::Localization::Language, int>& TodayWinningStreakCount() { return GetPropertyDirty(todayWinningStreakCount); }
  void SetTodayWinningStreakCount(std::map<GameFramework::Localization::Language, int> value) { SetPropertyDirty(todayWinningStreakCount, std::move(value)); }
  std::map<GameFramework::Localization::Language, int>& TodayLevelPassedCount() { return GetPropertyDirty(todayLevelPassedCount); }
  // Passing an empty map clears the count of every language in one step.
  void SetTodayLevelPassedCount(std::map<GameFramework::Localization::Language, int> value) { SetPropertyDirty(todayLevelPassedCount, std::move(value)); }
  Lorvane::Leaderboard::FakeScoreSaveData& FakeScoreSaveData() { return GetPropertyDirty(fakeScoreSaveData); }
  void SetFakeScoreSaveData(Lorvane::Leaderboard::FakeScoreSaveData value) { SetPropertyDirty(fakeScoreSaveData, std::move(value)); }
  // Reads 0 until a rank is set, so 0 cannot also stand for a real rank.
  int PreviousWeekRank() const { return previousWeekRank; }
  void SetPreviousWeekRank(int value) { SetProperty(previousWeekRank, value); }
  bool AutoAuthenticate() const { return autoAuthenticate; }
  void SetAutoAuthenticate(bool value) { SetProperty(autoAuthenticate, value); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("todayWinningStreakCount", s.todayWinningStreakCount);
    field("todayLevelPassedCount", s.todayLevelPassedCount);
    field("fakeScoreSaveData", s.fakeScoreSaveData);
    field("previousWeekRank", s.previousWeekRank);
    field("autoAuthenticate", s.autoAuthenticate);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<LeaderboardData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::LeaderboardPath(); }

   protected:
    std::unique_ptr<LeaderboardData> GetDefaultData() override { return std::make_unique<LeaderboardData>(); }
  };

 private:
  std::map<GameFramework::Localization::Language, int> todayWinningStreakCount{};
  std::map<GameFramework::Localization::Language, int> todayLevelPassedCount{};
  Lorvane::Leaderboard::FakeScoreSaveData fakeScoreSaveData{};
  int previousWeekRank = 0;
  // Off by default, so automatic sign-in needs an explicit SetAutoAuthenticate(true).
  bool autoAuthenticate = false;
};

}  // namespace Lorvane::Storage::StorageDatas
