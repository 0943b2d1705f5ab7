#pragma once
// What the screens ask of features and services that are not theirs: the
// progression features' prompts and checks, the tutorial, the update check,
// analytics, ads and sounds. Each link is set once at start-up by the owner
// of the answer; an unset link means the feature is not there yet and
// answers with the default stated beside it, so the screens run whole in
// tests and before those features land.
#include <functional>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/node.h"
#include "engine/object.h"
#include "frame/shared_types.h"
#include "storage/types/guide_type.h"

namespace Lorvane::Screens {

// The screens' own sounds; the audio service maps them onto its clips.
enum class ScreenSound { Countdown = 0, OptionRight = 1, OptionWrong = 2, UseItem = 3 };

class ScreenLinks {
 public:
  using GuideType = Strategy::Guide::GuideType;
  using GuideElements = std::vector<Engine::Handle<Engine::Node>>;

  static ScreenLinks& Current();
  // Back to nothing set (tests).
  static void Reset();

  // ---- loading ----
  // Reads the simulated leaderboards of the current language; unset: nothing.
  std::function<void()> loadLeaderboardScores;
  // Makes sure the player has a profile id; unset: nothing.
  std::function<void()> initializeProfileId;
  // Starts the update-configuration download and reports its text ("" when
  // nothing came) exactly once; unset: reports "" at once.
  std::function<void(std::function<void(const std::string&)>)> downloadUpdateConfig;
  // Hands the stored configuration text to the update check; unset: nothing.
  std::function<void(const std::string&)> applyUpdateConfig;
  // Probes a public page and reports whether the network is usable; unset:
  // reports false at once. Never blocks loading.
  std::function<void(std::function<void(bool)>)> probeNetwork;
  // Analytics of the two network answers; unset: nothing.
  std::function<void(bool)> logNetworkConnect;
  std::function<void(bool)> logNetworkUsable;
  // Calls back once the app-open ad has loaded (maybe never); unset: never.
  std::function<void(std::function<void()>)> waitOpenAdLoaded;
  // Shows the app-open ad when one is loaded; unset: nothing.
  std::function<void()> showOpenAd;
  // Starts the background music; unset: silent.
  std::function<void()> playBackgroundMusic;
  // Checks the platform avatar before the home screen; unset: nothing.
  std::function<void()> checkPlayGamesAvatar;

  // ---- home prompts, in the order they are tried ----
  std::function<bool()> isAppUpdateDue;        // unset: false
  std::function<bool()> isDailyRewardDue;      // unset: false
  std::function<void()> showDailyReward;
  std::function<bool()> needShowCalendar;      // unset: false
  std::function<void()> showCalendar;
  // True when the weekly board has a reward to hand out; unset: false.
  std::function<bool()> hasLeaderboardReward;
  // Shows the banner when the ad rules allow it; unset: nothing.
  std::function<void()> showBannerIfAllowed;

  // ---- home buttons ----
  // Unset: open once level 11 is reached (the challenge's own rule).
  std::function<bool()> isDailyChallengeEnable;
  std::function<bool(Engine::DateTime)> isTodayChallengeComplete;  // unset: false
  // Prepares today's challenge; unset: nothing (the game then finds none).
  std::function<void(Engine::DateTime)> startTodayChallenge;
  std::function<bool(GameFramework::Localization::Language)> isAchievementEnable;  // unset: true

  // ---- game screen ----
  std::function<void()> dailyRewardEnable;
  // The rate prompt is due for the mode (and shown by the call); unset: false.
  std::function<bool(GameMode)> checkRate;
  // A tutorial step is due at the question; unset: false.
  std::function<bool(GameMode, int questionIndex, GuideType&)> checkGuide;
  std::function<void(GuideType, const GuideElements&)> showGuide;
  // The tutorial wants the tap of an item button; unset: false.
  std::function<bool(GuideType)> checkItemButtonClick;
  std::function<void()> achievementAddUseTimeProps;
  std::function<void()> achievementAddUseEraseProps;
  std::function<void(Engine::DateTime)> completeChallenge;
  std::function<void()> dailyChallengeFail;
  // Seconds the stored challenge question had left; unset: a full timer.
  std::function<float()> challengeTime;
  std::function<void(ScreenSound)> playSound;
  // Shows a rewarded video and reports whether it was watched to its end;
  // unset: the local stand-in overlay.
  std::function<void(std::function<void(bool)>)> showRewardedVideo;

  // ---- resolved with their defaults ----
  static bool Ask(const std::function<bool()>& f, bool fallback = false) { return f ? f() : fallback; }
  template <class F, class... A>
  static void Call(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
  }
  bool IsDailyChallengeEnable() const;
  bool CheckGuide(GameMode mode, int questionIndex, GuideType& type) const {
    return checkGuide && checkGuide(mode, questionIndex, type);
  }
  void PlaySound(ScreenSound sound) const { Call(playSound, sound); }
};

}  // namespace Lorvane::Screens
