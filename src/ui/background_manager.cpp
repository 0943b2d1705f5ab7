/*
 * Replaces the background in an order that lets a failure leave the current one untouched: find
 * the template, find the parent layer, build the new tree, and only then retire the old one. The
 * new controller and its type are recorded together at the end, so a failed change can be
 * requested again.
 */
#include "ui/background_manager.h"

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/template.h"
#include "frame/log_manager.h"
#include "storage/storage_system.h"
#include "ui/framework/ui_element_controller.h"
#include "ui/view/game_layer_controller.h"

namespace Lorvane::UI {

using GameFramework::LogManager;

BackgroundManager::BackgroundManager() : backgroundLoader(&Storage::StorageSystem::TryLoadBackground) {}

void BackgroundManager::SetGameLayer(View::GameLayerController* layer) {
  gameLayer = layer;
  // Kept apart from the handle so that a layer that was set and later destroyed gives null, while
  // one never set falls back to the singleton.
  hasGameLayer = layer != nullptr;
}

View::GameLayerController* BackgroundManager::Layers() const {
  return hasGameLayer ? gameLayer.Get() : View::GameLayerController::Instance();
}

void BackgroundManager::UpdateBackground(BackgroundType type, bool immediate) {
  // The type alone is not enough: it is Loading before anything has been shown and keeps its value
  // after the background is destroyed.
  if (currentBackground && currentBackgroundType == type) return;
  const std::string name(ToString(type));
  auto found = backgroundCache.find(type);
  if (found == backgroundCache.end()) {
    std::shared_ptr<Engine::Template> prefab;
    // A failed load is not cached, so the next request for this type tries the loader again.
    if (!backgroundLoader || !backgroundLoader(type, prefab) || !prefab) {
      LogManager::LogError("Background missing: " + name);
      return;
    }
    found = backgroundCache.emplace(type, std::move(prefab)).first;
  }
  View::GameLayerController* layers = Layers();
  Engine::Node* parent = layers ? layers->BackgroundLayer() : nullptr;
  if (!parent) {
    LogManager::LogError("Background not created, there is no background layer: " + name);
    return;
  }
  std::vector<Engine::TemplateError> errors;
  // Owned locally until it is added to the layer, so the early return below frees a tree that
  // lacks a controller.
  std::unique_ptr<Engine::Node> built = found->second->Instantiate(errors);
  auto* controller = built ? built->GetComponent<GameFramework::UI::UIElementController>() : nullptr;
  if (!controller) {
    LogManager::LogError("Background template " + std::string(built ? "without an element controller: " : "has errors: ") +
                         name);
    return;
  }
  if (auto* old = currentBackground.Get()) {
    if (auto* visible = old->VisibleElement())
      visible->Destroy(immediate);
    else
      Engine::Node::Destroy(old->node());
  }
  // This empties built, but the controller pointer stays usable because the layer now owns the
  // same tree.
  parent->AddChild(std::move(built));
  controller->Initialize();
  if (auto* visible = controller->VisibleElement()) visible->Show(immediate);
  currentBackground = controller;
  currentBackgroundType = type;
}

}  // namespace Lorvane::UI
