/*
 * Runs the login reward ladder on the stored record. A day change raises the pop-up flag, and
 * CheckDailyReward wants that flag together with the enabled one. ShowDailyReward then moves the
 * ladder on, puts the step's gems into the gem cache and opens the view; CollectReward later takes
 * them out again for the caller. Initialize has to run first, since it fills the button lookup and
 * connects the clock. A link that is set replaces the user record or registry as the source.
 */
#include "progression/daily_reward/daily_reward_manager.h"

#include <algorithm>

#include "content/configure/configure_manager.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/player_manager.h"
#include "gameplay/user_records.h"
#include "storage/storage_datas/user_data_container.h"

namespace Lorvane::Strategy::DailyReward {

using GameFramework::LogManager;

// ---- links resolved with their defaults ----

Storage::StorageDatas::DailyRewardData* DailyRewardManager::DailyRewardData() {
  if (links.dailyRewardData) return links.dailyRewardData();
  auto* user = Lorvane::Game::UserRecords::UserData();
  return user ? &user->DailyReward() : nullptr;
}

const DailyRewardManager::DailyRewardConfigure* DailyRewardManager::Configure() const {
  if (links.configure) return links.configure();
  auto* registry = SystemManager::Current();
  if (!registry || !registry->configureManager || !registry->configureManager->Config()) return nullptr;
  return &registry->configureManager->Config()->Strategy().DailyReward();
}

int DailyRewardManager::GemCache() const {
  if (links.gemCache) return links.gemCache();
  auto* registry = SystemManager::Current();
  return registry && registry->playerManager ? registry->playerManager->GemCache() : 0;
}

void DailyRewardManager::SetGemCache(int value) {
  if (links.setGemCache) {
    links.setGemCache(value);
  } else if (auto* registry = SystemManager::Current(); registry && registry->playerManager) {
    registry->playerManager->SetGemCache(value);
  }
}

int DailyRewardManager::ResetDay() const {
  const auto* configure = Configure();
  if (!configure) return 0;
  if (configure->ResetDay() > 0) return configure->ResetDay();
  // Without a positive setting the highest configured day ends the ladder, whatever the order of
  // the list: days 1, 7, 3 give 7.
  int last = 0;
  for (const auto& info : configure->DailyRewardInfos()) last = std::max(last, info.Day());
  return last;
}

// ---- lifecycle ----

void DailyRewardManager::Initialize() {
  rewardInfos.clear();
  // emplace leaves an existing key alone, which is how the first of two steps with one type wins.
  if (const auto* configure = Configure())
    for (const auto& info : configure->DailyRewardInfos()) rewardInfos.emplace(info.Type(), info);
  TimeChangedEvent* event = nullptr;
  if (links.timeChanged) {
    event = links.timeChanged();
  } else if (auto* registry = SystemManager::Current(); registry && registry->strategyManager) {
    event = &registry->strategyManager->OnTimeChanged();
  }
  // The callback captures this, so the manager must stay at its address while the connection is
  // live.
  if (event) timeConnection = event->Connect([this](const TimeChangedData& d) { TimeChangedHandler(d); });
}

void DailyRewardManager::TimeChangedHandler(const TimeChangedData& data) {
  // The flag is only raised here, not counted: three day changes before the next pop-up still move
  // the ladder by one step.
  if (data.isDayChanged) SetIsCanShowPopup(true);
}

// ---- the pop-up ----

void DailyRewardManager::Enable() {
  if (auto* data = DailyRewardData()) data->SetIsEnable(true);
}

// Only reads the record, so asking does not use up the day's pop-up; UpdateRewardData does that.
bool DailyRewardManager::CheckDailyReward() {
  auto* data = DailyRewardData();
  return data && data->IsCanShowPopup() && data->IsEnable();
}

void DailyRewardManager::ShowDailyReward() {
  // The record moves before the view opens, so data built for the view already finds the new step
  // collectable.
  UpdateRewardData();
  if (links.addLogin) links.addLogin();
  if (links.openView)
    links.openView(UI::View::ViewType::DailyReward);
  else
    Lorvane::Game::GameplayLinks::Current().ChangeView(UI::View::ViewType::DailyReward);
}

void DailyRewardManager::UpdateRewardData() {
  auto* data = DailyRewardData();
  if (!data) return;
  // At or past the last step (a configuration may have shortened the
  // ladder since the record was written) the next day starts over.
  const int resetDay = ResetDay();
  // With a reset day of 7, a record at 7 drops to 0 here and becomes 1 below with an empty map,
  // while a record at 6 simply becomes 7.
  if (data->RewardDay() >= resetDay) {
    data->SetRewardDay(0);
    data->SetCollectMap({});
  }
  data->SetRewardDay(data->RewardDay() + 1);
  // Today's pop-up is spent whether or not a step exists for the day, so a
  // gap in the configuration cannot open it again on every home visit.
  data->SetIsCanShowPopup(false);

  const auto* configure = Configure();
  if (!configure) return;
  const auto& infos = configure->DailyRewardInfos();
  // Steps are matched by their day, not by their place in the list, so the configuration may hold
  // them in any order.
  auto step = std::find_if(infos.begin(), infos.end(), [&](const auto& i) { return i.Day() == data->RewardDay(); });
  if (step == infos.end()) {
    LogManager::LogError("Daily reward step " + std::to_string(data->RewardDay()) + " missing.");
    return;
  }
  data->CollectMap()[data->RewardDay()] = CollectState::CanCollect;
  SetGemCache(GemCache() + step->GemCount());
  // This mark lives in memory only. It tells CollectReward that the gems were cached in this run
  // and may still be taken out.
  payableSteps.insert(data->RewardDay());
}

DailyRewardManager::CollectState DailyRewardManager::GetCollectState(int day) {
  auto* data = DailyRewardData();
  if (!data) return CollectState::CanNotCollect;
  const auto& map = data->CollectMap();
  auto it = map.find(day);
  // A day without an entry reads as not collectable, which covers the steps not reached yet and
  // those cleared when the ladder restarts.
  return it == map.end() ? CollectState::CanNotCollect : it->second;
}

int DailyRewardManager::CollectReward(const DailyRewardInfo& info) {
  auto* data = DailyRewardData();
  if (!data) return 0;
  auto& map = data->CollectMap();
  auto it = map.find(info.Day());
  // A second tap on the same step stops here, so its gems are handed out once at most.
  if (it == map.end() || it->second != CollectState::CanCollect) return 0;
  it->second = CollectState::Collected;
  // erase tests and clears the mark in one go. A step left collectable by an earlier run has no
  // mark, so it turns collected but returns 0.
  if (payableSteps.erase(info.Day()) == 0) return 0;
  // The gems leave the cache here and go back into it, one icon at a time,
  // through the spawner's flight.
  SetGemCache(std::max(0, GemCache() - info.GemCount()));
  return info.GemCount();
}

bool DailyRewardManager::TryGetDailyReawrdInfo(DailyRewardType type, DailyRewardInfo& info) const {
  auto it = rewardInfos.find(type);
  if (it == rewardInfos.end()) {
    // A miss resets the output, so a caller reusing one variable does not keep the previous
    // button's step.
    info = DailyRewardInfo{};
    return false;
  }
  info = it->second;
  return true;
}

bool DailyRewardManager::IsCanShowPopup() {
  auto* data = DailyRewardData();
  return data && data->IsCanShowPopup();
}

void DailyRewardManager::SetIsCanShowPopup(bool value) {
  if (auto* data = DailyRewardData()) data->SetIsCanShowPopup(value);
}

}  // namespace Lorvane::Strategy::DailyReward
