#pragma once
// Shows the image of a key in the current language on the node's Image at
// its natural size, and follows every language change while enabled.
#include <string>

#include "frame/game_framework_behaviour.h"

namespace Engine {
class Image;
}

namespace GameFramework::Localization {

class LocalizationImage : public GameFrameworkBehaviour {
 public:
  const std::string& Key() const { return key; }
  // Stores a different key and updates the image; the same key does nothing.
  void SetKey(std::string value);
  // The image element written to: the node's Image unless one was set.
  Engine::Image* Image();
  void SetImage(Engine::Image* element) { image = element; }

  // Looks the key up in the current language's images; logs "Localization
  // image missing." and leaves the element alone when absent.
  void UpdateImage();

  // Without a key, the key becomes the name of the sprite already shown.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Set by view templates.
  std::string key;

 private:
  Engine::Image* image = nullptr;
  Connection languageChanged;
};

}  // namespace GameFramework::Localization
