/*
 * Shows a product's price and turns clicks into purchases through the current PurchaseManager.
 * Start connects the ButtonController on the same node and draws the price; Click hands the
 * manager a gem sink and an end callback, and `waiting` blocks further clicks until the latter
 * runs. Both callbacks hold a handle, not `this`, because the button may be destroyed before the
 * store answers.
 */
#include "services/purchase/purchase_button.h"

#include "engine/node.h"
#include "frame/log_manager.h"
#include "services/purchase/purchase_manager.h"
#include "ui/button_controller.h"

namespace Lorvane::Purchase {

void PurchaseButton::SetProductType(ProductType type) {
  if (productType == type && started) return;
  // Before Start the type is only stored; Start draws it.
  productType = type;
  if (started) UpdateButton();
}

void PurchaseButton::UpdateButton() {
  const auto* manager = PurchaseManager::Current();
  const PurchaseManager::ProductInfo* info = nullptr;
  if (!manager || !manager->TryGetProductInfo(productType, info)) {
    GameFramework::LogManager::LogError("Product missing. (" + node().name() + ")");
    return;
  }
  if (Engine::Text* t = textPrice.Get()) t->SetText("$" + PurchaseManager::PriceText(info->Price()));
}

void PurchaseButton::Start() {
  started = true;
  Engine::Handle<PurchaseButton> self(this);
  if (auto* button = node().GetComponent<UI::ButtonController>())
    clickConnection = button->OnClick().Connect([self] {
      if (self) self->Click();
    });
  UpdateButton();
}

void PurchaseButton::Click() {
  auto* manager = PurchaseManager::Current();
  if (waiting || !manager) {
    if (!manager) GameFramework::LogManager::LogError("Product missing.");
    return;
  }
  Engine::Handle<PurchaseButton> self(this);
  // The gems fly from this button while it is on screen; once it is gone the
  // manager credits them without the flight.
  PurchaseManager::GemSink sink = [self](int gems) {
    return self && self->creditGems && self->creditGems(gems);
  };
  // A refused purchase returns false and leaves the button ready for another click.
  waiting = manager->Purchase(productType, std::move(sink), [self](bool paid) {
    if (!self) return;
    // Cleared before the event, so a handler may click again at once.
    self->waiting = false;
    if (paid) self->onPurchaseComplete();
  });
}

void PurchaseButton::OnDestroy() { clickConnection.Reset(); }

}  // namespace Lorvane::Purchase
