/*
 * Refreshes every shop offer, inactive ones too, when the view initializes; without a container it
 * stops after the base class set-up.
 */
#include "screens/dialogs/shop_view_controller.h"

#include <vector>

#include "screens/dialogs/shop_item.h"

namespace Lorvane::Screens {

void ShopViewController::OnInitialize() {
  ViewElementController::OnInitialize();
  Engine::Node* container = itemContainer.Get();
  if (!container) return;
  std::vector<ShopItem*> items;
  container->GetComponentsInChildren<ShopItem>(items, true);
  for (ShopItem* item : items) item->UpdateUI();
}

}  // namespace Lorvane::Screens
