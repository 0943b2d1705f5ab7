/*
 * Builds a purchase path for each test that runs from a click to the player record. One product
 * list feeds both the local store and the purchase manager, the manager listens to the store, and
 * its grant callbacks credit the player. The services are installed as raw pointers to objects the
 * fixture owns, so SetUp creates each before installing it and TearDown uninstalls each before it
 * is destroyed. A test opens a dialog with Show, works its controls, and calls LandGems before it
 * reads a balance.
 */
#pragma once
// The small dialogs in the whole interface of the result screens' fixture,
// with the local stand-ins of the audio and notification switches, the
// store and the link opener installed, a purchase manager over the
// configured products, and a gem spawner on the animation layer.
#include <memory>
#include <vector>

#include "content/configure/product_info.h"
#include "gameplay/gem_spawner.h"
#include "gameplay/user_records.h"
#include "screens/dialogs/dialog_links.h"
#include "screens_result/screen_fixture.h"
#include "services/audio/local_audio_service.h"
#include "services/device/local_url_opener.h"
#include "services/notification/local_notification_service.h"
#include "services/purchase/local_store.h"
#include "services/purchase/purchase_manager.h"
#include "services/purchase/store_overlay.h"
#include "storage/storage_datas/settings_data.h"
#include "ui/view/game_layer_controller.h"

class DialogTest : public ScreenTest {
 protected:
  using ProductType = Lorvane::Configure::Configures::ProductType;
  using ProductInfo = Lorvane::Configure::Configures::ProductInfo;

  // The numbers are gems, then items of each kind: GemItem8 grants 1500 gems and 8 of each item.
  static std::vector<ProductInfo> Products() {
    return {ProductInfo(ProductType::RemoveAds, 0, 0), ProductInfo(ProductType::Gem480, 480, 0),
            ProductInfo(ProductType::Gem1440, 1440, 0), ProductInfo(ProductType::Gem2680, 2680, 0),
            ProductInfo(ProductType::Gem5880, 5880, 0), ProductInfo(ProductType::Gem12480, 12480, 0),
            ProductInfo(ProductType::Gem26880, 26880, 0), ProductInfo(ProductType::GemItem4, 600, 4),
            ProductInfo(ProductType::GemItem8, 1500, 8), ProductInfo(ProductType::GemItem12, 2800, 12),
            ProductInfo(ProductType::GemItem30, 7500, 30)};
  }

  void SetUp() override {
    Lorvane::GemSpawner::ResetInstance();
    ScreenTest::SetUp();
    Lorvane::Screens::DialogLinks::Reset();
    // The service gets a lookup, not a record pointer, so each call reads whichever settings
    // record is current.
    audio = std::make_unique<Lorvane::Audio::LocalAudioService>([] { return Lorvane::Game::UserRecords::Settings(); });
    audio->Initialize();
    Lorvane::Audio::AudioService::Install(audio.get());
    notification = std::make_unique<Lorvane::Notification::LocalNotificationService>(
        [] { return Lorvane::Game::UserRecords::Settings(); });
    Lorvane::Notification::NotificationService::Install(notification.get());
    Lorvane::Device::UrlOpener::Install(&opener);

    // Derived from Products, so the store sells exactly what the manager is configured with.
    std::vector<ProductType> types;
    for (const auto& p : Products()) types.push_back(p.Type());
    store = std::make_unique<Lorvane::Purchase::LocalStore>(types);
    store->SetOverlayParent([] {
      Engine::Node& top = Engine::Scene::Current().CreateRoot("StoreTop");
      top.rectTransform().Stretch();
      return &top;
    });
    Lorvane::Purchase::Store::Install(store.get());
    registry.purchaseManager = std::make_shared<Lorvane::Purchase::PurchaseManager>();
    Purchase().Initialize(Products(), store->Catalog());
    Purchase().ListenTo(store.get());
    // Items are not wired here; a test that buys a bundle and checks its items sets
    // grants.addItems itself.
    Purchase().grants.addGem = [this](int gems) { Player().AddGem(gems); };
    Purchase().grants.removeAds = [this] { Player().RemoveAds(); };

    auto* layers = Lorvane::UI::View::GameLayerController::Instance();
    // A failed assertion here skips the test body, but TearDown still runs.
    ASSERT_TRUE(layers && layers->AnimationLayer());
    auto& spawnerNode = layers->AnimationLayer()->AddChild("GemSpawner");
    spawnerNode.rectTransform().Stretch();
    spawnerNode.AddComponent<Lorvane::GemSpawner>();
  }

  void TearDown() override {
    // The scene goes first, while the services its components may call are still installed. The
    // manager is then released before the store it listens to.
    Engine::Scene::Current().Clear();
    Lorvane::Purchase::Store::Install(nullptr);
    Lorvane::Audio::AudioService::Install(nullptr);
    Lorvane::Notification::NotificationService::Install(nullptr);
    Lorvane::Device::UrlOpener::Install(nullptr);
    Lorvane::Screens::DialogLinks::Reset();
    registry.purchaseManager.reset();
    store.reset();
    notification.reset();
    audio.reset();
    Lorvane::GemSpawner::ResetInstance();
    ScreenTest::TearDown();
  }

  Lorvane::Purchase::PurchaseManager& Purchase() { return *registry.purchaseManager; }
  Lorvane::Storage::StorageDatas::SettingsData& SettingsRecord() { return *Lorvane::Game::UserRecords::Settings(); }
  // Opens `type` and lets its show animation end.
  template <class C>
  C* Show(ViewType type) {
    C* c = Open<C>(type);
    Settle();
    return c;
  }
  // Waits until every flying gem has landed.
  void LandGems() {
    // The cap of 600 frames ends the wait even if a gem never lands. Nothing is reported here, so
    // the caller's balance check has to show it.
    for (int i = 0; i < 600 && Lorvane::GemSpawner::Instance()->SpawnActionCount() > 0; ++i) Frame();
    Settle();
  }

  std::unique_ptr<Lorvane::Audio::LocalAudioService> audio;
  std::unique_ptr<Lorvane::Notification::LocalNotificationService> notification;
  std::unique_ptr<Lorvane::Purchase::LocalStore> store;
  Lorvane::Device::LocalUrlOpener opener;
};
