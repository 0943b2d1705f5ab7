#pragma once
// What the achievement screen shows, worked out from the manager so the view
// only lays it out and animates: the items in their order with texts, fill
// and button, the level header, and where a newly opened tier is inserted.
#include <map>
#include <string>
#include <vector>

#include "frame/shared_types.h"
#include "progression/achievement/achievement_manager.h"

namespace Lorvane::Strategy::Achievement {

class AchievementViewData {
 public:
  // Claim while a completed tier waits; done once completed; unfinished before.
  enum class ItemButton { Claim, Done, Unfinished };

  struct Item {
    AchievementType type = AchievementType::PassLevelNormal;
    std::string name;         // "AchievementItem {type}"
    std::string messageKey;   // with the insert {count}
    int messageCount = 0;     // target, or the rank to reach for the leaderboard
    GiftType rewardType = GiftType::Gem;
    int rewardAmount = 0;
    float fill = 0;
    std::string progressText;
    ItemButton button = ItemButton::Unfinished;
    float order = 0;          // -1 collected, else progress
  };
  struct Header {
    std::string levelNameKey;
    AchievementLevelType type = AchievementLevelType::Beginner;
    int star = 0;
    std::string starText;     // "×{star + 1}"
    float fill = 0;
    std::string progressText;
  };

  static Item BuildItem(const AchievementInfo& info);
  // The screen's list: claimable first, finished ladders last.
  static std::vector<Item> BuildItems(AchievementManager& manager, GameFramework::Localization::Language language);
  static Header BuildHeader(const AchievementLevelInfo& level, float barOffset);
  static float OrderValue(const AchievementInfo& info);
  // The bar keeps `offset` clear at both ends.
  static float BarFill(float progress, float offset) { return offset + progress * (1 - 2 * offset); }
  // After the last item whose order value is at least `order`.
  static int InsertIndex(const std::vector<Item>& items, float order);
};

}  // namespace Lorvane::Strategy::Achievement
