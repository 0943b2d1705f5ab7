#pragma once
// Settings of the progression features (stored under the empty key "").
#include "content/configure/daily_reward_configure.h"

namespace Lorvane::Configure::Configures {

class StrategyConfigure {
 public:
  StrategyConfigure() = default;
  explicit StrategyConfigure(DailyRewardConfigure dailyReward) : dailyReward(std::move(dailyReward)) {}
  const DailyRewardConfigure& DailyReward() const { return dailyReward; }
  bool operator==(const StrategyConfigure&) const = default;

 private:
  DailyRewardConfigure dailyReward;
};

}  // namespace Lorvane::Configure::Configures
