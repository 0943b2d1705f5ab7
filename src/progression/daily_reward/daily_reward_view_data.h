#pragma once
// What the daily reward pop-up shows, worked out from the manager so the
// view only lays it out: each of the seven buttons with its step, texts and
// look, the captions, and which step the close button and the video collect.
#include <optional>
#include <string>
#include <vector>

#include "progression/daily_reward/daily_reward_manager.h"

namespace Lorvane::Strategy::DailyReward {

class DailyRewardViewData {
 public:
  using CollectState = DailyRewardManager::CollectState;

  struct Button {
    DailyRewardType type = DailyRewardType::Day1;
    bool configured = false;   // a step exists for this button
    int day = 0;
    int gemCount = 0;
    std::string dayInsert;     // "<color=\"#e6f944\">{day}</color>"
    std::string valueText;     // "×" and the gems
    CollectState state = CollectState::CanNotCollect;
    bool tappable = false;
    bool highlight = false;
    bool iconAndValue = true;
    bool collectedMark = false;
  };

  std::vector<Button> buttons;                 // Day1 ... Day7
  std::optional<DailyRewardType> collectable;  // first collectable, in button order
  std::string rewardCaptionInsert;             // "3" and "×"
  std::string videoCaption;                    // "+" and 3 × the step's gems; empty without a step

  // Texts are given in left-to-right order; the view joins them in the
  // language's reading order.
  static DailyRewardViewData Build(DailyRewardManager& manager);
  static Button BuildButton(DailyRewardType type, bool configured, const DailyRewardManager::DailyRewardInfo& info,
                            CollectState state);
  // Gems worth (2 × step) / 10 each, ten of them, from the video button; the
  // remainder rides on the last icon so no gem is lost.
  static int VideoBonus(int gemCount) { return 2 * gemCount; }
  static std::vector<int> SplitGems(int total, int count);
};

}  // namespace Lorvane::Strategy::DailyReward
