/*
 * Constructs the registry of managers, connects them, and initialises them in a second pass.
 * ConstructSystemManager creates the managers from the configuration and then fills the link
 * objects through which gameplay, leaderboard, interface and screens reach each other.
 * InitializeSystemManager later starts the managers in dependency order, applying a language
 * override if one was given. The links hold raw pointers to managers owned by the registry, so
 * they must not be called once it is gone. The remaining functions are start-up and per-frame
 * steps that forward to a single manager.
 */
#include "app/system_manager_setup.h"

#include "app/platform_stand_ins.h"
#include "app/screen_feature_links.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/configure/configure_manager.h"
#include "frame/application_controller.h"
#include "frame/event_controller.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/gameplay_links.h"
#include "leaderboard/leaderboard_links.h"
#include "leaderboard/leaderboard_manager.h"
#include "progression/achievement/achievement_manager.h"
#include "progression/profile/profile_manager.h"
#include "localization/framework/localization_text.h"
#include "localization/framework/text_format.h"
#include "localization/localization_system.h"
#include "gameplay/player_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "storage/storage_datas/settings_data.h"
#include "storage/storage_system.h"
#include "services/ads/reward_video.h"
#include "gameplay/gem_spawner.h"
#include "ui/float_ui_layer_controller.h"
#include "ui/ui_links.h"
#include "ui/ui_system_manager.h"

namespace Lorvane::App {

namespace {
// Empty means no override was requested; InitializeSystemManager reads it once, so it has to be
// set before that call.
std::optional<std::string> languageOverride;

// What gameplay and the boards read from the localization system.
void LinkLocalization(SystemManager& registry) {
  auto* loc = registry.localizationSystem.get();
  // The localization system receives the address of the level collections inside the game system
  // manager, so that manager must already exist.
  loc->SetLevelCollectionManager(&registry.gameSystemManager->Level());
  auto& play = Game::GameplayLinks::Current();
  play.currentLanguage = [loc] { return loc->CurrentLanguage(); };
  play.levelCount = [loc](GameFramework::Localization::Language l, GameMode m) { return loc->GetLevelCount(l, m); };
  auto& board = Leaderboard::LeaderboardLinks::Current();
  // Both layers answer with the same function, so the gameplay link has to be assigned before this
  // line.
  board.currentLanguage = play.currentLanguage;
  board.tryGetText = [loc](GameFramework::Localization::Language l, const std::string& key, std::string& out) {
    return loc->TryGetText(l, key, out);
  };
  board.processStr = [](const std::string& s) { return GameFramework::Localization::LocalizationText::ProcessStr(s); };
  board.getLayoutText = [](GameFramework::Localization::Language l, const std::vector<std::string>& parts) {
    return GameFramework::Localization::LocalizationText::GetLayoutText(l, parts);
  };
}
// The features' links to each other across layers; set by the composition
// root so tests of each layer can install their own.
void LinkFeatures(SystemManager& registry) {
  auto* strategy = registry.strategyManager.get();
  auto& board = Leaderboard::LeaderboardLinks::Current();
  board.profileId = [strategy] { return strategy->Profile().Id(); };
  board.achievementUpdateLeaderboard = [strategy](int rank) { strategy->Achievement().UpdateLeaderboard(rank); };
  auto& play = Game::GameplayLinks::Current();
  play.leaderboardAddLevelPassed = [strategy] { strategy->Leaderboard().AddLevelPassed(); };
  play.leaderboardAddRating = [strategy](int total, int level) { strategy->Leaderboard().AddRating(total, level); };
  play.leaderboardWinViewStyle = [] { return Leaderboard::LeaderboardManager::GetStyle(GameMode::Normal); };
  auto* player = registry.playerManager.get();
  auto* loc = registry.localizationSystem.get();
  // The weekly prize: its gems fly from the prize view; these pay the rest.
  board.addGem = [player](int gems) { player->AddGem(gems); };
  // The setter takes a total, so the balance is read first: with 2 items held and a prize of 3, it
  // stores 5. The two links below work the same way.
  board.addAddTimeItems = [player](int n) { player->SetAddTimeItemCount(player->AddTimeItemCount() + n); };
  board.addHintItems = [player](int n) { player->SetHintItemCount(player->HintItemCount() + n); };
  board.addHintAnswerItems = [player](int n) { player->SetHintAnswerItemCount(player->HintAnswerItemCount() + n); };
  // Gems land on the counter of the floating top bar.
  play.gemCounterPosition = [] {
    auto* floatUI = UI::FloatUILayerController::Instance();
    auto* spawner = GemSpawner::Instance();
    // The top bar, the spawner or the counter may not exist yet when this is asked; the caller
    // then gets a default vector instead of a position.
    if (!floatUI || !spawner || !floatUI->GemTransform()) return Engine::Vector2{};
    // The counter and the spawner sit under different transforms, so the counter's centre is taken
    // in world space and converted to the spawner's local space.
    return spawner->node().rectTransform().WorldToLocal(floatUI->GemTransform()->rectTransform().worldRect().center());
  };
  strategy->Profile().links.tryGetText = [loc](const std::string& key, std::string& text) {
    return loc->TryGetText(key, text);
  };
  auto& ui = UI::UILinks::Current();
  ui.gemBalance = [player] { return player->GemBalance(); };
  // This is the address of the player's own event, not a callback, so the interface must not use
  // it after the player manager is destroyed.
  ui.gemBalanceChanged = &player->OnGemBalanceChanged();
  ui.isRewardedVideoReady = [] { return Ads::RewardVideo::IsLoaded(); };
  ui.leaderboardViewStyle = [](GameMode mode) { return Leaderboard::LeaderboardManager::GetStyle(mode); };
  ui.localizeText = [loc](const std::string& key, const std::vector<std::string>& values) {
    std::string text;
    // A key without a text stands in for its own text and still goes through Format, so a missing
    // translation shows the key and not an empty label.
    if (!loc->TryGetText(key, text)) text = key;
    return GameFramework::Localization::TextFormat::Format(text, values);
  };
}
}  // namespace

// The name is stored whether or not it parses; the result only tells the caller if it is a known
// language.
bool SetLanguageOverride(std::string_view name) {
  languageOverride = std::string(name);
  return GameFramework::Localization::kLanguageNames.Parse(name).has_value();
}

// Managers are only created and connected here; their Initialize calls wait for
// InitializeSystemManager.
std::unique_ptr<SystemManager> ConstructSystemManager() {
  auto registry = std::make_unique<SystemManager>();
  // 1. The configuration comes first: the storage defaults and the
  // localization system are made from it.
  std::string error;
  auto config = Configure::ConfigureManager::LoadGameConfigure(error);
  // Throwing leaves no half-built registry behind, because the unique_ptr frees it on the way out.
  // The message carries the loader's reason.
  if (!config) throw std::runtime_error("The game configuration could not be read: " + error);
  Storage::StorageDatas::SettingsData::SetDefaultLanguage(config->Localization().DefaultLanguage());
  registry->configureManager = std::make_shared<Configure::ConfigureManager>(config);
  // 2. Storage.
  registry->storageSystem = std::make_shared<Storage::StorageSystem>();
  // 3. Localization.
  registry->localizationSystem = Localization::LocalizationSystem::Create(config->Localization());
  // 4. The interface.
  registry->uiSystemManager = std::make_shared<UI::UISystemManager>();
  // 5. The game system (game manager, then level collections), the player,
  // the strategy (every progression feature); purchases and analytics follow.
  registry->gameSystemManager = std::make_shared<Game::GameSystemManager>();
  registry->playerManager = std::make_shared<Player::PlayerManager>();
  registry->strategyManager = std::make_shared<Strategy::StrategyManager>();
  ConstructPlatformStandIns(*registry);
  LinkLocalization(*registry);
  LinkFeatures(*registry);
  LinkScreens(*registry);
  return registry;
}

void InitializeSystemManager(SystemManager& registry, GameFramework::Event<>& onInitialized,
                             GameFramework::Event<>& onFirstInstall) {
  if (auto* events = Event::EventController::Instance()) events->Initialize();
  // Analytics joins here.
  registry.storageSystem->Initialize();
  registry.localizationSystem->Initialize(onInitialized, onFirstInstall);
  // Applied after Initialize so that it has the last word on the language, and before the player,
  // strategy and game start, so they initialise with the override in place.
  if (languageOverride) registry.localizationSystem->SetLanguageOverride(*languageOverride);
  registry.playerManager->Initialize();
  registry.strategyManager->Initialize();
  // Has to follow the storage step, since audio takes its settings from the loaded records.
  InitializePlatformStandIns(registry);
  registry.gameSystemManager->Initialize();
}

// With a platform code of 12, a record still at -1 stores 12 as both codes and reports
// FirstInstall; a later start with 13 reports Upgrade. Each call also adds one to the launch
// count, so call it once per start.
VersionChange HandleVersionRecord(SystemManager& registry, int platformVersionCode) {
  return HandleVersion(registry.storageSystem->Application().Version(), platformVersionCode);
}

void InitializeContrast(SystemManager& registry) { registry.strategyManager->InitializeContrast(); }

void InitializeAds(SystemManager& registry, GameFramework::Event<>& onInitialized,
                   GameFramework::Event<>& onGetKeyEscapeDown) {
  registry.uiSystemManager->Initialize(onInitialized, onGetKeyEscapeDown);
  // The ads join here.
}

// Does nothing while the registry has no strategy manager, so the frame loop need not check for
// one.
void UpdateStrategyTime(SystemManager& registry) {
  if (registry.strategyManager) registry.strategyManager->UpdateStrategyTime();
}

}  // namespace Lorvane::App
