#pragma once
// What the leaderboard asks of the layers that sit beside or above it
// (profile, localization, player wallet, achievements, toasts, the record
// store, the main-thread queue). Each link is a plain function the owner sets
// once at start-up; an unset link answers with the stated default, so the
// boards can be built and tested on their own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/shared_types.h"
#include "leaderboard/fake_icon_type.h"
#include "storage/types/avatar_frame_type.h"
#include "storage/types/avatar_type.h"

namespace Engine {
class Sprite;
}
namespace Lorvane::Storage::StorageDatas {
class LeaderboardData;
}

namespace Lorvane::Leaderboard {

class LeaderboardLinks {
 public:
  using Language = GameFramework::Localization::Language;
  using AvatarType = Strategy::Profile::AvatarType;
  using AvatarFrameType = Strategy::Profile::AvatarFrameType;

  // ---- profile ----
  // The player's profile id; unset: empty.
  std::function<std::string()> profileId;
  // Unset: the profile's draw, a seeded shuffle over all pictures but the
  // platform one (over all frames) whose first element wins.
  std::function<AvatarType()> randomAvatarType;
  std::function<AvatarFrameType()> randomAvatarFrameType;

  // ---- localization ----
  // The interface language; unset: English.
  std::function<Language()> currentLanguage;
  // Unset: no text (callers fall back to the id).
  std::function<bool(Language, const std::string& key, std::string& out)> tryGetText;
  // Shaping of a text for display; unset: unchanged.
  std::function<std::string(const std::string&)> processStr;
  // Pieces joined in reading order; unset: joined as given, reversed for Arabic.
  std::function<std::string(Language, const std::vector<std::string>&)> getLayoutText;

  // ---- name lists and flags (the leaderboard manager sets these to itself) ----
  // Unset: an empty list, so ids fall back to random codes.
  std::function<std::vector<std::string>(FakeIconType)> getFakeIdCollection;
  // Unset: no icon.
  std::function<std::shared_ptr<Engine::Sprite>(FakeIconType)> getFakeIcon;
  // Raw text of a language's name list; unset: the packaged list.
  std::function<bool(Language, std::string& text)> tryLoadIdLib;

  // ---- records and rewards ----
  // The player's leaderboard record; unset: the manager keeps one in memory.
  std::function<Storage::StorageDatas::LeaderboardData*()> leaderboardData;
  std::function<void(int gems)> addGem;
  std::function<void(int count)> addAddTimeItems;
  std::function<void(int count)> addHintItems;
  std::function<void(int count)> addHintAnswerItems;
  std::function<void(int rank)> achievementUpdateLeaderboard;
  // A toast with a localization key ("Network Error", "Login exception").
  std::function<void(const std::string& key)> showToast;

  // ---- threads ----
  // Runs `action` on the main thread after `delay` seconds of game time;
  // callable from any thread. Unset: the scene's EventController.
  std::function<void(std::function<void()> action, float delay)> addAction;

  // ---- resolved with their defaults ----
  std::string ProfileId() const { return profileId ? profileId() : std::string(); }
  AvatarType RandomAvatarType() const;
  AvatarFrameType RandomAvatarFrameType() const;
  Language CurrentLanguage() const { return currentLanguage ? currentLanguage() : Language::English; }
  bool TryGetText(Language language, const std::string& key, std::string& out) const;
  std::string ProcessStr(const std::string& text) const { return processStr ? processStr(text) : text; }
  std::string GetLayoutText(Language language, const std::vector<std::string>& parts) const;
  std::vector<std::string> GetFakeIdCollection(FakeIconType type) const;
  std::shared_ptr<Engine::Sprite> GetFakeIcon(FakeIconType type) const;
  bool TryLoadIdLib(Language language, std::string& text) const;
  void AddAction(std::function<void()> action, float delay = 0) const;

  template <class F, class... A>
  static void Call(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
  }

  static LeaderboardLinks& Current();
  // Back to nothing set (tests).
  static void Reset();
};

}  // namespace Lorvane::Leaderboard
