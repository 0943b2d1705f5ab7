#pragma once
// The game's view system: opens views by ViewType (and style) from their
// templates, which it loads once and keeps; places new views in their layer;
// applies the settings of the view that comes on top to the background and
// the floating buttons; plays the enter and quit sounds; and sends the back
// key to the view on top. A type whose template is missing is logged and
// leaves everything as it was; the template is looked for again next time.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "frame/event_list.h"
#include "frame/shared_types.h"
#include "ui/framework/view/view_element_system.h"

namespace Engine {
class Template;
}

namespace Lorvane::UI {
class BackgroundManager;
class FloatUILayerController;
}  // namespace Lorvane::UI

namespace Lorvane::UI::View {

class ViewElementController;
class GameLayerController;

class ViewElementSystem : public GameFramework::UI::View::ViewElementSystem {
 public:
  using Base = GameFramework::UI::View::ViewElementSystem;
  // Finds the template of a type and style; the storage loader (A/B path
  // first, then the plain one) by default.
  using ViewLoader = std::function<bool(ViewType, std::string_view style, std::shared_ptr<Engine::Template>& out)>;

  ViewElementSystem();

  // Sends the back key to the view on top from now on.
  void Initialize(GameFramework::Event<>& onGetKeyEscapeDown);

  // Creates, initialises and enters a view (with the enter sound, except
  // for the loading view); false, with nothing changed, when it cannot be
  // created.
  bool EnterView(ViewType type, bool immediate = false, const std::string& style = {});
  // Same, quitting the top view first; the top view stays when the new one
  // cannot be created.
  bool ChangeView(ViewType type, bool immediate = false, const std::string& style = {});
  // The top view, animated unless `immediate`; false when there is none.
  bool TryQuitView(bool immediate = false);
  using Base::ChangeView;
  using Base::EnterView;
  using Base::TryQuitView;

  // Looks up (loading and keeping it when needed) the template and creates
  // the view in its layer, not yet initialised.
  bool TryInstantiateView(ViewType type, const std::string& style, ViewElementController*& controller);

  // The back key: reaches the view last brought on top when its settings
  // allow it and it takes touches (not during its show or hide).
  void OnEscapeKeyDown();

  // The real view last brought on top.
  ViewType CurrentViewType() const { return currentViewType; }
  ViewElementController* CurrentViewElementController() const;
  bool HasCurrentView() const { return hasCurrentView; }

  // ---- wiring (UISystemManager sets these; tests replace them) ----
  void SetViewLoader(ViewLoader loader) { viewLoader = std::move(loader); }
  void SetBackgroundManager(BackgroundManager* manager) { backgroundManager = manager; }
  // The floating buttons; FloatUILayerController::Instance() when unset.
  void SetFloatUILayer(FloatUILayerController* layer);
  // The layer containers; GameLayerController::Instance() when unset.
  void SetGameLayer(GameLayerController* layer);

  // Templates kept, over every type and style.
  std::size_t CachedTemplateCount() const;
  void ClearCache() { viewCache.clear(); }

 private:
  void ViewChanged(const ViewChange& change);
  FloatUILayerController* FloatUI() const;
  GameLayerController* Layers() const;

  std::map<ViewType, std::map<std::string, std::shared_ptr<Engine::Template>>> viewCache;
  ViewLoader viewLoader;
  BackgroundManager* backgroundManager = nullptr;
  Engine::Handle<FloatUILayerController> floatUILayer;
  bool hasFloatUILayer = false;
  Engine::Handle<GameLayerController> gameLayer;
  bool hasGameLayer = false;
  ViewType currentViewType = ViewType::Loading;
  bool hasCurrentView = false;
  Engine::Handle<ViewElementController> currentViewElementController;
  GameFramework::Connection escapeConnection;
};

}  // namespace Lorvane::UI::View
