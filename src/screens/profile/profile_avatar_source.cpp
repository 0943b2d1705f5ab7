/*
 * Chooses where an avatar picture comes from and shares one account picture among those who ask
 * for it. A request for that picture tries the sprite in memory, then the profile's cache file,
 * then a downloader that is handed out again until it reports failure. When the downloader
 * delivers, OnGooglePlayGamesIcon keeps the sprite, so later requests are answered from memory.
 * Profile, sign-in state and user loading go through the links when set, otherwise through the
 * strategy manager, which is looked up anew on each call.
 */
#include "screens/profile/profile_avatar_source.h"

#include "engine/file_util.h"
#include "engine/sprite.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "leaderboard/leaderboard_manager.h"
#include "progression/profile/profile_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/profile/avatar_assets.h"
#include "screens/profile/google_play_games_icon_downloader.h"
#include "screens/profile/sprite_icon_downloader.h"

namespace Lorvane::Screens {

namespace {
// Built on first use. Reset empties the pointer and the next Current builds a new source, so a
// reference taken from Current must not be kept across a Reset.
std::unique_ptr<ProfileAvatarSource>& Shared() {
  static std::unique_ptr<ProfileAvatarSource> source;
  return source;
}

Strategy::StrategyManager* Strategy() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? registry->strategyManager.get() : nullptr;
}
}  // namespace

ProfileAvatarSource& ProfileAvatarSource::Current() {
  auto& source = Shared();
  if (!source) source = std::make_unique<ProfileAvatarSource>();
  return *source;
}

void ProfileAvatarSource::Reset() { Shared().reset(); }

Strategy::Profile::ProfileManager* ProfileAvatarSource::Profile() const {
  if (links.profile) return links.profile();
  auto* strategy = Strategy();
  return strategy ? &strategy->Profile() : nullptr;
}

// Without a link or a strategy manager the player counts as signed out.
bool ProfileAvatarSource::IsAuthenticated() const {
  if (links.isAuthenticated) return links.isAuthenticated();
  auto* strategy = Strategy();
  return strategy && strategy->Leaderboard().IsAuthenticated();
}

std::shared_ptr<Leaderboard::IconDownloaderBase> ProfileAvatarSource::GetIconDownloader(AvatarType type) {
  if (type != AvatarType::GooglePlayGames)
    return std::make_shared<SpriteIconDownloader>(AvatarAssets::Get().Avatar(type));
  if (googlePlayGamesIcon) return std::make_shared<SpriteIconDownloader>(googlePlayGamesIcon);
  if (auto* profile = Profile(); profile && profile->HasGooglePlayGamesAvatarCache()) {
    // A cache file that cannot be loaded is logged and the request goes on to the account source
    // instead of ending here.
    if (auto cached = Engine::Sprite::LoadFile(profile->GetGooglePlayGamesAvatarCachePath())) {
      googlePlayGamesIcon = cached;
      return std::make_shared<SpriteIconDownloader>(cached);
    }
    GameFramework::LogManager::LogError("Profile: the cached account picture could not be read.");
  }
  // A source that has not failed is reused, so widgets asking at the same time share one
  // downloader.
  if (!googlePlayGamesSource || googlePlayGamesSource->Failed()) {
    GooglePlayGamesIconDownloader::Links source;
    source.isAuthenticated = [this] { return IsAuthenticated(); };
    source.loadLocalUser = [this](std::function<void(std::optional<UserProfile>)> reply) {
      if (links.loadLocalUser) {
        links.loadLocalUser(std::move(reply));
      } else if (auto* strategy = Strategy()) {
        strategy->Leaderboard().LoadLocalUser(std::move(reply));
      } else {
        // The reply is given even with no one to ask, so the downloader gets an answer instead of
        // waiting for one.
        reply(std::nullopt);
      }
    };
    source.onIcon = [this](std::shared_ptr<Engine::Sprite> icon, const std::filesystem::path& file) {
      OnGooglePlayGamesIcon(std::move(icon), file);
    };
    googlePlayGamesSource = std::make_shared<GooglePlayGamesIconDownloader>(std::move(source));
  }
  return googlePlayGamesSource;
}

void ProfileAvatarSource::OnGooglePlayGamesIcon(std::shared_ptr<Engine::Sprite> icon, const std::filesystem::path& file) {
  // Kept before the widgets are told, so that one asking again at once finds the picture in
  // memory.
  googlePlayGamesIcon = std::move(icon);
  auto* profile = Profile();
  if (!profile) return;
  // The cache write tells the widgets; without a file they are told all the same.
  if (auto bytes = Engine::FileUtil::Read(file); bytes && profile->SaveGooglePlayGamesAvatarCache(*bytes)) return;
  profile->OnAvatarSpriteChanged().Invoke(AvatarType::GooglePlayGames);
}

std::shared_ptr<Engine::Sprite> ProfileAvatarSource::GetAvatarFrame(AvatarFrameType type) {
  return AvatarAssets::Get().Frame(type);
}

}  // namespace Lorvane::Screens
