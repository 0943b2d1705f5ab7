/*
 * Mirrors the wallet balance and item counts in fields, while level progress is read and changed
 * directly in the player record. A wallet setter ignores an equal value, otherwise it updates the
 * field, then the record, then raises its event, so listeners find both current. Payments go
 * through these setters. Initialize has to run first, because the fields start at 0 and a setter
 * would compare with that. Progress keeps two positions per language and mode, the level open for
 * a first pass and the level selected; a replay moves only the second.
 */
#include "gameplay/player_manager.h"

#include <algorithm>

#include "frame/application_controller.h"
#include "frame/const_value.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/user_records.h"
#include "platform/attribution/offerwall_attribution.h"
#include "progression/strategy/contrast_manager.h"
#include "progression/strategy/strategy_manager.h"

namespace Lorvane::Player {

using Game::GameplayLinks;
using GameFramework::LogManager;

namespace {
GameplayLinks& Links() { return GameplayLinks::Current(); }
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// attribution class, and unique_ptr needs the complete type to delete it.
PlayerManager::PlayerManager() : attribution(std::make_unique<Platform::Attribution::OfferwallAttribution>()) {}
PlayerManager::~PlayerManager() = default;

Storage::StorageDatas::PlayerData& PlayerManager::PlayerData() const { return *Game::UserRecords::Player(); }

void PlayerManager::Initialize() {
  auto& data = PlayerData();
  // Fields are filled directly, not through the setters, so loading writes nothing back and raises
  // no event.
  gemBalance = data.GemBalance();
  addTimeItemCount = data.AddTimeItemCount();
  hintItemCount = data.HintItemCount();
  hintAnswerItemCount = data.HintAnswerItemCount();
  // The cache is emptied before it is credited: should crediting fail half
  // way, the gems are lost once rather than paid twice on every start.
  const int cache = data.GemCache();
  data.SetGemCache(0);
  // A cache of 30 on a balance of 100 gives 130 and one event; an empty cache changes nothing.
  AddGem(cache);

  if (auto* host = GameFramework::ApplicationController::Instance())
    host->StartRoutine(AttributionRoutine());
}

// The order matters: attribution starts once analytics is ready, and its name is read only after
// it reports being initialised. The routine uses this object across its waits, so the manager must
// outlive it.
Engine::Routine PlayerManager::AttributionRoutine() {
  co_await Engine::WaitUntil{[] { return Links().IsAnalyticsInitialized(); }};
  attribution->Initialize();
  co_await Engine::WaitUntil{[this] { return attribution->IsInitialized(); }};
  PlayerData().SetOfferwallPlatform(attribution->PlatformName());
}

void PlayerManager::SetGemBalance(int value) {
  if (value == gemBalance) return;
  gemBalance = value;
  PlayerData().SetGemBalance(value);
  onGemBalanceChanged(value);
}

void PlayerManager::AddGem(int value) {
  SetGemBalance(gemBalance + value);
  if (value > 0) Links().AchievementAddGem(value);
}

void PlayerManager::SetAddTimeItemCount(int value) {
  if (value == addTimeItemCount) return;
  addTimeItemCount = value;
  PlayerData().SetAddTimeItemCount(value);
  onAddTimeItemCountChanged(value);
}

void PlayerManager::SetHintItemCount(int value) {
  if (value == hintItemCount) return;
  hintItemCount = value;
  PlayerData().SetHintItemCount(value);
  onHintItemCountChanged(value);
}

void PlayerManager::SetHintAnswerItemCount(int value) {
  if (value == hintAnswerItemCount) return;
  hintAnswerItemCount = value;
  PlayerData().SetHintAnswerItemCount(value);
  onHintAnswerItemCountChanged(value);
}

int PlayerManager::GemCache() const { return PlayerData().GemCache(); }
void PlayerManager::SetGemCache(int value) { PlayerData().SetGemCache(value); }
bool PlayerManager::IsRemoveAds() const { return PlayerData().RemoveAds(); }

// Unlike the wallet setters, this does not compare first, so the event is raised even when the
// flag was already set.
void PlayerManager::RemoveAds() {
  PlayerData().SetRemoveAds(true);
  onRemoveAds();
}

std::string PlayerManager::OfferwallPlatform() const { return PlayerData().OfferwallPlatform(); }

int PlayerManager::GetItemPrice(ItemType type) {
  switch (type) {
    case ItemType::AddTime: return ConstValue::addTimeItemPrice;
    case ItemType::Hint: return ConstValue::hintItemPrice;
    case ItemType::HintAnswer: return ConstValue::hintAnswerItemPrice;
  }
  return 0;
}

int PlayerManager::GetItemCount(ItemType type) const {
  switch (type) {
    case ItemType::AddTime: return addTimeItemCount;
    case ItemType::Hint: return hintItemCount;
    case ItemType::HintAnswer: return hintAnswerItemCount;
  }
  return 0;
}

bool PlayerManager::TryPayItem(ItemType type) {
  const int count = GetItemCount(type);
  if (count > 0) {
    switch (type) {
      case ItemType::AddTime: SetAddTimeItemCount(count - 1); break;
      case ItemType::Hint: SetHintItemCount(count - 1); break;
      case ItemType::HintAnswer: SetHintAnswerItemCount(count - 1); break;
    }
    return true;
  }
  // An item bought this way never enters the inventory. With one hint owned, the first call takes
  // the count to 0 and the second charges the hint price.
  return TryPayGems(GetItemPrice(type));
}

bool PlayerManager::TryPayGems(int price) {
  // A negative price would turn the spending below into a gain. A price equal to the balance is
  // accepted and leaves 0.
  if (price < 0 || gemBalance < price) return false;
  AddGem(-price);
  return true;
}

LevelData& PlayerManager::GetLevelData(GameMode mode) { return GetLevelData(Links().CurrentLanguage(), mode); }

LevelData& PlayerManager::GetLevelData(Language language, GameMode mode) {
  if (mode == GameMode::DailyChallenge) LogManager::LogError("Can not get daily challenge data.");
  // This is the stored entry itself, so a caller that changes a field changes the record.
  return PlayerData().LevelDatas()[language][mode];
}

int PlayerManager::GetCurrentLevel(GameMode mode) { return GetLevelData(mode).currentLevel; }

std::string PlayerManager::GetCurrentLevelName(GameMode mode) { return std::to_string(GetCurrentLevel(mode) + 1); }

void PlayerManager::SetCurrentLevel(GameMode mode, int level) {
  auto& data = GetLevelData(mode);
  // With 10 levels, indices 0 to 9 are accepted; with none loaded, every index is refused.
  if (level < 0 || level == data.currentLevel || level >= Links().GetLevelCount(mode)) return;
  data.currentLevel = level;
  onCurrentLevelChanged(mode);
}

void PlayerManager::UpdateCurrentLevel(GameMode mode) {
  // When all levels are passed, unlockLevel lies beyond the last index, so the selection stays
  // where it is.
  if (IsAllLevelComplete(mode)) return;
  SetCurrentLevel(mode, GetLevelData(mode).unlockLevel);
}

GameMode PlayerManager::GetCurrentMode() {
  auto& modes = PlayerData().CurrentModes();
  // Inserts Normal only if the language has no mode yet; a saved choice is kept.
  return modes.try_emplace(Links().CurrentLanguage(), GameMode::Normal).first->second;
}

void PlayerManager::SetCurrentMode(GameMode mode) { PlayerData().CurrentModes()[Links().CurrentLanguage()] = mode; }

bool PlayerManager::IsAllLevelComplete(GameMode mode) {
  if (mode == GameMode::DailyChallenge) return false;
  // unlockLevel is the index of the next level to pass: of 10 levels, 9 means the last is still
  // open and 10 means done.
  return GetLevelData(mode).unlockLevel >= Links().GetLevelCount(mode);
}

int PlayerManager::GetMaxUnlockLevel() {
  auto& levels = PlayerData().LevelDatas();
  // Uses find instead of indexing, so asking does not create an entry for the language.
  auto it = levels.find(Links().CurrentLanguage());
  if (it == levels.end()) return 0;
  int best = 0;
  for (const auto& [mode, data] : it->second) best = std::max(best, data.unlockLevel);
  return best;
}

void PlayerManager::LevelFailed(GameMode mode) {
  if (mode == GameMode::DailyChallenge) return;
  GetLevelData(mode).unlockLevelFailCount += 1;
}

bool PlayerManager::IsShowSkip(GameMode mode) {
  // True from the third failure on; unlocking a new level resets the count.
  return mode != GameMode::DailyChallenge && GetLevelData(mode).unlockLevelFailCount > 2;
}

void PlayerManager::LogLevelPassed(GameMode mode, int levelIndex, int questionIndex) {
  auto* registry = SystemManager::Current();
  if (registry && registry->strategyManager)
    registry->strategyManager->Contrast().LogLevelPassed(mode, levelIndex, questionIndex);
}

void PlayerManager::UnlockNewQuestion(GameMode mode, int questionIndex, bool isNewLevel) {
  if (mode == GameMode::DailyChallenge || !isNewLevel) return;
  auto& data = GetLevelData(mode);
  // Only the question at the saved position counts. If that position is 4, passing question 2
  // again is neither logged nor advanced.
  if (data.unlockLevel >= Links().GetLevelCount(mode) || questionIndex != data.unlockQuestion) return;
  if (mode == GameMode::Normal) GameplayLinks::Call(Links().logLevelPass, data.unlockLevel, data.unlockQuestion);
  LogLevelPassed(mode, data.unlockLevel, data.unlockQuestion);
  data.unlockQuestion += 1;
}

// With 10 levels and both positions at 3, a new pass moves both to 4, while replaying level 1 only
// moves the selection to 2. Passing the last level leaves the selection at 9 and unlockLevel at
// 10.
void PlayerManager::UnlockNewLevel(GameMode mode, bool isNewLevel, bool ignoreAdjust) {
  if (mode == GameMode::DailyChallenge) return;
  const int count = Links().GetLevelCount(mode);
  auto& data = GetLevelData(mode);
  if (data.unlockLevel < count && isNewLevel) {
    if (mode == GameMode::Normal) {
      GameplayLinks::Call(Links().logLevelPass, data.unlockLevel, data.unlockQuestion);
      GameplayLinks::Call(Links().logChapterPassed, data.unlockLevel);
    }
    // ignoreAdjust silences this one report; the milestone and the progress below still go ahead.
    if (!ignoreAdjust) GameplayLinks::Call(Links().adjustAddPassed, Links().CurrentLanguage(), mode, data.unlockLevel);
    GameplayLinks::Call(Links().logMilestone, mode, data.unlockLevel);
    LogLevelPassed(mode, data.unlockLevel, data.unlockQuestion);
    // Reset only after the reports above, which need the level and question just passed.
    data.unlockQuestion = 0;
    data.unlockLevelFailCount = 0;
    data.unlockLevel += 1;
    GameplayLinks::Call(Links().leaderboardAddLevelPassed);
    if (mode == GameMode::Normal) GameplayLinks::Call(Links().achievementPassLevelNormal);
    if (mode == GameMode::Riddles) GameplayLinks::Call(Links().achievementPassLevelTrivia);
    // Listeners already see the new unlockLevel, but the selection has not moved yet; its own
    // event follows.
    onLevelUnlock(mode);
  }
  // The selection moves on also for a replay, and stays on the last level.
  if (count > 0) SetCurrentLevel(mode, std::clamp(GetLevelData(mode).currentLevel + 1, 0, count - 1));
}

}  // namespace Lorvane::Player
