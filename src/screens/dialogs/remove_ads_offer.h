#pragma once
// The remove-ads button of the settings and pause dialogs. Its text gets
// the product's price as insert value when the purchase service knows the
// product; without the product (nothing to buy), or once ads are removed,
// the button is hidden rather than showing a placeholder or doing nothing.
#include "engine/node.h"
#include "frame/event_list.h"
#include "localization/framework/localization_text.h"
#include "services/purchase/purchase_button.h"

namespace Lorvane::Screens {

class RemoveAdsOffer {
 public:
  // Sets the price text and the button's visibility; both handles optional.
  static void Apply(const Engine::Handle<GameFramework::Localization::LocalizationText>& text,
                    const Engine::Handle<Purchase::PurchaseButton>& button);
  // Hides the button when ads get removed while the dialog is open.
  static GameFramework::Connection Follow(const Engine::Handle<Purchase::PurchaseButton>& button);
  // The price text of the remove-ads product; false when it is unknown.
  static bool TryGetPriceText(std::string& price);
};

}  // namespace Lorvane::Screens
