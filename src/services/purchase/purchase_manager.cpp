/*
 * Joins the configured products to the store's catalogue, passes purchases to the store and grants
 * the paid ones. Purchase fills `pending` and calls the store; the store's event returns through
 * PurchaseEnded, which grants through ProcessPurchase and then calls `done`. `pending` both blocks
 * a second purchase and ties the event to its request. The registry form of Initialize prepares
 * all this: it fills the product map and connects to the store.
 */
#include "services/purchase/purchase_manager.h"

#include <charconv>

#include "content/configure/configure_manager.h"
#include "content/configure/game_configure.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "services/purchase/store.h"

namespace Lorvane::Purchase {

PurchaseManager* PurchaseManager::Current() {
  auto* registry = SystemManager::Current();
  return registry ? registry->purchaseManager.get() : nullptr;
}

void PurchaseManager::Initialize() {
  std::vector<ProductInfo> configured;
  if (auto* registry = SystemManager::Current(); registry && registry->configureManager)
    if (const auto& config = registry->configureManager->Config()) configured = config->Purchase().ProductInfos();
  static const std::vector<StoreProduct> none;
  Store* store = Store::Current();
  Initialize(configured, store ? store->Catalog() : none);
  ListenTo(store);
}

void PurchaseManager::ListenTo(Store* store) {
  storeConnection.Reset();
  // A running purchase is forgotten along with the old connection: its `done` is not called, and a
  // later report of it finds nothing pending.
  pending.reset();
  if (store)
    storeConnection = store->OnPurchaseEnded().Connect([this](const std::string& id, bool paid) { PurchaseEnded(id, paid); });
}

bool PurchaseManager::Purchase(ProductType type, GemSink creditGems, std::function<void(bool)> done) {
  const ProductInfo* info = nullptr;
  if (!TryGetProductInfo(type, info) || info->ID().empty()) {
    GameFramework::LogManager::LogError("Product missing.");
    return false;
  }
  Store* store = Store::Current();
  // Without a live connection the end of the purchase would not be heard, so none is started.
  if (!store || pending || !storeConnection.Connected()) return false;
  // Set before the store is called, so an end reported from inside that call still finds its
  // request.
  pending = Pending{type, info->ID(), std::move(creditGems), std::move(done)};
  if (store->Purchase(info->ID())) return true;
  // The store refused; a request left here would block every later purchase.
  pending.reset();
  return false;
}

void PurchaseManager::PurchaseEnded(const std::string& productId, bool paid) {
  if (!pending || pending->id != productId) return;
  // Moved out and cleared before anything is granted. A repeated report then finds nothing pending
  // and cannot grant twice, and `done` may start another purchase.
  Pending ended = std::move(*pending);
  pending.reset();
  if (paid) ProcessPurchase(ended.type, ended.creditGems);
  if (ended.done) ended.done(paid);
}

void PurchaseManager::Initialize(const std::vector<ProductInfo>& configured, const std::vector<StoreProduct>& catalog) {
  productInfoMap.clear();
  for (std::size_t i = 0; i < configured.size(); ++i) {
    ProductInfo info = configured[i];
    // With three configured products and two catalogue entries, the third keeps the id and price
    // it was configured with.
    if (i < catalog.size()) {
      info.SetID(catalog[i].id);
      info.SetPrice(catalog[i].price);
    }
    // emplace leaves an existing entry alone, so the first product of a type wins; the duplicate
    // still uses up its catalogue position.
    productInfoMap.emplace(info.Type(), std::move(info));
  }
}

bool PurchaseManager::TryGetProductInfo(ProductType type, const ProductInfo*& info) const {
  auto it = productInfoMap.find(type);
  // The pointer leads into the map and is valid until the next Initialize clears it.
  info = it == productInfoMap.end() ? nullptr : &it->second;
  return info != nullptr;
}

const PurchaseManager::ProductInfo* PurchaseManager::FindByID(const std::string& productId) const {
  if (productId.empty()) return nullptr;
  for (const auto& [type, info] : productInfoMap)
    if (info.ID() == productId) return &info;
  return nullptr;
}

void PurchaseManager::ProcessPurchase(ProductType type, const GemSink& creditGems) {
  const ProductInfo* info = nullptr;
  if (!TryGetProductInfo(type, info)) {
    GameFramework::LogManager::LogError("Product missing.");
    return;
  }
  auto addGems = [&](int gems) {
    if (gems <= 0) return;
    // The sink has first claim; addGem runs only when there is no sink or it returns false, so the
    // gems are not credited twice.
    if (creditGems && creditGems(gems)) return;
    if (grants.addGem) grants.addGem(gems);
  };
  auto removeAds = [this] {
    if (grants.removeAds) grants.removeAds();
  };
  switch (type) {
    case ProductType::Gem480:
    case ProductType::Gem1440:
    case ProductType::Gem2680:
    case ProductType::Gem5880:
    case ProductType::Gem12480:
    case ProductType::Gem26880:
      addGems(info->GemCount());
      break;
    case ProductType::GemItem4:
    case ProductType::GemItem8:
    case ProductType::GemItem12:
    case ProductType::GemItem30:
      // A bundle grants three things: its gems, its items and the removal of ads.
      addGems(info->GemCount());
      if (grants.addItems) grants.addItems(info->ItemCount());
      removeAds();
      break;
    case ProductType::RemoveAds:
      removeAds();
      break;
  }
  if (grants.logPurchase) grants.logPurchase(info->ID());
}

std::string PurchaseManager::PriceText(double price) {
  char buffer[32];
  // to_chars ignores the locale and writes the shortest text that reads back as the same double,
  // at most 24 characters, so the buffer is large enough.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, price);
  return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

}  // namespace Lorvane::Purchase
