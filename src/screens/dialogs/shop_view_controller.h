#pragma once
// The shop: gem packs and bundles, each a ShopItem under the item
// container. Leaving it while a video is ready brings up the free-gems offer
// (the view system does that for every way out).
#include "engine/node.h"
#include "ui/view/view_element_controller.h"

namespace Lorvane::Screens {

class ShopViewController : public UI::View::ViewElementController {
 public:
  // Bound from the template.
  Engine::Handle<Engine::Node> itemContainer;

 protected:
  // Every item found under the container, inactive ones included.
  void OnInitialize() override;
};

}  // namespace Lorvane::Screens
