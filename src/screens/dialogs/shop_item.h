#pragma once
// One offer of the shop: its product's buy button and what it grants
// (gems, and for the bundles add-time, eraser and answer items). Bought
// gems fly from the offer to the counter through the gem spawner, which
// credits each icon's share as it lands.
#include "content/configure/product_type.h"
#include "engine/component.h"
#include "engine/text.h"
#include "services/purchase/purchase_button.h"

namespace Lorvane::Screens {

class ShopItem : public Engine::Component {
 public:
  using ProductType = Configure::Configures::ProductType;
  // Icons a bought gem pack flies as.
  static constexpr int gemIconCount = 10;

  // Bound from the template; all optional but the product.
  ProductType productType = ProductType::Gem480;
  Engine::Handle<Purchase::PurchaseButton> purchaseButton;
  Engine::Handle<Engine::Text> textGemCount;
  Engine::Handle<Engine::Text> textAddTimeCount;
  Engine::Handle<Engine::Text> textHintCount;
  Engine::Handle<Engine::Text> textHint2Count;
  Engine::Handle<Engine::Text> textHintAnswerCount;

  // Finds the product ("Product missing." and nothing when absent), hands
  // its type to the buy button and writes the counts. Safe to call again.
  void UpdateUI();

  void Start() override { UpdateUI(); }

 private:
  bool CreditGems(int gems);
};

}  // namespace Lorvane::Screens
