#pragma once
// The scene's layer containers, bottom to top as the template stacks them:
// background, views, floating buttons, dialogs, guides, flying effects,
// toast, test tools. Views go to the view, popup or guide layer by their
// ViewLayer.
#include "engine/node.h"
#include "frame/shared_types.h"
#include "frame/singleton_behaviour.h"

namespace Lorvane::UI::View {

class GameLayerController : public GameFramework::SingletonBehaviour<GameLayerController> {
 public:
  // Bound from the template.
  Engine::Handle<Engine::Node> backgroundLayer, viewLayer, popupLayer, guideLayer, animationLayer, toastLayer,
      testLayer;

  Engine::Node* BackgroundLayer() const { return backgroundLayer.Get(); }
  Engine::Node* ViewLayer() const { return viewLayer.Get(); }
  Engine::Node* PopupLayer() const { return popupLayer.Get(); }
  Engine::Node* GuideLayer() const { return guideLayer.Get(); }
  Engine::Node* AnimationLayer() const { return animationLayer.Get(); }
  Engine::Node* ToastLayer() const { return toastLayer.Get(); }
  Engine::Node* TestLayer() const { return testLayer.Get(); }
  // The container of a view layer: guide, popup, or (for anything else) view.
  Engine::Node* LayerFor(View::ViewLayer layer) const;

  void OnDestroy() override {
    if (Instance() == this) ResetInstance();
  }
};

}  // namespace Lorvane::UI::View
