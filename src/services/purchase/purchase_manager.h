#pragma once
// Knows the in-app products (what each grants, from the configuration; its
// store id and price, from the store's catalogue) and grants a completed
// purchase. What a grant changes belongs to the player, which lives in a
// higher layer, so the grants are links the composition root sets; unset
// grants do nothing.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/configure/product_info.h"
#include "frame/event_list.h"
#include "services/purchase/store_product.h"

namespace Lorvane::Purchase {

class Store;

class PurchaseManager {
 public:
  using ProductInfo = Configure::Configures::ProductInfo;
  using ProductType = Configure::Configures::ProductType;

  // Takes bought gems (the shop flies them to the counter); false when it
  // cannot (its screen is gone), and the addGem grant takes them instead.
  using GemSink = std::function<bool(int)>;

  struct Grants {
    // Gems bought, when the purchase names no other way to credit them.
    std::function<void(int)> addGem;
    // Add-time and hint items, `count` of each.
    std::function<void(int count)> addItems;
    std::function<void()> removeAds;
    std::function<void(const std::string& productId)> logPurchase;
  };
  Grants grants;

  // The registry's; null when it holds none.
  static PurchaseManager* Current();

  // The configured products of the registry's configuration, with the
  // installed store's catalogue.
  // Also listens to the installed store (ListenTo).
  void Initialize();
  // Grants the purchases `store` reports, so a purchase is granted even when
  // the screen that started it has closed meanwhile. Null: none.
  void ListenTo(Store* store);
  // The i-th configured product takes the i-th catalogue entry's id and
  // price; a later product of a type already present is ignored. Products
  // without a catalogue entry keep an empty id (they cannot be bought).
  void Initialize(const std::vector<ProductInfo>& configured, const std::vector<StoreProduct>& catalog);

  // Null on false.
  bool TryGetProductInfo(ProductType type, const ProductInfo*& info) const;
  // The product of a store id; null when none.
  const ProductInfo* FindByID(const std::string& productId) const;

  // Buys `type` through the installed store; false when it has no store id,
  // there is no store or a purchase is running. When the store reports it
  // paid, the product is granted exactly once (gems through `creditGems`),
  // then `done(paid)` is called.
  bool Purchase(ProductType type, GemSink creditGems = {}, std::function<void(bool paid)> done = {});
  bool IsPurchasing() const { return pending.has_value(); }

  // Grants what a completed purchase of `type` buys; "Product missing." and
  // nothing when there is none.
  void ProcessPurchase(ProductType type, const GemSink& creditGems = {});

  // The price as an invariant decimal ("0.99", "4.5", "12").
  static std::string PriceText(double price);

 private:
  struct Pending {
    ProductType type;
    std::string id;
    GemSink creditGems;
    std::function<void(bool)> done;
  };
  void PurchaseEnded(const std::string& productId, bool paid);

  std::map<ProductType, ProductInfo> productInfoMap;
  std::optional<Pending> pending;
  GameFramework::Connection storeConnection;
};

}  // namespace Lorvane::Purchase
