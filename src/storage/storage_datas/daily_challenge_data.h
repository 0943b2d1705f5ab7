/*
 * Holds the progress of the daily challenge as one record, in which the plain fields are read by
 * value and the month and the current challenge are handed out by mutable reference for editing in
 * place.
 */
#pragma once
// The daily challenge: how many question sets were drawn, this month's
// calendar, and the challenge being played (none between challenges).
#include <memory>
#include <optional>
#include <utility>

#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"
#include "storage/types/challenge_info.h"
#include "storage/types/month_info.h"

namespace Lorvane::Storage::StorageDatas {

class DailyChallengeData : public GameFramework::Storage::StorageRecord<DailyChallengeData> {
 public:
  bool IsInitialize() const { return isInitialize; }
  void SetIsInitialize(bool value) { SetProperty(isInitialize, value); }
  // Passed to storage under the name challengeDay, so a search for the member name does not find
  // the stored one.
  int ChallengeCount() const { return challengeCount; }
  void SetChallengeCount(int value) { SetProperty(challengeCount, value); }
  // Not const, because the caller gets the member itself and may change it without a setter. Edits
  // made later through a kept reference involve no further GetPropertyDirty call, so fetch it
  // again for each change.
  Lorvane::Strategy::DailyChallenge::MonthInfo& MonthInfo() { return GetPropertyDirty(monthInfo); }
  void SetMonthInfo(Lorvane::Strategy::DailyChallenge::MonthInfo value) { SetPropertyDirty(monthInfo, std::move(value)); }
  // Test the optional before dereferencing it, since reading the value of an empty one is
  // undefined. Passing std::nullopt to the setter ends the current challenge.
  std::optional<Lorvane::Strategy::DailyChallenge::ChallengeInfo>& ChallengeInfo() { return GetPropertyDirty(challengeInfo); }
  void SetChallengeInfo(std::optional<Lorvane::Strategy::DailyChallenge::ChallengeInfo> value) { SetPropertyDirty(challengeInfo, std::move(value)); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("isInitialize", s.isInitialize);
    field("challengeDay", s.challengeCount);
    field("monthInfo", s.monthInfo);
    field("challengeInfo", s.challengeInfo);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<DailyChallengeData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::DailyChallengePath(); }

   protected:
    std::unique_ptr<DailyChallengeData> GetDefaultData() override { return std::make_unique<DailyChallengeData>(); }
  };

 private:
  bool isInitialize = false;
  int challengeCount = 0;
  Lorvane::Strategy::DailyChallenge::MonthInfo monthInfo{};
  // Empty by default, unlike monthInfo, which always holds an object.
  std::optional<Lorvane::Strategy::DailyChallenge::ChallengeInfo> challengeInfo{};
};

}  // namespace Lorvane::Storage::StorageDatas
