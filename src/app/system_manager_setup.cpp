#include "app/system_manager_setup.h"

#include <stdexcept>

#include "content/configure/configure_manager.h"
#include "frame/application_controller.h"
#include "frame/event_controller.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/player_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "storage/storage_datas/settings_data.h"
#include "storage/storage_system.h"

namespace Lorvane::App {

std::unique_ptr<SystemManager> ConstructSystemManager() {
  auto registry = std::make_unique<SystemManager>();
  // 1. The configuration comes first: the storage defaults and the
  // localization system are made from it.
  std::string error;
  auto config = Configure::ConfigureManager::LoadGameConfigure(error);
  if (!config) throw std::runtime_error("The game configuration could not be read: " + error);
  Storage::StorageDatas::SettingsData::SetDefaultLanguage(config->Localization().DefaultLanguage());
  registry->configureManager = std::make_shared<Configure::ConfigureManager>(config);
  // 2. Storage.
  registry->storageSystem = std::make_shared<Storage::StorageSystem>();
  // 3. Localization, 4. the interface: they join here as they land.
  // 5. The game system (game manager, then level collections), the player,
  // the strategy (every progression feature); purchases and analytics follow.
  registry->gameSystemManager = std::make_shared<Game::GameSystemManager>();
  registry->playerManager = std::make_shared<Player::PlayerManager>();
  registry->strategyManager = std::make_shared<Strategy::StrategyManager>();
  return registry;
}

void InitializeSystemManager(SystemManager& registry) {
  if (auto* events = Event::EventController::Instance()) events->Initialize();
  // Analytics joins here.
  registry.storageSystem->Initialize();
  // Localization joins here.
  registry.playerManager->Initialize();
  registry.strategyManager->Initialize();
  // Audio, notifications and purchases join here.
  registry.gameSystemManager->Initialize();
}

VersionChange HandleVersionRecord(SystemManager& registry, int platformVersionCode) {
  return HandleVersion(registry.storageSystem->Application().Version(), platformVersionCode);
}

void InitializeContrast(SystemManager& registry) { registry.strategyManager->InitializeContrast(); }

void InitializeAds(SystemManager& /*registry*/) {
  // The view system and the ads join here.
}

void UpdateStrategyTime(SystemManager& registry) {
  if (registry.strategyManager) registry.strategyManager->UpdateStrategyTime();
}

}  // namespace Lorvane::App
