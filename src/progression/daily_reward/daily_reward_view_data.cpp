/*
 * Turns the manager's state into plain display data. Build looks up the step and collect state of
 * each button type, BuildButton derives texts and flags from them, and SplitGems shares a gem
 * total among icons.
 */
#include "progression/daily_reward/daily_reward_view_data.h"

namespace Lorvane::Strategy::DailyReward {

DailyRewardViewData::Button DailyRewardViewData::BuildButton(DailyRewardType type, bool configured,
                                                             const DailyRewardManager::DailyRewardInfo& info,
                                                             CollectState state) {
  Button button;
  button.type = type;
  button.configured = configured;
  button.day = info.Day();
  button.gemCount = info.GemCount();
  button.dayInsert = "<color=\"#e6f944\">" + std::to_string(info.Day()) + "</color>";
  button.valueText = "\u00d7" + std::to_string(info.GemCount());
  button.state = state;
  button.tappable = state == CollectState::CanCollect;
  button.highlight = state == CollectState::CanCollect;
  button.iconAndValue = state != CollectState::Collected;
  button.collectedMark = state == CollectState::Collected;
  return button;
}

DailyRewardViewData DailyRewardViewData::Build(DailyRewardManager& manager) {
  DailyRewardViewData view;
  view.rewardCaptionInsert = "3\u00d7";
  for (int t = 0; t < 7; ++t) {
    const auto type = static_cast<DailyRewardType>(t);
    DailyRewardManager::DailyRewardInfo info;
    const bool configured = manager.TryGetDailyReawrdInfo(type, info);
    // Without a step, info is only a default object, so its day must not be looked up in the
    // collect map.
    const CollectState state = configured ? manager.GetCollectState(info.Day()) : CollectState::CanNotCollect;
    view.buttons.push_back(BuildButton(type, configured, info, state));
    // The first match fixes both target and caption. A step of 20 gems shows "+60": its own 20 and
    // a VideoBonus of 40.
    if (state == CollectState::CanCollect && !view.collectable) {
      view.collectable = type;
      view.videoCaption = "+" + std::to_string(3 * info.GemCount());
    }
  }
  return view;
}

std::vector<int> DailyRewardViewData::SplitGems(int total, int count) {
  // Guards the division below and the call to back(), which needs at least one element.
  if (count <= 0) return {};
  // 25 gems over 10 icons give nine icons of 2 and a last one of 7.
  std::vector<int> gems(static_cast<std::size_t>(count), total / count);
  gems.back() += total % count;
  return gems;
}

}  // namespace Lorvane::Strategy::DailyReward
