#include "screens/dialogs/shop_item.h"

#include <string>

#include "engine/node.h"
#include "frame/log_manager.h"
#include "gameplay/gem_spawner.h"
#include "localization/framework/localization_text.h"
#include "screens/screen_utility.h"
#include "services/purchase/purchase_manager.h"

namespace Lorvane::Screens {

namespace {

void SetCount(const Engine::Handle<Engine::Text>& text, int count) {
  if (Engine::Text* t = text.Get())
    t->SetText(GameFramework::Localization::LocalizationText::GetLayoutText({"×", std::to_string(count)}));
}

}  // namespace

void ShopItem::UpdateUI() {
  const auto* manager = Purchase::PurchaseManager::Current();
  const Purchase::PurchaseManager::ProductInfo* info = nullptr;
  if (!manager || !manager->TryGetProductInfo(productType, info)) {
    GameFramework::LogManager::LogError("Product missing.");
    return;
  }
  if (auto* button = purchaseButton.Get()) {
    button->SetProductType(productType);
    Engine::Handle<ShopItem> self(this);
    button->creditGems = [self](int gems) { return self && self->CreditGems(gems); };
  }
  SetCount(textGemCount, info->GemCount());
  SetCount(textAddTimeCount, info->ItemCount());
  SetCount(textHintCount, info->ItemCount());
  SetCount(textHint2Count, info->ItemCount());
  SetCount(textHintAnswerCount, info->ItemCount());
}

bool ShopItem::CreditGems(int gems) {
  auto* spawner = GemSpawner::Instance();
  if (!spawner || !node().activeInHierarchy()) return false;
  spawner->SpawnReward(ScreenUtility::SpawnerPosition(node()), gems, gems < gemIconCount ? gems : gemIconCount);
  return true;
}

}  // namespace Lorvane::Screens
