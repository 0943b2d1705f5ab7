/*
 * Sells a fixed catalogue one purchase at a time. Purchase checks the id, puts up a StoreOverlay
 * and returns; the panel's onEnd later leads to Ended, which takes the panel down, clears the
 * purchase state and raises onPurchaseEnded. The purchasing flag and productId carry the purchase
 * between the two.
 */
#include "services/purchase/local_store.h"

#include <cctype>

#include "engine/scene.h"
#include "frame/log_manager.h"
#include "platform/settings.h"
#include "services/purchase/purchase_manager.h"
#include "services/purchase/store_overlay.h"
#include "ui/view/game_layer_controller.h"

namespace Lorvane::Purchase {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative char values other than EOF, hence the cast to unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

LocalStore::LocalStore(const std::vector<ProductType>& types) {
  // The order matters: PurchaseManager matches catalogue entries to configured products by
  // position.
  for (ProductType type : types) {
    const std::string name = Lower(Configure::Configures::kProductTypeNames.Name(type));
    catalog.push_back({ProductId(type), Platform::Settings::GetDouble("store_price_" + name, DefaultPrice(type))});
  }
}

// The flag drops first, so a callback from the panel during or after teardown does nothing.
LocalStore::~LocalStore() {
  *alive = false;
  if (Engine::Node* n = overlay.Get()) Engine::Node::Destroy(*n);
}

std::string LocalStore::ProductId(ProductType type) {
  return "lorvane." + Lower(Configure::Configures::kProductTypeNames.Name(type));
}

double LocalStore::DefaultPrice(ProductType type) {
  switch (type) {
    case ProductType::RemoveAds: return 2.99;
    case ProductType::Gem480: return 0.99;
    case ProductType::Gem1440: return 2.99;
    case ProductType::Gem2680: return 4.99;
    case ProductType::Gem5880: return 9.99;
    case ProductType::Gem12480: return 19.99;
    case ProductType::Gem26880: return 39.99;
    case ProductType::GemItem4: return 1.99;
    case ProductType::GemItem8: return 3.99;
    case ProductType::GemItem12: return 5.99;
    case ProductType::GemItem30: return 12.99;
  }
  // Covers values outside the listed types.
  return 0.99;
}

StoreOverlay* LocalStore::Overlay() const {
  Engine::Node* n = overlay.Get();
  return n ? n->GetComponent<StoreOverlay>() : nullptr;
}

bool LocalStore::Purchase(const std::string& id) {
  if (purchasing) return false;
  const StoreProduct* product = nullptr;
  for (const auto& p : catalog)
    if (p.id == id) product = &p;
  if (!product || id.empty()) {
    GameFramework::LogManager::LogError("Product missing.");
    return false;
  }
  Engine::Node* parent = overlayParent ? overlayParent() : nullptr;
  if (!parent)
    if (auto* layers = UI::View::GameLayerController::Instance()) parent = layers->ToastLayer();
  Engine::Node& node = parent ? parent->AddChild("Store") : Engine::Scene::Current().CreateRoot("Store");
  purchasing = true;
  productId = id;
  auto& panel = node.AddComponent<StoreOverlay>();
  std::weak_ptr<bool> weak = alive;
  // An expired or false flag means the store is gone or going, and `this` must not be touched.
  panel.onEnd = [this, weak](bool paid) {
    if (auto a = weak.lock(); a && *a) Ended(paid);
  };
  panel.Build(id, "$" + PurchaseManager::PriceText(product->price), confirmSeconds);
  overlay = &node;
  GameFramework::LogManager::Log("Store purchase start: " + id);
  return true;
}

void LocalStore::Ended(bool paid) {
  if (Engine::Node* n = overlay.Get()) Engine::Node::Destroy(*n);
  overlay.Reset();
  // The state is cleared before the event, so a listener can start the next purchase from inside
  // it; the id moves to a local because that purchase would overwrite productId.
  purchasing = false;
  const std::string id = std::move(productId);
  productId.clear();
  GameFramework::LogManager::Log(std::string(paid ? "Store purchase complete: " : "Store purchase cancel: ") + id);
  onPurchaseEnded(id, paid);
}

}  // namespace Lorvane::Purchase
