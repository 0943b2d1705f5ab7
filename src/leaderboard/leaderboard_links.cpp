#include "leaderboard/leaderboard_links.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/text_asset.h"
#include "frame/event_controller.h"
#include "frame/list_extension.h"
#include "frame/log_manager.h"
#include "storage/framework/resources.h"
#include "storage/resource_path.h"

namespace Lorvane::Leaderboard {

namespace {

// A seeded shuffle whose first element wins; the seed is the nearest integer
// to 1000 u (ties to even), as the profile draws avatars. The seed has only
// 1001 values, so the winner of each is worked out once: a board makes two
// draws per entry, and a fresh generator per draw was most of a fill's cost.
template <class T>
T DrawFirstOfShuffle(const std::vector<T>& values) {
  static const std::vector<T> winners = [&values] {
    std::vector<T> table;
    table.reserve(1001);
    for (std::uint64_t seed = 0; seed <= 1000; ++seed) {
      std::vector<T> copy = values;
      Engine::SeededRandom random(seed);
      FrameworkTools::System::Collections::Generic::ListExtension::Shuffle(copy, random);
      table.push_back(copy.front());
    }
    return table;
  }();
  const auto seed = static_cast<std::size_t>(std::nearbyint(1000.0 * static_cast<double>(Engine::Random::value())));
  return winners[std::min<std::size_t>(seed, 1000)];
}

std::vector<LeaderboardLinks::AvatarType> AllAvatarTypes() {
  std::vector<LeaderboardLinks::AvatarType> all;
  for (int i = static_cast<int>(LeaderboardLinks::AvatarType::Type0); i <= static_cast<int>(LeaderboardLinks::AvatarType::Type11); ++i)
    all.push_back(static_cast<LeaderboardLinks::AvatarType>(i));
  return all;
}

std::vector<LeaderboardLinks::AvatarFrameType> AllAvatarFrameTypes() {
  std::vector<LeaderboardLinks::AvatarFrameType> all;
  for (int i = static_cast<int>(LeaderboardLinks::AvatarFrameType::Type0);
       i <= static_cast<int>(LeaderboardLinks::AvatarFrameType::Type11); ++i)
    all.push_back(static_cast<LeaderboardLinks::AvatarFrameType>(i));
  return all;
}

}  // namespace

LeaderboardLinks::AvatarType LeaderboardLinks::RandomAvatarType() const {
  if (randomAvatarType) return randomAvatarType();
  static const auto all = AllAvatarTypes();
  return DrawFirstOfShuffle(all);
}

LeaderboardLinks::AvatarFrameType LeaderboardLinks::RandomAvatarFrameType() const {
  if (randomAvatarFrameType) return randomAvatarFrameType();
  static const auto all = AllAvatarFrameTypes();
  return DrawFirstOfShuffle(all);
}

bool LeaderboardLinks::TryGetText(Language language, const std::string& key, std::string& out) const {
  out.clear();
  if (!tryGetText) return false;
  if (tryGetText(language, key, out)) return true;
  out.clear();
  return false;
}

std::string LeaderboardLinks::GetLayoutText(Language language, const std::vector<std::string>& parts) const {
  if (getLayoutText) return getLayoutText(language, parts);
  std::string joined;
  if (language == Language::Arabic) {
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) joined += *it;
  } else {
    for (const auto& p : parts) joined += p;
  }
  return joined;
}

std::vector<std::string> LeaderboardLinks::GetFakeIdCollection(FakeIconType type) const {
  return getFakeIdCollection ? getFakeIdCollection(type) : std::vector<std::string>{};
}

std::shared_ptr<Engine::Sprite> LeaderboardLinks::GetFakeIcon(FakeIconType type) const {
  return getFakeIcon ? getFakeIcon(type) : nullptr;
}

bool LeaderboardLinks::TryLoadIdLib(Language language, std::string& text) const {
  text.clear();
  if (tryLoadIdLib) return tryLoadIdLib(language, text);
  std::shared_ptr<Engine::TextAsset> asset;
  if (!GameFramework::Storage::Resources::TryLoadResource(asset, Storage::ResourcePath::GetIdLibPath(language)))
    return false;
  text.assign(asset->text());
  return true;
}

void LeaderboardLinks::AddAction(std::function<void()> action, float delay) const {
  if (addAction) {
    addAction(std::move(action), delay);
    return;
  }
  if (auto* queue = Event::EventController::Instance()) {
    queue->AddAction(std::move(action), delay);
    return;
  }
  // No queue exists (a tool or a test without a scene): the reply is dropped
  // rather than run on a foreign thread.
  GameFramework::LogManager::LogError("Leaderboard: no main-thread queue for a service reply.");
}

LeaderboardLinks& LeaderboardLinks::Current() {
  static LeaderboardLinks links;
  return links;
}

void LeaderboardLinks::Reset() { Current() = LeaderboardLinks(); }

}  // namespace Lorvane::Leaderboard
