/*
 * Owns one container per player record and hands out the records through reference-returning
 * accessors. Callers read or change a record through its accessor, and the inherited save call is
 * expected to reach OnSaveData, which visits the containers by index. Three lists have to agree
 * for this to work: the members, the constructor's initialisers and the table inside
 * RecordContainer.
 */
#pragma once
// Root of the player's records. Each property loads its record on first read
// (creating and writing the defaults when nothing is stored); a save pass
// writes the changed ones in the order declared here.
#include "storage/framework/storage_data_container.h"
#include "storage/storage_datas/achievement_data.h"
#include "storage/storage_datas/adjust_data.h"
#include "storage/storage_datas/contrast_data.h"
#include "storage/storage_datas/daily_challenge_data.h"
#include "storage/storage_datas/daily_challenged_data.h"
#include "storage/storage_datas/daily_reward_data.h"
#include "storage/storage_datas/guide_data.h"
#include "storage/storage_datas/leaderboard_data.h"
#include "storage/storage_datas/other_data.h"
#include "storage/storage_datas/player_data.h"
#include "storage/storage_datas/profile_data.h"
#include "storage/storage_datas/rate_data.h"
#include "storage/storage_datas/rating_data.h"
#include "storage/storage_datas/settings_data.h"
#include "storage/storage_datas/strategy_data.h"
#include "storage/storage_datas/winning_streak_data.h"

namespace Lorvane::Storage::StorageDatas {

class UserDataContainer : public GameFramework::Storage::StorageDataContainer {
 public:
  UserDataContainer();

  // This accessor and those below are not const, because asking for a record may have to load or
  // create it. The reference points to data held by the container, so it should not be kept beyond
  // the life of this object.
  PlayerData& Player() { return player.Data(); }
  SettingsData& Settings() { return settings.Data(); }
  StrategyData& Strategy() { return strategy.Data(); }
  DailyRewardData& DailyReward() { return dailyReward.Data(); }
  RateData& Rate() { return rate.Data(); }
  GuideData& Guide() { return guide.Data(); }
  WinningStreakData& WinningStreak() { return winningStreak.Data(); }
  ContrastData& Contrast() { return contrast.Data(); }
  OtherData& Other() { return other.Data(); }
  DailyChallengeData& DailyChallenge() { return dailyChallenge.Data(); }
  DailyChallengedData& DailyChallenged() { return dailyChallenged.Data(); }
  LeaderboardData& Leaderboard() { return leaderboard.Data(); }
  AdjustData& Adjust() { return adjust.Data(); }
  RatingData& Rating() { return rating.Data(); }
  AchievementData& Achievement() { return achievement.Data(); }
  ProfileData& Profile() { return profile.Data(); }

  // The record containers in save order (tests, tools).
  static constexpr int kRecordCount = 16;
  // Index 0 is the player record and index 15 the profile record; an index outside that range
  // gives null. The pointer refers to a member of this object, so the caller must not delete it.
  GameFramework::Storage::StorageDataContainer* RecordContainer(int index);

 protected:
  void OnSaveData() override;

 private:
  // Adding a record takes a member here, an initialiser that passes the parent, an entry in the
  // RecordContainer table and a higher kRecordCount. Raising the count without adding the entry
  // leaves a null slot at the end of the table, which OnSaveData would dereference; adding the
  // entry without raising the count does not compile.
  PlayerData::Container player;
  SettingsData::Container settings;
  StrategyData::Container strategy;
  DailyRewardData::Container dailyReward;
  RateData::Container rate;
  GuideData::Container guide;
  WinningStreakData::Container winningStreak;
  ContrastData::Container contrast;
  OtherData::Container other;
  DailyChallengeData::Container dailyChallenge;
  DailyChallengedData::Container dailyChallenged;
  LeaderboardData::Container leaderboard;
  AdjustData::Container adjust;
  RatingData::Container rating;
  AchievementData::Container achievement;
  ProfileData::Container profile;
};

}  // namespace Lorvane::Storage::StorageDatas
