#pragma once
// What the interface asks of the layers above it (audio, ads, the player's
// gems, the leaderboard, localization). Each link is set once at start-up by
// the layer that owns the answer; an unset link does nothing or answers with
// the default stated beside it, so the interface runs alone in tests.
#include <functional>
#include <string>
#include <vector>

#include "frame/event_list.h"
#include "frame/shared_types.h"
#include "ui/i_ui_sound_player.h"

namespace Lorvane::UI {

class UILinks {
 public:
  // The process-wide links (tests reset them with `UILinks::Current() = {}`).
  static UILinks& Current();

  // Plays the interface sounds; unset: silent.
  IUISoundPlayer* soundPlayer = nullptr;
  // Whether a rewarded video could be shown now; unset: false.
  std::function<bool()> isRewardedVideoReady;
  // The leaderboard feature's view style for a mode; unset: "Leaderboard"
  // for Normal, "" for the others.
  std::function<std::string(GameMode)> leaderboardViewStyle;
  // The player's gem balance and its change event; unset: 0, no updates.
  std::function<int()> gemBalance;
  GameFramework::Event<int>* gemBalanceChanged = nullptr;
  // The text of a localization key with its insert values; unset: the key
  // with "{0}", "{1}", ... replaced by the values.
  std::function<std::string(const std::string& key, const std::vector<std::string>& insertValues)> localizeText;

  // ---- resolved with their defaults ----
  void PlaySound(UISound sound) const;
  bool IsRewardedVideoReady() const { return isRewardedVideoReady && isRewardedVideoReady(); }
  std::string LeaderboardViewStyle(GameMode mode) const;
  int GemBalance() const { return gemBalance ? gemBalance() : 0; }
  std::string LocalizeText(const std::string& key, const std::vector<std::string>& insertValues) const;
};

}  // namespace Lorvane::UI
