#pragma once
// The game's storage: the two record roots, the save pass (timed, on pause,
// on quit; each pass one commit of the store), and the loaders of packaged
// resources by their named paths.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources.h"
#include "engine/text_asset.h"
#include "frame/event_list.h"
#include "frame/shared_types.h"
#include "storage/framework/storage_system.h"
#include "storage/storage_datas/application_data_container.h"
#include "storage/storage_datas/user_data_container.h"
#include "storage/types/background_type.h"
#include "storage/types/game_area_type.h"

namespace Engine {
class SpriteAtlas;
class Template;
}  // namespace Engine
namespace GameFramework {
class ApplicationController;
}

namespace Lorvane::Storage {

class StorageSystem : public GameFramework::Storage::StorageSystem {
 public:
  using Language = GameFramework::Localization::Language;
  using TextRequest = Engine::Resources::Request<Engine::TextAsset>;

  // More real time than this since the last timed pass starts the next one.
  static constexpr double kSaveInterval = 1.0;

  StorageSystem();

  StorageDatas::ApplicationDataContainer& Application() { return applicationDataContainer; }
  StorageDatas::UserDataContainer& UserData() { return userDataContainer; }

  // Saves on the application's pause and quit, and checks the timer every
  // frame. Uses ApplicationController::Instance(); logs and does nothing
  // when there is none.
  void Initialize();
  void Initialize(GameFramework::ApplicationController& application);

  // The save pass: every changed record, application root first, then one
  // commit. A pass with nothing changed writes nothing.
  void SaveStorageData();
  void UpdateHandler();
  double LastTimedSave() const { return time; }

  // ---- packaged resources ----
  // The configuration's packaged text (enciphered); empty when absent. The
  // configuration layer deciphers and parses it.
  static std::optional<std::string> LoadGameConfigureText();
  static std::shared_ptr<TextRequest> LoadLevel(Language language, GameMode mode);
  static bool TryLoadLocalizationText(Language language, std::string& text);
  static bool TryLoadLocalizationSprite(Language language, std::shared_ptr<Engine::SpriteAtlas>& atlas);
  static bool TryLoadBackground(UI::BackgroundType type, std::shared_ptr<Engine::Template>& prefab);
  // The A/B form first, then the plain one.
  static bool TryLoadView(UI::View::ViewType type, std::string_view style, std::shared_ptr<Engine::Template>& prefab);
  static bool TryLoadGameArea(UI::GameAreaType type, std::shared_ptr<Engine::Template>& prefab);
  static bool TryLoadDailyChallengeLevel(Language language, std::string& text);
  static bool TryLoadValidCharacters(std::string& text);
  static bool TryLoadIdLib(Language language, std::string& text);

  // ---- the profile picture cache (PNG bytes under the data folder) ----
  bool SaveProfileAvatarCache(std::string_view png);
  bool TryLoadProfileAvatarCache(std::string& png);

 private:
  StorageDatas::ApplicationDataContainer applicationDataContainer;
  StorageDatas::UserDataContainer userDataContainer;
  std::vector<GameFramework::Storage::StorageDataContainer*> storageDataContainers;
  double time = 0;
  // The application controller may be destroyed first (scene changes, tests).
  std::vector<GameFramework::Connection> subscriptions;
};

}  // namespace Lorvane::Storage
