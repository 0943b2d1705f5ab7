#pragma once
// What the small dialogs ask of services that no registry slot holds yet
// (the ads controller) and of the build (its version text). Each link is
// set once at start-up by the owner of the answer; an unset link answers
// with the default stated beside it.
#include <functional>
#include <string>

namespace Lorvane::Screens {

class DialogLinks {
 public:
  static DialogLinks& Current();
  // Back to nothing set (tests).
  static void Reset();

  // The next interstitial is skipped (the player is leaving for the mail
  // program or the browser and comes back); unset: nothing.
  std::function<void()> skipNextInterstitial;
  // The application's version text; unset: "unknown".
  std::function<std::string()> appVersion;

  // ---- resolved with their defaults ----
  void SkipNextInterstitial() const {
    if (skipNextInterstitial) skipNextInterstitial();
  }
  std::string AppVersion() const { return appVersion ? appVersion() : std::string("unknown"); }
};

}  // namespace Lorvane::Screens
