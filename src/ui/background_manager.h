#pragma once
// The full-screen background behind the views. A change fades the old one
// out (then destroys it) while the new one, created in the background layer,
// fades in. Templates are loaded once per type and kept.
#include <functional>
#include <map>
#include <memory>

#include "engine/object.h"
#include "storage/types/background_type.h"

namespace Engine {
class Template;
}
namespace GameFramework::UI {
class UIElementController;
}

namespace Lorvane::UI {

namespace View {
class GameLayerController;
}

class BackgroundManager {
 public:
  // Finds the template of a background; the storage loader by default.
  using BackgroundLoader = std::function<bool(BackgroundType, std::shared_ptr<Engine::Template>& out)>;

  BackgroundManager();

  // Nothing when that background is already shown, or when its template is
  // missing (the current one stays).
  void UpdateBackground(BackgroundType type, bool immediate = false);
  BackgroundType CurrentBackgroundType() const { return currentBackgroundType; }
  // The background shown now; null before the first and after it was destroyed.
  GameFramework::UI::UIElementController* CurrentBackground() const { return currentBackground.Get(); }

  void SetBackgroundLoader(BackgroundLoader loader) { backgroundLoader = std::move(loader); }
  // The layers; GameLayerController::Instance() when unset.
  void SetGameLayer(View::GameLayerController* layer);

 private:
  View::GameLayerController* Layers() const;

  std::map<BackgroundType, std::shared_ptr<Engine::Template>> backgroundCache;
  BackgroundLoader backgroundLoader;
  Engine::Handle<GameFramework::UI::UIElementController> currentBackground;
  BackgroundType currentBackgroundType = BackgroundType::Loading;
  Engine::Handle<View::GameLayerController> gameLayer;
  bool hasGameLayer = false;
};

}  // namespace Lorvane::UI
