#pragma once
// The stand-in store: every configured product is sold under the id
// "lorvane.<type in lower case>" at the price of the setting
// "store_price_<type in lower case>" (a built-in default otherwise). Buying
// puts a confirmation panel over everything; "Buy" completes the purchase
// after `confirmSeconds` of game time (the simulated payment), "Cancel"
// ends it unpaid.
#include <functional>
#include <memory>
#include <vector>

#include "content/configure/product_type.h"
#include "engine/node.h"
#include "engine/object.h"
#include "services/purchase/store.h"

namespace Lorvane::Purchase {

class StoreOverlay;

class LocalStore : public Store {
 public:
  using ProductType = Configure::Configures::ProductType;
  static constexpr float defaultConfirmSeconds = 1.0f;

  // A catalogue for `types`, in their order.
  explicit LocalStore(const std::vector<ProductType>& types);
  ~LocalStore() override;

  static std::string ProductId(ProductType type);
  static double DefaultPrice(ProductType type);

  const std::vector<StoreProduct>& Catalog() const override { return catalog; }
  bool Purchase(const std::string& productId) override;
  bool IsPurchasing() const override { return purchasing; }

  float ConfirmSeconds() const { return confirmSeconds; }
  void SetConfirmSeconds(float seconds) { confirmSeconds = seconds; }
  // Where the panel goes; unset: the toast layer of the scene's layers, else a root of its own.
  void SetOverlayParent(std::function<Engine::Node*()> parent) { overlayParent = std::move(parent); }
  // The panel on screen; null when none.
  StoreOverlay* Overlay() const;

 private:
  void Ended(bool paid);

  std::vector<StoreProduct> catalog;
  float confirmSeconds = defaultConfirmSeconds;
  bool purchasing = false;
  std::string productId;
  std::function<Engine::Node*()> overlayParent;
  Engine::Handle<Engine::Node> overlay;
  // Ends callbacks of a panel that outlives this store.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Lorvane::Purchase
