#pragma once
// Mirrors the element's image (arrows, pointing hands) exactly while the
// language is written right to left.
#include "localization/framework/localization_layout.h"

namespace Engine {
class UIFlip;
}

namespace Lorvane::Localization {

class LocalizationImageFlip : public GameFramework::Localization::LocalizationLayout {
 public:
  void Awake() override;

 protected:
  void UpdateLayout() override;

 private:
  Engine::UIFlip* flip = nullptr;
};

}  // namespace Lorvane::Localization
