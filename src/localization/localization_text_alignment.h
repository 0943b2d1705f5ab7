#pragma once
// Mirrors a text's alignment for right-to-left languages (left and right
// swap, centred stays); left-to-right restores the design alignment.
#include "engine/text_layout.h"
#include "localization/framework/localization_layout.h"

namespace Engine {
class Text;
}

namespace Lorvane::Localization {

class LocalizationTextAlignment : public GameFramework::Localization::LocalizationLayout {
 public:
  void Awake() override;

  static Engine::TextAnchor Mirrored(Engine::TextAnchor alignment);

 protected:
  void UpdateLayout() override;

 private:
  Engine::Text* text = nullptr;
  Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft;
};

}  // namespace Lorvane::Localization
