/*
 * Runs the save pass for both record roots and loads packaged resources by path. Initialize
 * connects the pass to the application's pause, quit and update events; the update handler limits
 * timed passes by real time, while pause and quit save at once. The loaders are thin: each asks
 * ResourcePath for a path and passes it to Resources, with text going through one shared helper
 * that copies it out of the asset.
 */
#include "storage/storage_system.h"

#include "engine/prefs.h"
#include "engine/sprite_atlas.h"
#include "engine/template.h"
#include "engine/time.h"
#include "frame/application_controller.h"
#include "frame/log_manager.h"
#include "storage/framework/resources.h"
#include "storage/resource_path.h"
#include "storage/storage_data_path.h"

namespace Lorvane::Storage {
namespace {
using GameFramework::Storage::Resources;

// Clears the output first, so a failed load leaves an empty string and not the caller's earlier
// text. On success the text is copied, so it stays valid after the asset pointer is released.
bool TryLoadText(const GameFramework::Storage::PathArray& paths, std::string& text) {
  text.clear();
  std::shared_ptr<Engine::TextAsset> asset;
  if (!Resources::TryLoadResource(asset, paths)) return false;
  text.assign(asset->text());
  return true;
}

// The cache file name carries the picture's extension; the stored path does not.
GameFramework::Storage::PathArray AvatarCacheFile() {
  // Declared with plain auto, so this is a local copy and the suffix never reaches the path held
  // elsewhere. The path must have at least one element for back() to be valid.
  auto paths = StorageDataPath::ProfileAvatarCachePath();
  paths.back() += ".png";
  return paths;
}
}  // namespace

StorageSystem::StorageSystem() {
  // The order of this list is the save order. The pointers refer to members of this object, so
  // they are not owned by the list.
  storageDataContainers = {&applicationDataContainer, &userDataContainer};
}

void StorageSystem::Initialize() {
  if (auto* application = GameFramework::ApplicationController::Instance()) {
    Initialize(*application);
  } else {
    GameFramework::LogManager::LogError("Storage: no application controller; records are saved only on request", true);
  }
}

void StorageSystem::Initialize(GameFramework::ApplicationController& application) {
  // Empties the list before connecting, so a second call does not keep the earlier connections
  // beside the new ones, which could run each handler twice.
  subscriptions.clear();
  // The handlers capture this object by pointer, so the connections must not outlive it.
  subscriptions.push_back(application.OnPause().Connect([this] { SaveStorageData(); }));
  subscriptions.push_back(application.OnQuit().Connect([this] { SaveStorageData(); }));
  subscriptions.push_back(application.OnUpdate().Connect([this] { UpdateHandler(); }));
}

void StorageSystem::SaveStorageData() {
  for (auto* container : storageDataContainers) container->SaveData();
  // Also commits the defaults written by first reads since the last pass.
  Engine::Prefs::Save();
}

void StorageSystem::UpdateHandler() {
  const double now = Engine::Time::realtimeSinceStartup();
  // The comparison includes equality: after a timed pass at 10.0 seconds, a frame at exactly 11.0
  // still returns and one at 11.02 saves.
  if (now - time <= kSaveInterval) return;
  // Set to the current time and not advanced by one interval, so a long stall leads to one pass
  // instead of several in a row. Saves on pause and quit do not touch it and so do not delay the
  // next timed pass.
  time = now;
  SaveStorageData();
}

std::optional<std::string> StorageSystem::LoadGameConfigureText() {
  std::string text;
  // An absent resource gives no value, whereas a resource that is present but blank gives an empty
  // string.
  if (!TryLoadText(ResourcePath::ConfigPath(), text)) return std::nullopt;
  return text;
}

std::shared_ptr<StorageSystem::TextRequest> StorageSystem::LoadLevel(Language language, GameMode mode) {
  // The only loader here that returns a request instead of a finished result, so the caller has to
  // wait for it to complete.
  return Resources::LoadResourceAsync<Engine::TextAsset>(ResourcePath::GetLevelPath(language, mode, true));
}

bool StorageSystem::TryLoadLocalizationText(Language language, std::string& text) {
  return TryLoadText(ResourcePath::GetLocalizationTextPath(language), text);
}

bool StorageSystem::TryLoadLocalizationSprite(Language language, std::shared_ptr<Engine::SpriteAtlas>& atlas) {
  return Resources::TryLoadResource(atlas, ResourcePath::GetLocalizationSpritePath(language));
}

bool StorageSystem::TryLoadBackground(UI::BackgroundType type, std::shared_ptr<Engine::Template>& prefab) {
  return Resources::TryLoadResource(prefab, ResourcePath::GetBackgroundPath(type));
}

bool StorageSystem::TryLoadView(UI::View::ViewType type, std::string_view style,
                                std::shared_ptr<Engine::Template>& prefab) {
  // A miss here is an ordinary case, not an error; the result is false only when the second lookup
  // fails too.
  if (Resources::TryLoadResource(prefab, ResourcePath::GetContrastViewPath(type, style))) return true;
  return Resources::TryLoadResource(prefab, ResourcePath::GetViewPath(type, style));
}

bool StorageSystem::TryLoadGameArea(UI::GameAreaType type, std::shared_ptr<Engine::Template>& prefab) {
  return Resources::TryLoadResource(prefab, ResourcePath::GetGameAreaPath(type));
}

bool StorageSystem::TryLoadDailyChallengeLevel(Language language, std::string& text) {
  return TryLoadText(ResourcePath::GetDailyChallengeLevelPath(language), text);
}

bool StorageSystem::TryLoadValidCharacters(std::string& text) {
  return TryLoadText(ResourcePath::GetValidCharactersPath(), text);
}

bool StorageSystem::TryLoadIdLib(Language language, std::string& text) {
  return TryLoadText(ResourcePath::GetIdLibPath(language), text);
}

// Saving and loading both take the path from AvatarCacheFile, so they agree on the file name.
bool StorageSystem::SaveProfileAvatarCache(std::string_view png) { return SaveFile(png, AvatarCacheFile()); }

bool StorageSystem::TryLoadProfileAvatarCache(std::string& png) { return TryLoadFile(png, AvatarCacheFile()); }

}  // namespace Lorvane::Storage
