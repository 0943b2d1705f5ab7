/*
 * Writes the current language's sprite for a key onto an image element. Enabling subscribes to
 * language changes and updates at once, disabling unsubscribes, and a changed key updates
 * directly.
 */
#include "localization/framework/localization_image.h"

#include "engine/image.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "frame/log_manager.h"
#include "localization/framework/localization_system.h"

namespace GameFramework::Localization {

void LocalizationImage::SetKey(std::string value) {
  if (value == key) return;
  key = std::move(value);
  UpdateImage();
}

Engine::Image* LocalizationImage::Image() {
  if (!image) image = node().GetComponent<Engine::Image>();
  return image;
}

void LocalizationImage::Awake() {
  // A key set beforehand wins; otherwise the shown sprite's name has to be adopted before OnEnable
  // looks the key up.
  if (!key.empty()) return;
  if (auto* element = Image(); element && element->sprite()) key = element->sprite()->name();
}

void LocalizationImage::UpdateImage() {
  auto* system = LocalizationSystem::Instance();
  Engine::Image* element = Image();
  if (!system || !element) return;
  std::shared_ptr<Engine::Sprite> sprite;
  // A key stored with a null sprite counts as missing too.
  if (!system->TryGetSprite(key, sprite) || !sprite) {
    LogManager::LogError("Localization image missing.");
    return;
  }
  element->SetSprite(sprite);
  // Sizing follows the assignment so that it uses the new sprite.
  element->SetNativeSize();
}

void LocalizationImage::OnEnable() {
  if (auto* system = LocalizationSystem::Instance())
    languageChanged =
        system->OnLanguageChanged().Connect([this](LocalizationSystem*, const LanguageInfo&) { UpdateImage(); });
  UpdateImage();
}

void LocalizationImage::OnDisable() { languageChanged.Reset(); }

}  // namespace GameFramework::Localization
