#pragma once
// The single owner of the player's wallet and progress: gems, the gem cache
// of rewards still flying to the counter, the three game items, the
// remove-ads flag and, per language and mode, the unlocked, selected and
// failed levels. Every change is written through to the player record and
// announced, so each screen showing a balance or a level stays current.
#include <memory>
#include <string>

#include "engine/routine.h"
#include "frame/event_list.h"
#include "frame/shared_types.h"
#include "storage/types/level_data.h"

namespace Lorvane::Storage::StorageDatas {
class PlayerData;
}
namespace Lorvane::Platform::Attribution {
class OfferwallAttribution;
}

namespace Lorvane::Player {

class PlayerManager {
 public:
  using Language = GameFramework::Localization::Language;
  // The three game items the game screen sells.
  enum class ItemType { AddTime, Hint, HintAnswer };

  PlayerManager();
  ~PlayerManager();
  PlayerManager(const PlayerManager&) = delete;
  PlayerManager& operator=(const PlayerManager&) = delete;

  // Loads the wallet, credits gems left in flight by the previous run and
  // starts the attribution query.
  void Initialize();

  // ---- wallet and items (no affordability checks: callers check first) ----
  int GemBalance() const { return gemBalance; }
  void SetGemBalance(int value);
  // Positive amounts also count towards the achievements; negative ones spend.
  void AddGem(int value);
  int AddTimeItemCount() const { return addTimeItemCount; }
  void SetAddTimeItemCount(int value);
  int HintItemCount() const { return hintItemCount; }
  void SetHintItemCount(int value);
  int HintAnswerItemCount() const { return hintAnswerItemCount; }
  void SetHintAnswerItemCount(int value);
  int GemCache() const;
  void SetGemCache(int value);
  bool IsRemoveAds() const;
  void RemoveAds();
  std::string OfferwallPlatform() const;

  static int GetItemPrice(ItemType type);
  int GetItemCount(ItemType type) const;
  // Pays for one use of an item: an owned item first, else its price in gems.
  // False, with nothing spent, when neither is there (the caller opens the shop).
  bool TryPayItem(ItemType type);
  // Spends `price` gems when the balance covers it; false and nothing spent otherwise.
  bool TryPayGems(int price);
  Storage::StorageDatas::PlayerData& PlayerData() const;

  // ---- progress ----
  LevelData& GetLevelData(GameMode mode);
  // Created on first use; the daily challenge has no progress of its own
  // (logged, and an entry is still returned).
  LevelData& GetLevelData(Language language, GameMode mode);
  int GetCurrentLevel(GameMode mode);
  // The level number the player sees.
  std::string GetCurrentLevelName(GameMode mode);
  void SetCurrentLevel(GameMode mode, int level);
  void UpdateCurrentLevel(GameMode mode);
  GameMode GetCurrentMode();
  void SetCurrentMode(GameMode mode);
  bool IsAllLevelComplete(GameMode mode);
  int GetMaxUnlockLevel();
  void LevelFailed(GameMode mode);
  bool IsShowSkip(GameMode mode);
  void UnlockNewQuestion(GameMode mode, int questionIndex, bool isNewLevel);
  void UnlockNewLevel(GameMode mode, bool isNewLevel, bool ignoreAdjust);

  // ---- events ----
  GameFramework::Event<int>& OnGemBalanceChanged() { return onGemBalanceChanged; }
  GameFramework::Event<int>& OnAddTimeItemCountChanged() { return onAddTimeItemCountChanged; }
  GameFramework::Event<int>& OnHintItemCountChanged() { return onHintItemCountChanged; }
  GameFramework::Event<int>& OnHintAnswerItemCountChanged() { return onHintAnswerItemCountChanged; }
  GameFramework::Event<>& OnRemoveAds() { return onRemoveAds; }
  GameFramework::Event<GameMode>& OnLevelUnlock() { return onLevelUnlock; }
  GameFramework::Event<GameMode>& OnCurrentLevelChanged() { return onCurrentLevelChanged; }

 private:
  Engine::Routine AttributionRoutine();
  static void LogLevelPassed(GameMode mode, int levelIndex, int questionIndex);

  int gemBalance = 0;
  int addTimeItemCount = 0;
  int hintItemCount = 0;
  int hintAnswerItemCount = 0;
  std::unique_ptr<Platform::Attribution::OfferwallAttribution> attribution;

  GameFramework::Event<int> onGemBalanceChanged, onAddTimeItemCountChanged, onHintItemCountChanged,
      onHintAnswerItemCountChanged;
  GameFramework::Event<> onRemoveAds;
  GameFramework::Event<GameMode> onLevelUnlock, onCurrentLevelChanged;
};

}  // namespace Lorvane::Player
