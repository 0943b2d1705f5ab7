#pragma once
// Mirrors the element's layout groups for right-to-left languages: a
// horizontal group places its children from the right, a grid starts at the
// right-hand corner of the same edge. Left-to-right restores the design.
#include "engine/grid_layout_group.h"
#include "localization/framework/localization_layout.h"

namespace Engine {
class HorizontalLayoutGroup;
}

namespace Lorvane::Localization {

class LocalizationLayout : public GameFramework::Localization::LocalizationLayout {
 public:
  void Awake() override;

  // The corner a grid starts at: an upper corner becomes upper-right when
  // right-to-left and upper-left otherwise; a lower corner likewise.
  static Engine::GridLayoutGroup::Corner MirroredCorner(Engine::GridLayoutGroup::Corner corner, bool rightToLeft);

 protected:
  void UpdateLayout() override;

 private:
  Engine::HorizontalLayoutGroup* horizontalLayoutGroup = nullptr;
  Engine::GridLayoutGroup* gridLayoutGroup = nullptr;
  bool designReversed = false;
};

}  // namespace Lorvane::Localization
