#pragma once
// The in-app store as the game uses it: a catalogue of products (in the
// order of the configured products) and a purchase flow that ends once, on
// the main thread, as completed or not. A platform build implements it over
// the platform's billing; LocalStore simulates it. Screens reach whichever
// is installed through Current(); with none installed nothing can be bought.
#include <string>
#include <vector>

#include "frame/event_list.h"
#include "services/purchase/store_product.h"

namespace Lorvane::Purchase {

class Store {
 public:
  Store() = default;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  virtual ~Store();

  static Store* Current() { return current_; }
  static void Install(Store* store) { current_ = store; }

  virtual const std::vector<StoreProduct>& Catalog() const = 0;
  // Starts buying `productId`; false (and no event) when a purchase is
  // already running or the store does not sell it.
  virtual bool Purchase(const std::string& productId) = 0;
  virtual bool IsPurchasing() const = 0;

  // A purchase ended: the product id, and whether it was paid for.
  GameFramework::Event<const std::string&, bool>& OnPurchaseEnded() { return onPurchaseEnded; }

 protected:
  GameFramework::Event<const std::string&, bool> onPurchaseEnded;

 private:
  static inline Store* current_ = nullptr;
};

}  // namespace Lorvane::Purchase
