#pragma once
// Mirrors the element's place in its parent for right-to-left languages:
// anchored x negated, anchor and pivot x replaced by 1 minus the design
// value; y is never touched. Left-to-right restores the design values.
#include "engine/math_types.h"
#include "localization/framework/localization_layout.h"

namespace Lorvane::Localization {

class LocalizationRectTransform : public GameFramework::Localization::LocalizationLayout {
 public:
  void Awake() override;

 protected:
  void UpdateLayout() override;

 private:
  Engine::Vector2 anchoredPosition{}, anchorMin{}, anchorMax{}, pivot{};
};

}  // namespace Lorvane::Localization
