#pragma once
// One step of the daily reward ladder.
#include "content/configure/daily_reward_type.h"

namespace Lorvane::Configure::Configures {

class DailyRewardInfo {
 public:
  using DailyRewardType = Strategy::DailyReward::DailyRewardType;

  DailyRewardInfo() = default;
  DailyRewardInfo(DailyRewardType type, int day, int gemCount) : type(type), day(day), gemCount(gemCount) {}
  // The button that shows the step.
  DailyRewardType Type() const { return type; }
  // Step number, from 1.
  int Day() const { return day; }
  int GemCount() const { return gemCount; }
  bool operator==(const DailyRewardInfo&) const = default;

 private:
  DailyRewardType type = DailyRewardType::Day1;
  int day = 0;
  int gemCount = 0;
};

}  // namespace Lorvane::Configure::Configures
