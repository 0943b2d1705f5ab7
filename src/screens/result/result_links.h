#pragma once
// What the result screens ask of features that no registry slot holds yet
// (the daily challenge and leaderboard managers) and of the ads and audio
// services beyond the rewarded video. Each link is set once at start-up by
// the owner of the answer; an unset link answers with the default stated
// beside it, so the screens run whole in tests and before those land.
#include <functional>

#include "services/ads/ad_request_source.h"

namespace Lorvane::Strategy::DailyChallenge {
class DailyChallengeManager;
}
namespace Lorvane::Leaderboard {
class LeaderboardManager;
}

namespace Lorvane::Screens {

// The result screens' sounds; the audio service maps them onto its clips.
enum class ResultSound { LevelComplete = 0, LevelProgress = 1, Countdown = 2 };

class ResultLinks {
 public:
  static ResultLinks& Current();
  // Back to nothing set (tests).
  static void Reset();

  // Unset: the registry's strategy manager's (none without one).
  std::function<Strategy::DailyChallenge::DailyChallengeManager*()> dailyChallengeManager;
  // Unset: the registry's strategy manager's (none without one: no rank change).
  std::function<Leaderboard::LeaderboardManager*()> leaderboardManager;
  // An interstitial may show now; unset: none is shown.
  std::function<void(Ads::InterRequestSource)> checkInterstitial;
  // Native ad or cross-promotion on the result screens; unset: neither.
  std::function<void()> checkNativeAndPushAd;
  std::function<void(bool)> setPushAd;
  // The banner's visibility and height in canvas units; unset: no banner.
  std::function<bool()> isBannerVisible;
  std::function<float()> bannerHeight;
  std::function<void(ResultSound)> playSound;

  // ---- resolved with their defaults ----
  Strategy::DailyChallenge::DailyChallengeManager* DailyChallenge() const;
  Leaderboard::LeaderboardManager* Leaderboard() const;
  void CheckInterstitial(Ads::InterRequestSource source) const {
    if (checkInterstitial) checkInterstitial(source);
  }
  void CheckNativeAndPushAd() const {
    if (checkNativeAndPushAd) checkNativeAndPushAd();
  }
  void SetPushAd(bool show) const {
    if (setPushAd) setPushAd(show);
  }
  bool IsBannerVisible() const { return isBannerVisible && isBannerVisible(); }
  float BannerHeight() const { return bannerHeight ? bannerHeight() : 0.0f; }
  void PlaySound(ResultSound sound) const {
    if (playSound) playSound(sound);
  }
};

}  // namespace Lorvane::Screens
