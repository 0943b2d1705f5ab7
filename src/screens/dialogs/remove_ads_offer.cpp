#include "screens/dialogs/remove_ads_offer.h"

#include "frame/system_manager.h"
#include "gameplay/player_manager.h"
#include "services/purchase/purchase_manager.h"

namespace Lorvane::Screens {

namespace {

Player::PlayerManager* Player() {
  auto* registry = SystemManager::Current();
  return registry ? registry->playerManager.get() : nullptr;
}

}  // namespace

bool RemoveAdsOffer::TryGetPriceText(std::string& price) {
  const auto* manager = Purchase::PurchaseManager::Current();
  const Purchase::PurchaseManager::ProductInfo* info = nullptr;
  price.clear();
  if (!manager || !manager->TryGetProductInfo(Configure::Configures::ProductType::RemoveAds, info)) return false;
  // A product the store has no id for has no price either.
  if (!info->ID().empty()) price = "$" + Purchase::PurchaseManager::PriceText(info->Price());
  return true;
}

void RemoveAdsOffer::Apply(const Engine::Handle<GameFramework::Localization::LocalizationText>& text,
                           const Engine::Handle<Purchase::PurchaseButton>& button) {
  std::string price;
  const bool known = TryGetPriceText(price);
  if (known)
    if (auto* t = text.Get()) t->SetInsertValues({price});
  const auto* player = Player();
  const bool removed = player && player->IsRemoveAds();
  if (auto* b = button.Get()) {
    b->SetProductType(Configure::Configures::ProductType::RemoveAds);
    b->node().SetActive(known && !price.empty() && !removed);
  }
}

GameFramework::Connection RemoveAdsOffer::Follow(const Engine::Handle<Purchase::PurchaseButton>& button) {
  auto* player = Player();
  if (!player) return {};
  return player->OnRemoveAds().Connect([button] {
    if (auto* b = button.Get()) b->node().SetActive(false);
  });
}

}  // namespace Lorvane::Screens
