/*
 * Turns achievement and level records into plain values for display: text keys, bar fills, button
 * states and a sort order. BuildItems takes the infos the manager lists for a language, converts
 * each with BuildItem and sorts them by falling order. InsertIndex finds a place by that same
 * order, so it expects a list sorted this way. The records are only read.
 */
#include "progression/achievement/achievement_view_data.h"

#include <algorithm>

namespace Lorvane::Strategy::Achievement {

float AchievementViewData::OrderValue(const AchievementInfo& info) {
  // The -1 puts collected infos below those with a progress of 0 or more.
  return info.IsCollected() ? -1.0f : info.Progress();
}

AchievementViewData::Item AchievementViewData::BuildItem(const AchievementInfo& info) {
  Item item;
  item.type = info.Type();
  item.name = "AchievementItem " + std::string(ToString(info.Type()));
  item.messageKey = AchievementManager::GetMessageKey(info.Type());
  const bool leaderboard = info.Type() == AchievementType::Leaderboard;
  // Leaderboard values are stored as 999 minus the rank, so target 199 is shown as 800.
  item.messageCount = leaderboard ? 999 - info.Target() : info.Target();
  // Only the first entry of the reward map is shown; the ladders in AchievementConfig give one
  // entry each.
  if (!info.Reward().empty()) {
    item.rewardType = info.Reward().begin()->first;
    item.rewardAmount = info.Reward().begin()->second;
  }
  item.fill = std::min(info.Progress(), 1.0f);
  // Shows the rank reached, then the rank needed: a count of 899 with target 949 reads "100(50)".
  item.progressText = leaderboard ? std::to_string(999 - info.Current()) + "(" + std::to_string(999 - info.Target()) + ")"
                                  : info.ProgressText();
  // Completed but unclaimed is tested first, so Done is left for a completed tier already
  // collected.
  item.button = info.IsCompleted() && !info.IsCollected() ? ItemButton::Claim
                : info.IsCompleted()                      ? ItemButton::Done
                                                          : ItemButton::Unfinished;
  item.order = OrderValue(info);
  return item;
}

std::vector<AchievementViewData::Item> AchievementViewData::BuildItems(
    AchievementManager& manager, GameFramework::Localization::Language language) {
  std::vector<Item> items;
  for (const AchievementInfo* info : manager.GetAchievementInfos(language)) items.push_back(BuildItem(*info));
  // The stable sort keeps the manager's order among items of equal order.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order > b.order; });
  return items;
}

AchievementViewData::Header AchievementViewData::BuildHeader(const AchievementLevelInfo& level, float barOffset) {
  Header header;
  header.levelNameKey = AchievementManager::GetLevelNameKey(level.Type());
  header.type = level.Type();
  header.star = level.Star();
  // Stars count from 0, so a level without extra stars shows as one.
  header.starText = "\u00d7" + std::to_string(level.Star() + 1);
  header.fill = BarFill(level.Progress(), barOffset);
  header.progressText = level.ProgressText();
  return header;
}

int AchievementViewData::InsertIndex(const std::vector<Item>& items, float order) {
  int index = 0;
  // Returns the place after the last item of equal or higher order: for 0.8, 0.5, 0.5, -1 and
  // order 0.5 that is 3. An empty list gives 0.
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (items[i].order >= order) index = i + 1;
  return index;
}

}  // namespace Lorvane::Strategy::Achievement
