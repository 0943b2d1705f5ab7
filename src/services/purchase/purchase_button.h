#pragma once
// The buy button of one product. Put it beside a ButtonController: a click
// buys the product through the purchase manager, which grants it once when
// the store reports it paid; then onPurchaseComplete is raised. `textPrice`
// shows "$" and the price.
#include <functional>

#include "content/configure/product_type.h"
#include "engine/component.h"
#include "engine/text.h"
#include "frame/event_list.h"
#include "services/purchase/purchase_manager.h"

namespace Lorvane::Purchase {

class PurchaseButton : public Engine::Component {
 public:
  using ProductType = Configure::Configures::ProductType;

  // Bound from the template; optional.
  Engine::Handle<Engine::Text> textPrice;
  // Where bought gems go; unset: the purchase manager's own grant.
  PurchaseManager::GemSink creditGems;

  ProductType GetProductType() const { return productType; }
  // Changing it redraws the button.
  void SetProductType(ProductType type);
  // Finds the product ("Product missing." when absent; the text stays) and
  // writes its price.
  void UpdateButton();
  // What a tap does (tests and keyboard call it too).
  void Click();
  // A purchase this button started is running.
  bool IsWaitingForPurchase() const { return waiting; }

  GameFramework::Event<>& OnPurchaseComplete() { return onPurchaseComplete; }

  void Start() override;
  void OnDestroy() override;

 private:
  ProductType productType = ProductType::RemoveAds;
  bool started = false;
  bool waiting = false;
  GameFramework::Event<> onPurchaseComplete;
  GameFramework::Connection clickConnection;
};

}  // namespace Lorvane::Purchase
