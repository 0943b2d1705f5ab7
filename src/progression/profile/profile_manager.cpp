/*
 * Keeps the player's nickname, avatar and frame in the stored profile record. The setters write
 * only a changed value and then raise the matching event. A new nickname goes through TryUpdateId,
 * which needs the character set that Initialize loads, and purchases go through BuyItem, which
 * settles ownership and price before it unlocks and applies the item. A link that is set takes the
 * place of the game's own source. The GooglePlayGames avatar is backed by a PNG file under the
 * persistent data path.
 */
#include "progression/profile/profile_manager.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/file_util.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/text_case.h"
#include "frame/list_extension.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/player_manager.h"
#include "gameplay/user_records.h"
#include "progression/profile/nickname_text.h"
#include "storage/storage_data_path.h"
#include "storage/storage_datas/profile_data.h"
#include "storage/storage_datas/user_data_container.h"
#include "storage/storage_system.h"

namespace Lorvane::Strategy::Profile {

using FrameworkTools::System::Collections::Generic::ListExtension;
using GameFramework::LogManager;

namespace {

// These messages are also the keys handed to Text, so rewording one changes the key its
// translation is looked up by.
constexpr const char* kLengthMessage = "Nickname - Must be between {0} and {1} in length.";
constexpr const char* kTakenMessage = "This nickname is already taken, please try another nickname.";
constexpr const char* kCharactersMessage = "The nickname can only be composed of numbers, letters or symbols.";

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the placeholder
  // cannot loop forever.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The shuffle the leaderboard shares: a seed of 1000 × a uniform draw,
// rounded half to even, and the first element after the shuffle.
template <class T>
T FirstOfSeededShuffle(std::vector<T> values) {
  // A draw of 0.1234 gives 123.4 and so seed 123; equal seeds and equal lists are meant to give
  // the same order.
  const auto seed = static_cast<std::uint64_t>(std::nearbyint(1000.0 * static_cast<double>(Engine::Random::value())));
  Engine::SeededRandom random(seed);
  ListExtension::Shuffle(values, random);
  // front() needs a non-empty list; both callers pass fixed lists that still hold entries.
  return values.front();
}

std::string RandomCode() {
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string code;
  // Relies on Range leaving out its upper bound: the alphabet has 36 characters, so index 36 would
  // be past the end.
  for (int i = 0; i < 6; ++i) code += kAlphabet[Engine::Random::Range(0, static_cast<int>(kAlphabet.size()))];
  return code;
}

}  // namespace

// ---- links resolved with their defaults ----

Storage::StorageDatas::ProfileData* ProfileManager::Data() {
  if (links.profileData) return links.profileData();
  auto* user = Lorvane::Game::UserRecords::UserData();
  return user ? &user->Profile() : nullptr;
}

std::string ProfileManager::Text(const std::string& key) {
  // Without a localization link the key itself is the text; with one, a failed lookup gives the
  // fixed message instead.
  if (!links.tryGetText) return key;
  std::string text;
  return links.tryGetText(key, text) ? text : "Localization missing";
}

int ProfileManager::GemBalance() {
  if (links.gemBalance) return links.gemBalance();
  auto* registry = SystemManager::Current();
  return registry && registry->playerManager ? registry->playerManager->GemBalance() : 0;
}

void ProfileManager::SetGemBalance(int value) {
  if (links.setGemBalance) {
    links.setGemBalance(value);
  } else if (auto* registry = SystemManager::Current(); registry && registry->playerManager) {
    registry->playerManager->SetGemBalance(value);
  }
}

void ProfileManager::LoadValidCharacters() {
  std::string text;
  const bool found = links.loadValidCharacters ? links.loadValidCharacters(text)
                                               : Storage::StorageSystem::TryLoadValidCharacters(text);
  if (!found) LogManager::LogError("Profile: the valid characters are missing; no nickname can be changed.");
  // Parsed even after a failed load, so a set from an earlier load is replaced rather than kept.
  validCharacters = NicknameText::ParseCharacterSet(text);
}

// ---- lifecycle ----

void ProfileManager::Initialize() {
  if (auto* data = Data()) data->SetIsInitialized(true);
  LoadValidCharacters();
}

// ---- nickname ----

std::string ProfileManager::Id() {
  auto* data = Data();
  return data ? data->Id() : std::string();
}

void ProfileManager::SetId(const std::string& value) {
  auto* data = Data();
  // Confirming the unchanged name stops here, so a generated id keeps its prefix and no event is
  // raised.
  if (!data || data->Id() == value) return;
  data->SetId(value);
  // A name set this way is shown without the prefix. It is cleared before the event, so a listener
  // that asks for the display name gets the final form.
  data->SetShowPrefix(false);
  onIdChanged(value);
}

bool ProfileManager::ShowPrefix() {
  auto* data = Data();
  return data && data->ShowPrefix();
}

void ProfileManager::InitializeId() {
  auto* data = Data();
  // Only an empty id is filled, so calling this again keeps the existing nickname.
  if (!data || !data->Id().empty()) return;
  data->SetShowPrefix(true);
  // Written to the record directly, because SetId would clear the prefix flag that was just set.
  data->SetId(GetRandomId("", true));
  onIdChanged(data->Id());
}

std::string ProfileManager::GetRandomId(const std::string& currentId, bool showPrefix) {
  std::set<std::string> avoid;
  if (links.currentFakeIds)
    for (auto& id : links.currentFakeIds()) avoid.insert(std::move(id));
  avoid.insert(currentId);
  // The stored id is avoided as well as the one passed in, since the caller may be showing a
  // suggestion that is not saved yet.
  avoid.insert(Id());
  if (links.createFakeId) return links.createFakeId(showPrefix, avoid);
  // 36^6 codes: a clash is rare and a few tries settle it.
  std::string id = RandomCode();
  // The retries are bounded: after 100 further codes the last one is returned even if it clashes.
  for (int attempt = 0; attempt < 100 && avoid.contains(id); ++attempt) id = RandomCode();
  return id;
}

bool ProfileManager::IsValidCharacters(std::string_view name) const {
  return NicknameText::IsComposedOf(name, validCharacters);
}

std::string ProfileManager::TryUpdateId(const std::string& newId) {
  // The checks run in the order length, taken, characters, and the first failure picks the
  // message. An empty result means the name was accepted.
  const int length = NicknameText::Utf16Length(newId);
  if (length < minIdLength || length > maxIdLength) {
    std::string message = Text(kLengthMessage);
    // The limits go in after the lookup, so a translation can place {0} and {1} wherever its
    // grammar needs them.
    message = ReplaceAll(std::move(message), "{0}", std::to_string(minIdLength));
    return ReplaceAll(std::move(message), "{1}", std::to_string(maxIdLength));
  }
  if (links.currentFakeIds) {
    const auto ids = links.currentFakeIds();
    // The comparison is exact, so a name that differs only in letter case does not count as taken.
    if (std::find(ids.begin(), ids.end(), newId) != ids.end()) return Text(kTakenMessage);
  }
  if (!IsValidCharacters(newId)) return Text(kCharactersMessage);
  SetId(newId);
  return {};
}

std::string ProfileManager::GetDisplayId() {
  const std::string id = Id();
  const bool prefix = ShowPrefix();
  if (links.displayName) return links.displayName(id, prefix);
  if (!prefix) return id;
  std::string player = "Player";
  if (links.tryGetText) links.tryGetText("Player", player);
  // With the default word and the id AB12CD this gives "PLAYER-AB12CD".
  return Engine::TextCase::ToUpper(player) + "-" + id;
}

// ---- avatar and frame ----

Profile::AvatarType ProfileManager::AvatarType() {
  auto* data = Data();
  return data ? data->Avatar() : Profile::AvatarType::Type0;
}

void ProfileManager::SetAvatarType(Profile::AvatarType value) {
  auto* data = Data();
  // Setting the current value again returns before the event, so listeners hear of real changes
  // only.
  if (!data || data->Avatar() == value) return;
  data->SetAvatar(value);
  onAvatarChanged(value);
}

Profile::AvatarFrameType ProfileManager::AvatarFrameType() {
  auto* data = Data();
  return data ? data->AvatarFrame() : Profile::AvatarFrameType::Type0;
}

void ProfileManager::SetAvatarFrameType(Profile::AvatarFrameType value) {
  auto* data = Data();
  if (!data || data->AvatarFrame() == value) return;
  data->SetAvatarFrame(value);
  onAvatarFrameChanged(value);
}

std::vector<Profile::AvatarType> ProfileManager::GetUsedAvatarTypes() {
  std::vector<Profile::AvatarType> types;
  // The bounds are written out by hand, so an avatar added to the enum beyond 11 is not offered
  // until the loop is extended.
  for (int i = -1; i <= 11; ++i) types.push_back(static_cast<Profile::AvatarType>(i));
  return types;
}

std::vector<Profile::AvatarFrameType> ProfileManager::GetUsedAvatarFrameTypes() {
  std::vector<Profile::AvatarFrameType> types;
  for (int i = 0; i <= 11; ++i) types.push_back(static_cast<Profile::AvatarFrameType>(i));
  return types;
}

Profile::AvatarType ProfileManager::GetRandomAvatarType() {
  auto types = GetUsedAvatarTypes();
  // This avatar's picture comes from a cached file that may not exist, so a random pick leaves it
  // out.
  std::erase(types, Profile::AvatarType::GooglePlayGames);
  return FirstOfSeededShuffle(std::move(types));
}

Profile::AvatarFrameType ProfileManager::GetRandomAvatarFrameType() {
  return FirstOfSeededShuffle(GetUsedAvatarFrameTypes());
}

int ProfileManager::GetPrice(Profile::AvatarType) { return 500; }

int ProfileManager::GetPrice(Profile::AvatarFrameType type) {
  switch (type) {
    case Profile::AvatarFrameType::Type0: return 200;
    case Profile::AvatarFrameType::Type1:
    case Profile::AvatarFrameType::Type2:
    case Profile::AvatarFrameType::Type3:
    case Profile::AvatarFrameType::Type4: return 500;
    case Profile::AvatarFrameType::Type5:
    case Profile::AvatarFrameType::Type6: return 800;
    case Profile::AvatarFrameType::Type7:
    case Profile::AvatarFrameType::Type8:
    case Profile::AvatarFrameType::Type9: return 1000;
    // A frame without its own case lands here, so a new enum value costs 1500 until it is given
    // one.
    default: return 1500;
  }
}

bool ProfileManager::IsUnlock(Profile::AvatarType type) {
  auto* data = Data();
  if (!data) return false;
  const auto& owned = data->UnlockAvatars();
  return std::find(owned.begin(), owned.end(), type) != owned.end();
}

bool ProfileManager::IsUnlock(Profile::AvatarFrameType type) {
  auto* data = Data();
  if (!data) return false;
  const auto& owned = data->UnlockAvatarFrames();
  return std::find(owned.begin(), owned.end(), type) != owned.end();
}

void ProfileManager::Unlock(Profile::AvatarType type) {
  auto* data = Data();
  // The ownership test keeps duplicates out of the list and keeps the link below from being called
  // twice for one avatar.
  if (!data || IsUnlock(type)) return;
  data->UnlockAvatars().push_back(type);
  if (links.addAvatar) links.addAvatar();
}

void ProfileManager::Unlock(Profile::AvatarFrameType type) {
  auto* data = Data();
  if (!data || IsUnlock(type)) return;
  data->UnlockAvatarFrames().push_back(type);
  if (links.addAvatarFrame) links.addAvatarFrame();
}

template <class Type>
ProfileManager::BuyResult ProfileManager::BuyItem(Type type, void (ProfileManager::*use)(Type)) {
  // An owned item is applied at no cost, which is also how the player switches back to an earlier
  // one.
  if (IsUnlock(type)) {
    (this->*use)(type);
    return BuyResult::AlreadyOwned;
  }
  const int price = GetPrice(type);
  // A balance equal to the price is enough: 500 gems buy a 500 gem item and leave 0. With 499 the
  // shop link is called and neither balance nor items change.
  if (GemBalance() < price) {
    if (links.openShop) links.openShop();
    return BuyResult::NotEnoughGems;
  }
  SetGemBalance(GemBalance() - price);
  Unlock(type);
  (this->*use)(type);
  return BuyResult::Bought;
}

ProfileManager::BuyResult ProfileManager::Buy(Profile::AvatarType type) {
  return BuyItem(type, &ProfileManager::SetAvatarType);
}

ProfileManager::BuyResult ProfileManager::Buy(Profile::AvatarFrameType type) {
  return BuyItem(type, &ProfileManager::SetAvatarFrameType);
}

// ---- the platform picture cache ----

std::filesystem::path ProfileManager::GetGooglePlayGamesAvatarCachePath() {
  std::filesystem::path path = links.persistentDataPath ? links.persistentDataPath() : Engine::Paths::PersistentDataPath();
  const auto& segments = Storage::StorageDataPath::ProfileAvatarCachePath();
  // The last segment becomes the file name: segments "a" and "b" give a/b.png under the data path.
  for (std::size_t i = 0; i < segments.size(); ++i)
    path /= i + 1 == segments.size() ? std::string(segments[i]) + ".png" : std::string(segments[i]);
  return path;
}

bool ProfileManager::HasGooglePlayGamesAvatarCache() {
  std::error_code error;
  // The error_code overload reports a failed lookup as false instead of throwing, so an unreadable
  // path counts as no cache.
  return std::filesystem::is_regular_file(GetGooglePlayGamesAvatarCachePath(), error);
}

bool ProfileManager::SaveGooglePlayGamesAvatarCache(std::string_view png) {
  std::string error;
  if (!Engine::FileUtil::WriteAtomic(GetGooglePlayGamesAvatarCachePath(), png, &error)) {
    LogManager::LogError("Profile: the avatar picture was not cached: " + error);
    return false;
  }
  // Raised only after the write has succeeded, so a listener that reloads the picture finds the
  // new file.
  onAvatarSpriteChanged(Profile::AvatarType::GooglePlayGames);
  return true;
}

bool ProfileManager::TryLoadGooglePlayGamesAvatarCache(std::string& png) {
  auto bytes = Engine::FileUtil::Read(GetGooglePlayGamesAvatarCachePath());
  // The output is overwritten in either case, and an empty file is treated like a missing one.
  png = bytes ? std::move(*bytes) : std::string();
  return bytes.has_value() && !png.empty();
}

void ProfileManager::CheckGooglePlayGames() {
  // Falls back through SetAvatarType, so the change is stored and listeners are told; other
  // avatars are left alone.
  if (AvatarType() == Profile::AvatarType::GooglePlayGames && !HasGooglePlayGamesAvatarCache())
    SetAvatarType(Profile::AvatarType::Type0);
}

}  // namespace Lorvane::Strategy::Profile
