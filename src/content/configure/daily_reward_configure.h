#pragma once
// The daily reward ladder and the step after which it starts again.
#include <vector>

#include "content/configure/daily_reward_info.h"

namespace Lorvane::Configure::Configures {

class DailyRewardConfigure {
 public:
  DailyRewardConfigure() = default;
  DailyRewardConfigure(int resetDay, std::vector<DailyRewardInfo> infos)
      : resetDay(resetDay), dailyRewardInfos(std::move(infos)) {}
  int ResetDay() const { return resetDay; }
  const std::vector<DailyRewardInfo>& DailyRewardInfos() const { return dailyRewardInfos; }
  bool operator==(const DailyRewardConfigure&) const = default;

 private:
  int resetDay = 0;
  std::vector<DailyRewardInfo> dailyRewardInfos;
};

}  // namespace Lorvane::Configure::Configures
