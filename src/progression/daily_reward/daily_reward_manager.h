#pragma once
// The seven-step login reward. Once per local day, the first time the home
// screen shows after the player's first game, the next step of the
// configured ladder becomes collectable; it is taken plain or tripled by a
// rewarded video. The ladder moves one step per pop-up day, skipped days
// neither reset nor skip it, and it starts again after its last step.
//
// Gems reach the player only through the gem cache: a step's gems go into
// the cache when it becomes collectable, so an app that ends with the pop-up
// open still pays them at the next start. Collecting such a step later only
// marks it collected; a step made collectable in this run hands its gems back
// to the caller, who flies them (and the spawner credits each on arrival).
#include <functional>
#include <map>
#include <set>

#include "content/configure/daily_reward_configure.h"
#include "content/configure/daily_reward_info.h"
#include "frame/event_list.h"
#include "frame/shared_types.h"
#include "progression/strategy/strategy_manager.h"
#include "storage/storage_datas/daily_reward_data.h"

namespace Lorvane::Strategy::DailyReward {

class DailyRewardManager {
 public:
  using DailyRewardInfo = Configure::Configures::DailyRewardInfo;
  using DailyRewardConfigure = Configure::Configures::DailyRewardConfigure;
  using CollectState = Storage::StorageDatas::DailyRewardData::CollectState;
  using TimeChangedData = StrategyManager::TimeChangedData;
  using TimeChangedEvent = GameFramework::Event<const TimeChangedData&>;

  struct Links {
    std::function<Storage::StorageDatas::DailyRewardData*()> dailyRewardData;
    // The configured ladder; unset: the game configuration's.
    std::function<const DailyRewardConfigure*()> configure;
    // The player's gem cache; unset: the player manager's.
    std::function<int()> gemCache;
    std::function<void(int)> setGemCache;
    // One login for the achievements (set by the owner of both features).
    std::function<void()> addLogin;
    std::function<void(UI::View::ViewType)> openView;
    std::function<TimeChangedEvent*()> timeChanged;
  };
  Links links;

  // Builds the step map (the first configured step of each button wins) and
  // follows the feature clock.
  void Initialize();
  void TimeChangedHandler(const TimeChangedData& data);

  // The game screen was shown: from now on the pop-up may come.
  void Enable();
  bool CheckDailyReward();
  // Makes today's step collectable, counts the login and opens the pop-up.
  void ShowDailyReward();
  void UpdateRewardData();

  CollectState GetCollectState(int day);
  // Marks the step collected and returns the gems the caller must fly (0
  // when it was already collected, or when its gems were paid at a start).
  int CollectReward(const DailyRewardInfo& info);
  // True while the step's gems are still to be flown by this run.
  bool IsPaidOnCollect(int day) const { return payableSteps.contains(day); }
  bool TryGetDailyReawrdInfo(DailyRewardType type, DailyRewardInfo& info) const;

  bool IsCanShowPopup();
  void SetIsCanShowPopup(bool value);
  Storage::StorageDatas::DailyRewardData* DailyRewardData();

 private:
  const DailyRewardConfigure* Configure() const;
  int GemCache() const;
  void SetGemCache(int value);
  // The step after which the ladder starts again; a missing or zero setting
  // falls back to the last configured step.
  int ResetDay() const;

  std::map<DailyRewardType, DailyRewardInfo> rewardInfos;
  // Steps made collectable in this run whose gems are still in the cache.
  std::set<int> payableSteps;
  Engine::Connection timeConnection;
};

}  // namespace Lorvane::Strategy::DailyReward
