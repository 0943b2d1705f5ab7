#pragma once
// The root registry: owns every manager and is the one way code reaches them
// and the scene singletons. The composition root (the app) builds it in its
// fixed order and installs it; tests install a registry holding only what
// they need. Managers live until the process ends.
#include <memory>

namespace GameFramework {
class ApplicationController;
}
namespace Lorvane::Storage {
class StorageSystem;
}
namespace Lorvane::Configure {
class ConfigureManager;
}
namespace Lorvane::Localization {
class LocalizationSystem;
}
namespace Lorvane::UI {
class UISystemManager;
}
namespace Lorvane::Game {
class GameSystemManager;
}
namespace Lorvane::Player {
class PlayerManager;
}
namespace Lorvane::Strategy {
class StrategyManager;
}
namespace Lorvane::Purchase {
class PurchaseManager;
}
namespace Lorvane::Analytics {
class AnalyticsManager;
}
namespace Lorvane::Event {
class EventController;
}

namespace Lorvane {

class SystemManager {
 public:
  SystemManager() = default;
  SystemManager(const SystemManager&) = delete;
  SystemManager& operator=(const SystemManager&) = delete;
  ~SystemManager();

  // The installed registry; null before start-up has built one.
  static SystemManager* Current() { return current_; }
  static void Install(SystemManager* registry) { current_ = registry; }

  // ---- managers (owned; filled in declaration order) ----
  static Storage::StorageSystem& Storage() { return *current_->storageSystem; }
  static Configure::ConfigureManager& Configure() { return *current_->configureManager; }
  static Localization::LocalizationSystem& Localization() { return *current_->localizationSystem; }
  static UI::UISystemManager& UI() { return *current_->uiSystemManager; }
  static Game::GameSystemManager& GameSystem() { return *current_->gameSystemManager; }
  static Player::PlayerManager& Player() { return *current_->playerManager; }
  static Strategy::StrategyManager& Strategy() { return *current_->strategyManager; }
  static Purchase::PurchaseManager& Purchase() { return *current_->purchaseManager; }
  static Analytics::AnalyticsManager& Analytics() { return *current_->analyticsManager; }

  // ---- scene singletons (not owned) ----
  static GameFramework::ApplicationController* Application();
  static Event::EventController* EventQueue();

  // Shared pointers so the registry can be declared (and destroyed) where
  // the managers' types are unknown.
  std::shared_ptr<Storage::StorageSystem> storageSystem;
  std::shared_ptr<Configure::ConfigureManager> configureManager;
  std::shared_ptr<Localization::LocalizationSystem> localizationSystem;
  std::shared_ptr<UI::UISystemManager> uiSystemManager;
  std::shared_ptr<Game::GameSystemManager> gameSystemManager;
  std::shared_ptr<Player::PlayerManager> playerManager;
  std::shared_ptr<Strategy::StrategyManager> strategyManager;
  std::shared_ptr<Purchase::PurchaseManager> purchaseManager;
  std::shared_ptr<Analytics::AnalyticsManager> analyticsManager;

 private:
  static inline SystemManager* current_ = nullptr;
};

}  // namespace Lorvane
