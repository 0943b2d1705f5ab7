/*
 * Maps a view's layer setting to its container node, which can be null, so the caller has to check
 * it.
 */
#include "ui/view/game_layer_controller.h"

namespace Lorvane::UI::View {

Engine::Node* GameLayerController::LayerFor(View::ViewLayer layer) const {
  switch (layer) {
    case View::ViewLayer::GuideLayer: return GuideLayer();
    case View::ViewLayer::PopupLayer: return PopupLayer();
    case View::ViewLayer::GameViewLayer: break;
  }
  return ViewLayer();
}

}  // namespace Lorvane::UI::View
