/*
 * Turns a view type and style into a live view on the base class's stack and keeps the rest of the
 * screen in step with it. EnterView and ChangeView both create the view through
 * TryInstantiateView, initialise it and hand its element to the base. The base's change event then
 * leads to ViewChanged, which applies the new view's settings and records it as current. The back
 * key relies on that record, so a view has to pass through ViewChanged before it can receive the
 * key.
 */
#include "ui/view/view_element_system.h"

#include <vector>

#include "engine/node.h"
#include "engine/template.h"
#include "frame/log_manager.h"
#include "storage/resource_path.h"
#include "storage/storage_system.h"
#include "ui/background_manager.h"
#include "ui/float_ui_layer_controller.h"
#include "ui/ui_links.h"
#include "ui/view/game_layer_controller.h"
#include "ui/view/view_element_controller.h"
#include "ui/view/view_element_settings.h"

namespace Lorvane::UI::View {

using GameFramework::LogManager;

namespace {
// Null for a null view and also for settings of another type, because dynamic_cast on a pointer
// gives null when the type does not match.
View::ViewElementSettings* SettingsOf(const GameFramework::UI::View::IViewElement* view) {
  return view ? dynamic_cast<View::ViewElementSettings*>(view->Settings()) : nullptr;
}
std::string ViewName(ViewType type, const std::string& style) {
  return Storage::ResourcePath::GetViewName(type, style);
}
}  // namespace

ViewElementSystem::ViewElementSystem() : viewLoader(&Storage::StorageSystem::TryLoadView) {
  // Connected in the constructor rather than in Initialize, so settings are applied even to views
  // opened before the back key is wired.
  OnViewChanged().Add([this](Base&, const ViewChange& change) { ViewChanged(change); });
}

void ViewElementSystem::Initialize(GameFramework::Event<>& onGetKeyEscapeDown) {
  escapeConnection = onGetKeyEscapeDown.Connect([this] { OnEscapeKeyDown(); });
}

void ViewElementSystem::SetFloatUILayer(FloatUILayerController* layer) {
  floatUILayer = layer;
  // The flag remembers that a layer was set, apart from what the handle holds now. FloatUI()
  // therefore keeps answering from the handle and does not switch to the scene's instance; setting
  // null restores the instance. The game layer follows the same rule.
  hasFloatUILayer = layer != nullptr;
}

void ViewElementSystem::SetGameLayer(GameLayerController* layer) {
  gameLayer = layer;
  hasGameLayer = layer != nullptr;
}

FloatUILayerController* ViewElementSystem::FloatUI() const {
  return hasFloatUILayer ? floatUILayer.Get() : FloatUILayerController::Instance();
}

GameLayerController* ViewElementSystem::Layers() const {
  return hasGameLayer ? gameLayer.Get() : GameLayerController::Instance();
}

ViewElementController* ViewElementSystem::CurrentViewElementController() const {
  return currentViewElementController.Get();
}

std::size_t ViewElementSystem::CachedTemplateCount() const {
  std::size_t n = 0;
  // Counts styles, not types: two styles of one type and one of another give 3. A type whose
  // lookup failed may have an empty inner map, which adds nothing.
  for (const auto& [type, styles] : viewCache) n += styles.size();
  return n;
}

bool ViewElementSystem::TryInstantiateView(ViewType type, const std::string& style,
                                           ViewElementController*& controller) {
  controller = nullptr;
  auto& styles = viewCache[type];
  auto found = styles.find(style);
  if (found == styles.end()) {
    std::shared_ptr<Engine::Template> prefab;
    // A miss is not remembered: the template may be there next time.
    if (!viewLoader || !viewLoader(type, style, prefab) || !prefab) {
      LogManager::LogError("View missing: " + ViewName(type, style));
      return false;
    }
    // Stored before the view is built, so a later failure in this method does not cost another
    // load on the next try.
    found = styles.emplace(style, std::move(prefab)).first;
  }
  GameLayerController* layers = Layers();
  if (!layers) {
    LogManager::LogError("View not created, there are no layers: " + ViewName(type, style));
    return false;
  }
  std::vector<Engine::TemplateError> errors;
  std::unique_ptr<Engine::Node> view = found->second->Instantiate(errors);
  if (!view) {
    LogManager::LogError("View template has errors: " + ViewName(type, style));
    return false;
  }
  auto* created = view->GetComponent<ViewElementController>();
  // Settings() does its own lookup, so it works here although the controller is not initialised
  // yet; the layer has to be known before the view can be placed.
  View::ViewElementSettings* settings = created ? created->Settings() : nullptr;
  if (!created || !settings) {
    LogManager::LogError("View template without " + std::string(created ? "settings" : "a view controller") + ": " +
                         ViewName(type, style));
    return false;
  }
  Engine::Node* parent = layers->LayerFor(settings->viewLayer);
  if (!parent) {
    LogManager::LogError("View not created, its layer is missing: " + ViewName(type, style));
    return false;
  }
  // Until this point the local pointer owns the node, and an early return destroys it. Afterwards
  // the parent owns it, and `created` still points to the same controller.
  parent->AddChild(std::move(view));
  // Set before Initialize runs, so OnInitialize finds a system and does not replace it with the
  // registry's.
  created->viewElementSystem = this;
  controller = created;
  return true;
}

bool ViewElementSystem::EnterView(ViewType type, bool immediate, const std::string& style) {
  ViewElementController* controller = nullptr;
  if (!TryInstantiateView(type, style, controller)) return false;
  // Must come before the base enters the view: initialising links the settings to the controller,
  // and ViewChanged reads that link to record the current controller.
  controller->Initialize();
  Base::EnterView(controller->ViewElement(), immediate);
  if (type != ViewType::Loading) UILinks::Current().PlaySound(UISound::ViewEnter);
  return true;
}

bool ViewElementSystem::ChangeView(ViewType type, bool immediate, const std::string& style) {
  ViewElementController* controller = nullptr;
  // The new view is created before the base touches the old one, which is why a failure leaves the
  // top view in place.
  if (!TryInstantiateView(type, style, controller)) return false;
  controller->Initialize();
  Base::ChangeView(controller->ViewElement(), immediate);
  UILinks::Current().PlaySound(UISound::ViewEnter);
  return true;
}

bool ViewElementSystem::TryQuitView(bool immediate) {
  // The base hands back the view it quit; this overload drops that reference.
  std::shared_ptr<GameFramework::UI::View::IViewElement> quit;
  return Base::TryQuitView(quit, immediate);
}

void ViewElementSystem::ViewChanged(const ViewChange& change) {
  // A change that leads to no real view ends here, so the current type and controller keep their
  // last values and no quit sound plays.
  if (!change.next || IsEmptyView(*change.next)) return;
  View::ViewElementSettings* next = SettingsOf(change.next.get());
  if (next) {
    // Each flag opts in to one change; a view that leaves a flag off inherits what the view before
    // it set up.
    if (next->changeBackground && backgroundManager)
      backgroundManager->UpdateBackground(next->backgroundType, change.immediate);
    if (FloatUILayerController* floatUI = FloatUI()) {
      if (next->changeFloatButton) {
        floatUI->SetShopShow(next->showShopButton, change.immediate);
        floatUI->SetBackShow(next->showBackButton, change.immediate);
      }
      if (next->changeFloatButtonRaycast) floatUI->SetShopEnable(next->shopButtonRaycast);
      if (next->moveShopButton) floatUI->MoveShopButton(next->shopButtonOffset);
    }
    currentViewType = next->viewType;
    currentViewElementController = next->ViewElementController();
    hasCurrentView = true;
  }
  if (!change.previous || IsEmptyView(*change.previous)) return;
  View::ViewElementSettings* previous = SettingsOf(change.previous.get());
  // This opens a view from inside a change handler, so ViewChanged may run again before this call
  // returns. The current-view fields are already written above, so the nested change has the last
  // word on them.
  if (previous && previous->viewType == ViewType::Shop && UILinks::Current().IsRewardedVideoReady())
    EnterView(ViewType::FreeDiamonds, false, {});
  UILinks::Current().PlaySound(UISound::ViewQuit);
}

void ViewElementSystem::OnEscapeKeyDown() {
  ViewElementController* controller = CurrentViewElementController();
  // The handle can be empty before the first real view has been recorded, and the key is then
  // ignored.
  if (!controller) return;
  View::ViewElementSettings* settings = controller->Settings();
  if (!settings || !settings->enableEscapeKeyDown) return;
  const GameFramework::UI::IInteractableElement* interactable = controller->InteractableElement();
  if (!interactable || !interactable->Interactable()) return;
  controller->EscapeKeyDown();
}

}  // namespace Lorvane::UI::View
