/*
 * Brings the player's currency, items, purchases and level progress together in one record.
 * Numbers, the flag and the string are replaced through value setters, while the two maps are
 * edited in place through mutable references. The class applies no game rules: it checks no
 * balance and links no fields, so callers keep the amounts consistent.
 */
#pragma once
// The player's wallet and progress: gems, items, remove-ads, and per
// language and mode the level progress and the last mode played.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "frame/const_value.h"
#include "frame/shared_types.h"
#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/storage_data_path.h"
#include "storage/types/level_data.h"

namespace Lorvane::Storage::StorageDatas {

class PlayerData : public GameFramework::Storage::StorageRecord<PlayerData> {
 public:
  // Two levels of lookup, language first and then mode. Using [] for a missing pair creates both
  // the inner map and a default LevelData, which then belong to the record; use find when only
  // reading.
  std::map<GameFramework::Localization::Language, std::map<Lorvane::GameMode, Lorvane::Player::LevelData>>& LevelDatas() { return GetPropertyDirty(levelDatas); }
  void SetLevelDatas(std::map<GameFramework::Localization::Language, std::map<Lorvane::GameMode, Lorvane::Player::LevelData>> value) { SetPropertyDirty(levelDatas, std::move(value)); }
  int GemBalance() const { return gemBalance; }
  // Takes the new total and applies no lower limit. With a balance of 10, a reward of 5 is written
  // as 15; spending 12 would pass -2, so callers compare the price with the balance first.
  void SetGemBalance(int value) { SetProperty(gemBalance, value); }
  int GemCache() const { return gemCache; }
  // Independent of gemBalance: moving gems from one to the other takes a call to each setter.
  void SetGemCache(int value) { SetProperty(gemCache, value); }
  int AddTimeItemCount() const { return addTimeItemCount; }
  void SetAddTimeItemCount(int value) { SetProperty(addTimeItemCount, value); }
  int HintItemCount() const { return hintItemCount; }
  void SetHintItemCount(int value) { SetProperty(hintItemCount, value); }
  int HintAnswerItemCount() const { return hintAnswerItemCount; }
  void SetHintAnswerItemCount(int value) { SetProperty(hintAnswerItemCount, value); }
  bool RemoveAds() const { return removeAds; }
  void SetRemoveAds(bool value) { SetProperty(removeAds, value); }
  // A language that was never played has no entry, and [] would add one with a value-initialised
  // mode.
  std::map<GameFramework::Localization::Language, Lorvane::GameMode>& CurrentModes() { return GetPropertyDirty(currentModes); }
  void SetCurrentModes(std::map<GameFramework::Localization::Language, Lorvane::GameMode> value) { SetPropertyDirty(currentModes, std::move(value)); }
  // Returns a reference into the record, so copy the string if it must survive a later
  // SetOfferwallPlatform or the record itself.
  const std::string& OfferwallPlatform() const { return offerwallPlatform; }
  void SetOfferwallPlatform(const std::string& value) { SetProperty(offerwallPlatform, value); }

  // The stored members, in stored order.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("levelDatas", s.levelDatas);
    field("gemBalance", s.gemBalance);
    field("gemCache", s.gemCache);
    field("addTimeItemCount", s.addTimeItemCount);
    field("hintItemCount", s.hintItemCount);
    field("hintAnswerItemCount", s.hintAnswerItemCount);
    field("removeAds", s.removeAds);
    field("currentModes", s.currentModes);
    field("offerwallPlatform", s.offerwallPlatform);
  }

  class Container : public GameFramework::Storage::StorageDataContainerOf<PlayerData> {
   public:
    using StorageDataContainerOf::StorageDataContainerOf;
    const GameFramework::Storage::PathArray& StoragePaths() const override { return StorageDataPath::UserPlayerDataPath(); }

   protected:
    std::unique_ptr<PlayerData> GetDefaultData() override { return std::make_unique<PlayerData>(); }
  };

 private:
  std::map<GameFramework::Localization::Language, std::map<Lorvane::GameMode, Lorvane::Player::LevelData>> levelDatas{};
  // A default record starts with the configured gem count, while gemCache starts at 0.
  int gemBalance = ConstValue::defaultGemCount;
  int gemCache = 0;
  // The three item counts share one constant, so changing it alters the starting stock of all of
  // them.
  int addTimeItemCount = ConstValue::defaultGameItemCount;
  int hintItemCount = ConstValue::defaultGameItemCount;
  int hintAnswerItemCount = ConstValue::defaultGameItemCount;
  bool removeAds = false;
  std::map<GameFramework::Localization::Language, Lorvane::GameMode> currentModes{};
  std::string offerwallPlatform{};
};

}  // namespace Lorvane::Storage::StorageDatas
