/*
 * Creates one set of local store, audio, notification and link-opening services, installs them as
 * the current services, and points the purchase manager's grants at the player.
 * ConstructPlatformStandIns reads the configuration and the player manager from the registry, so
 * both belong there before it runs. InitializePlatformStandIns comes later and starts audio and
 * purchases.
 */
#include "app/platform_stand_ins.h"

#include <memory>
#include <vector>

#include "content/configure/configure_manager.h"
#include "content/configure/game_configure.h"
#include "frame/system_manager.h"
#include "gameplay/player_manager.h"
#include "gameplay/user_records.h"
#include "services/audio/local_audio_service.h"
#include "services/device/local_url_opener.h"
#include "services/notification/local_notification_service.h"
#include "services/purchase/local_store.h"
#include "services/purchase/purchase_manager.h"

namespace Lorvane::App {

namespace {

struct StandIns {
  explicit StandIns(const std::vector<Purchase::LocalStore::ProductType>& types) : store(types) {}
  Purchase::LocalStore store;
  // Passed as a callable, so the settings can be looked up after the records have loaded.
  Audio::LocalAudioService audio{[] { return Game::UserRecords::Settings(); }};
  Notification::LocalNotificationService notification{[] { return Game::UserRecords::Settings(); }};
  Device::LocalUrlOpener urls;
};

// One set per process; a new registry (tests build several) gets a new set.
std::unique_ptr<StandIns>& Current() {
  // The holder is never deleted, so no static destructor frees the set at exit while the installed
  // pointers still refer to it.
  static auto* current = new std::unique_ptr<StandIns>();
  return *current;
}

}  // namespace

void ConstructPlatformStandIns(SystemManager& registry) {
  std::vector<Purchase::LocalStore::ProductType> types;
  if (registry.configureManager && registry.configureManager->Config())
    for (const auto& product : registry.configureManager->Config()->Purchase().ProductInfos())
      types.push_back(product.Type());
  // The installed pointers aim into the old set, which the assignment to current destroys; they
  // are cleared first and set again afterwards.
  Purchase::Store::Install(nullptr);
  Audio::AudioService::Install(nullptr);
  Notification::NotificationService::Install(nullptr);
  Device::UrlOpener::Install(nullptr);
  auto& current = Current();
  current = std::make_unique<StandIns>(types);
  Purchase::Store::Install(&current->store);
  Audio::AudioService::Install(&current->audio);
  Notification::NotificationService::Install(&current->notification);
  Device::UrlOpener::Install(&current->urls);

  registry.purchaseManager = std::make_shared<Purchase::PurchaseManager>();
  auto& grants = registry.purchaseManager->grants;
  auto* player = registry.playerManager.get();
  grants.addGem = [player](int gems) { player->AddGem(gems); };
  // One count serves both kinds: 3 adds three time items and three hint items.
  grants.addItems = [player](int count) {
    player->SetAddTimeItemCount(player->AddTimeItemCount() + count);
    player->SetHintItemCount(player->HintItemCount() + count);
  };
  grants.removeAds = [player] { player->RemoveAds(); };
}

void InitializePlatformStandIns(SystemManager& registry) {
  if (auto& current = Current()) current->audio.Initialize();
  if (registry.purchaseManager) registry.purchaseManager->Initialize();
}

}  // namespace Lorvane::App
