/*
 * Counts the player's progress on the achievement ladders, pays out finished tiers and turns
 * claims into points on the level ladder. Gameplay events arrive through the bound links or direct
 * calls, change one stored info in the user's achievement data and announce its type through
 * onAchievementUpdate. Claiming a tier moves its ladder on and adds level points, while the level
 * itself rises only in a separate step. Entries must be created by Initialize first, since events
 * for a type without one are dropped. Nothing is cached: the data is fetched anew on each call,
 * and calls do nothing useful without it.
 */
#include "progression/achievement/achievement_manager.h"

#include <algorithm>

#include "gameplay/gameplay_links.h"
#include "gameplay/user_records.h"
#include "progression/achievement/achievement_config.h"
#include "storage/storage_datas/achievement_data.h"
#include "storage/storage_datas/user_data_container.h"

namespace Lorvane::Strategy::Achievement {

namespace {
// A type left out of this list gets no entry from Initialize, and Count then ignores its events.
constexpr AchievementType kAllTypes[] = {
    AchievementType::PassLevelNormal, AchievementType::PassLevelRiddles, AchievementType::Login,
    AchievementType::UseEraseProps,   AchievementType::UseTimeProps,     AchievementType::WinningStreak,
    AchievementType::Leaderboard,     AchievementType::Gem,              AchievementType::Avatar,
    AchievementType::AvatarFrame,
};
}  // namespace

Storage::StorageDatas::AchievementData* AchievementManager::Data() {
  // A set hook decides alone: if it returns null, the user records are not tried.
  if (links.achievementData) return links.achievementData();
  auto* user = Lorvane::Game::UserRecords::UserData();
  return user ? &user->Achievement() : nullptr;
}

void AchievementManager::Initialize() {
  if (auto* data = Data()) {
    if (!data->IsInitialized()) {
      data->SetAchievementLevelInfo(AchievementConfig::GetInitLevel());
      data->SetIsInitialized(true);
    }
    auto& infos = data->AchievementInfos();
    // Only absent types are filled in, so stored progress survives and a save made before a type
    // existed gains it here.
    for (AchievementType type : kAllTypes)
      if (!infos.contains(type)) infos.emplace(type, AchievementConfig::GetInitInfo(type));
  }
  // The links are bound even without data, because each handler looks the data up when it fires.
  BindGameplayLinks();
}

void AchievementManager::BindGameplayLinks() {
  auto& gameplay = Lorvane::Game::GameplayLinks::Current();
  // The handlers capture this manager by address, so they must not be called after it is
  // destroyed.
  gameplay.BindAchievementAddGem([this](int gems) { AddGem(gems); });
  gameplay.achievementPassLevelNormal = [this] { AddPassLevelNormal(); };
  gameplay.achievementPassLevelTrivia = [this] { AddPassLevelTrivia(); };
  gameplay.achievementUpdateWinningStreak = [this](int count) { UpdateWinningStreak(count); };
}

// ---- counting ----

void AchievementManager::Count(AchievementType type, const std::function<void(AchievementInfo&)>& count) {
  auto* data = Data();
  if (!data) return;
  auto& infos = data->AchievementInfos();
  auto it = infos.find(type);
  if (it == infos.end()) return;
  count(it->second);
  // A type counts as started from its first event, even when the rule left the value unchanged,
  // such as a streak below the best one.
  auto& started = data->StartedAchiements();
  if (std::find(started.begin(), started.end(), type) == started.end()) started.push_back(type);
  onAchievementUpdate(type);
}

void AchievementManager::AddPassLevelNormal() {
  Count(AchievementType::PassLevelNormal, [](AchievementInfo& i) { AddValue(i, 1); });
}
void AchievementManager::AddPassLevelTrivia() {
  Count(AchievementType::PassLevelRiddles, [](AchievementInfo& i) { AddValue(i, 1); });
}
void AchievementManager::AddLogin() {
  Count(AchievementType::Login, [](AchievementInfo& i) { AddValue(i, 1); });
}
void AchievementManager::AddUseEraseProps() {
  Count(AchievementType::UseEraseProps, [](AchievementInfo& i) { AddValue(i, 1); });
}
void AchievementManager::AddUseTimeProps() {
  Count(AchievementType::UseTimeProps, [](AchievementInfo& i) { AddValue(i, 1); });
}
void AchievementManager::AddGem(int count) {
  // Zero or negative amounts neither mark the type as started nor send an update.
  if (count <= 0) return;
  Count(AchievementType::Gem, [count](AchievementInfo& i) { AddValue(i, count); });
}
void AchievementManager::AddAvatar() {
  Count(AchievementType::Avatar, [](AchievementInfo& i) { AddValue(i, 1); });
}
void AchievementManager::AddAvatarFrame() {
  Count(AchievementType::AvatarFrame, [](AchievementInfo& i) { AddValue(i, 1); });
}
void AchievementManager::UpdateWinningStreak(int count) {
  Count(AchievementType::WinningStreak, [count](AchievementInfo& i) { ToMaxValue(i, count); });
}
void AchievementManager::UpdateLeaderboard(int rank) {
  // Ranks improve downwards while ToMaxValue keeps the highest value, so the rank is turned round:
  // rank 10 is stored as 989 and a later rank 3 replaces it with 996.
  Count(AchievementType::Leaderboard, [rank](AchievementInfo& i) { ToMaxValue(i, 999 - rank); });
}

// ---- claiming and the level ----

bool AchievementManager::TryComplete(AchievementType type, std::map<GiftType, int>* claimed) {
  auto* data = Data();
  if (!data) return false;
  auto& infos = data->AchievementInfos();
  auto it = infos.find(type);
  // A finished ladder stays completed and collected; claiming it again
  // would pay and score the last tier once more.
  if (it == infos.end() || !it->second.IsCompleted() || it->second.IsCollected()) return false;
  // The reward is read before the entry is replaced by the next tier. On a refused claim the
  // caller's map is left untouched.
  if (claimed) *claimed = it->second.Reward();
  // Set before moving on: on the last tier GetNextInfo returns a copy, which keeps this flag and
  // so blocks a second payout.
  it->second.SetIsCollected(true);
  it->second = AchievementConfig::GetNextInfo(it->second);
  AddPoint(data->AchievementLevelInfo(), achievementPointValue);
  onAchievementUpdate(type);
  return true;
}

bool AchievementManager::TryLevelUp() {
  auto* data = Data();
  if (!data) return false;
  AchievementLevelInfo& level = data->AchievementLevelInfo();
  // Previous cancels out, leaving Current against Target: with 20, 65 and 70 as previous, current
  // and target, 45 is below 50 and the level stays. One call climbs one level at most.
  if (level.Current() - level.Previous() < level.Target() - level.Previous()) return false;
  data->SetAchievementLevelInfo(AchievementConfig::GetNextLevel(level));
  return true;
}

bool AchievementManager::CanCollect() {
  auto* data = Data();
  if (!data) return false;
  for (const auto& [type, info] : data->AchievementInfos())
    if (info.IsCompleted() && !info.IsCollected()) return true;
  return false;
}

AchievementLevelInfo& AchievementManager::GetAchievementLevelInfo() {
  auto* data = Data();
  // Without data the caller gets the manager's own level, and changes to it do not reach the saved
  // data.
  return data ? data->AchievementLevelInfo() : fallbackLevel;
}

AchievementInfo* AchievementManager::TryGetInfo(AchievementType type) {
  auto* data = Data();
  if (!data) return nullptr;
  auto& infos = data->AchievementInfos();
  auto it = infos.find(type);
  // Points at the stored info, so after TryComplete the same pointer shows the next tier.
  return it == infos.end() ? nullptr : &it->second;
}

std::vector<AchievementInfo*> AchievementManager::GetAchievementInfos(Language language) {
  std::vector<AchievementInfo*> result;
  auto* data = Data();
  if (!data) return result;
  const auto& started = data->StartedAchiements();
  const bool riddlesStarted =
      std::find(started.begin(), started.end(), AchievementType::PassLevelRiddles) != started.end();
  for (auto& [type, info] : data->AchievementInfos()) {
    // Riddles are listed outside English only once the player has started them, so switching
    // language does not hide progress.
    if (type == AchievementType::PassLevelRiddles && language != Language::English && !riddlesStarted) continue;
    result.push_back(&info);
  }
  return result;
}

std::string AchievementManager::GetLevelNameKey(AchievementLevelType type) {
  static constexpr const char* kNames[] = {"Beginner", "Trainee", "Amateur", "Expert",
                                           "Master",   "Legend",  "Immortal"};
  // The enum's numeric value is the index, so the names must stay in enum order; values out of
  // range give an empty string.
  const int i = static_cast<int>(type);
  return i >= 0 && i < 7 ? kNames[i] : "";
}

std::string AchievementManager::GetMessageKey(AchievementType type) {
  static constexpr const char* kKeys[] = {
      "Pass {count} normal mode levels",
      "Pass {count} riddle mode levels",
      "Log in to the game for {count} day in total",
      "The \"Erase\" prop was used {count} times in total",
      "The \"Time\" prop was used {count} times in total",
      "Get {count} straight victories",
      "Be in the top {count} in the leaderboard",
      "Get {count} diamonds in total",
      "Unlock {count} avatars",
      "Unlock {count} avatar frame",
  };
  const int i = static_cast<int>(type);
  return i >= 0 && i < 10 ? kKeys[i] : "";
}

// ---- the rules of one info and of the level ----

void AchievementManager::AddValue(AchievementInfo& info, int value) {
  // Only the last tier of a ladder stays collected, so this stops counting once the whole ladder
  // is claimed.
  if (!info.IsCollected()) SetCurrentValue(info, info.Current() + value);
}

void AchievementManager::SetCurrentValue(AchievementInfo& info, int value) {
  // The cap is the ladder's last target, not the current tier's, so surplus counts towards later
  // tiers: with targets 10 and 30, a count of 12 stays 12.
  info.SetCurrent(std::min(value, AchievementConfig::GetMaxTarget(info.Type())));
}

void AchievementManager::ToMaxValue(AchievementInfo& info, int value) {
  if (info.IsCollected()) return;
  const float target = static_cast<float>(info.Target());
  // Both sides share the target, so for a positive target this keeps the larger value: with 3
  // stored, 5 replaces it and 2 does not.
  if (static_cast<float>(value) / target > static_cast<float>(info.Current()) / target) SetCurrentValue(info, value);
}

void AchievementManager::AddPoint(AchievementLevelInfo& level, int value) {
  int next = level.Current() + value;
  if (level.Type() == AchievementLevelType::Immortal) {
    // The Immortal level stops at its target, so 95 of 100 plus 10 gives 100. Lower levels may run
    // past theirs until TryLevelUp is called.
    next = std::min(next, level.Target());
    if (next == level.Current()) return;
  } else if (value == 0) {
    return;
  }
  level.SetCurrent(next);
}

}  // namespace Lorvane::Strategy::Achievement
