#pragma once
// Ten achievements count what the player does; each climbs a ladder of
// tiers whose reward is claimed on the achievement screen. Every claim is
// worth ten points towards the player's achievement level.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/event_list.h"
#include "frame/shared_types.h"
#include "storage/types/achievement_info.h"
#include "storage/types/achievement_level_info.h"
#include "storage/types/gift_type.h"

namespace Lorvane::Storage::StorageDatas {
class AchievementData;
}

namespace Lorvane::Strategy::Achievement {

class AchievementManager {
 public:
  using Language = GameFramework::Localization::Language;

  static constexpr int achievementPointValue = 10;

  struct Links {
    // The record; unset: the registry's.
    std::function<Storage::StorageDatas::AchievementData*()> achievementData;
  };
  Links links;

  GameFramework::Event<AchievementType>& OnAchievementUpdate() { return onAchievementUpdate; }

  // The first start sets the level; every start adds the infos of types not
  // yet in the record. Also sets the gameplay counting links.
  void Initialize();
  // Points the gameplay layer's achievement links at this manager.
  void BindGameplayLinks();

  // ---- counting sources ----
  void AddPassLevelNormal();
  // Counts PassLevelRiddles.
  void AddPassLevelTrivia();
  void AddLogin();
  void AddUseEraseProps();
  void AddUseTimeProps();
  // Only gains count; spending is ignored.
  void AddGem(int count);
  void AddAvatar();
  void AddAvatarFrame();
  // The best value so far counts: a shorter streak never lowers it.
  void UpdateWinningStreak(int count);
  // Counts 999 - rank, so a better rank is a higher value.
  void UpdateLeaderboard(int rank);

  // ---- claiming and the level ----
  // Claims the completed tier of `type`: opens the next tier (count carried
  // over), adds ten points. `claimed` receives the tier's reward for the
  // caller to pay. False when there is nothing to claim.
  bool TryComplete(AchievementType type, std::map<GiftType, int>* claimed = nullptr);
  // Moves to the next level (or Immortal star) once the points fill this one.
  bool TryLevelUp();
  // Some tier is completed and not yet claimed.
  bool CanCollect();
  AchievementLevelInfo& GetAchievementLevelInfo();
  // Every info in type order; outside English the riddle achievement shows
  // only once it was counted.
  std::vector<AchievementInfo*> GetAchievementInfos(Language language);
  AchievementInfo* TryGetInfo(AchievementType type);
  static std::string GetLevelNameKey(AchievementLevelType type);
  static std::string GetMessageKey(AchievementType type);
  static bool IsEnableAchievementLanguage(Language) { return true; }

  // ---- the rules of one info and of the level ----
  static void AddValue(AchievementInfo& info, int value);
  // Clamped to the ladder's last target.
  static void SetCurrentValue(AchievementInfo& info, int value);
  static void ToMaxValue(AchievementInfo& info, int value);
  static void AddPoint(AchievementLevelInfo& level, int value);

 private:
  Storage::StorageDatas::AchievementData* Data();
  // Counts through `count` on the type's info, remembers the type as started
  // and announces it. A type missing from the record is skipped.
  void Count(AchievementType type, const std::function<void(AchievementInfo&)>& count);

  GameFramework::Event<AchievementType> onAchievementUpdate;
  AchievementLevelInfo fallbackLevel;
};

}  // namespace Lorvane::Strategy::Achievement
