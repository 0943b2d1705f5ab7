/*
 * Answers the interface's questions through whichever links are set and falls back to a fixed
 * default for the rest, so callers need no test of their own before calling.
 */
#include "ui/ui_links.h"

namespace Lorvane::UI {

UILinks& UILinks::Current() {
  static UILinks links;
  return links;
}

void UILinks::PlaySound(UISound sound) const {
  if (soundPlayer) soundPlayer->PlaySound(sound);
}

std::string UILinks::LeaderboardViewStyle(GameMode mode) const {
  if (leaderboardViewStyle) return leaderboardViewStyle(mode);
  return mode == GameMode::Normal ? "Leaderboard" : "";
}

std::string UILinks::LocalizeText(const std::string& key, const std::vector<std::string>& insertValues) const {
  if (localizeText) return localizeText(key, insertValues);
  // One pass, so an inserted value that itself holds "{1}" stays as it is.
  std::string text;
  for (std::size_t i = 0; i < key.size();) {
    if (key[i] == '{') {
      const std::size_t close = key.find('}', i);
      // The distance limit of 4 lets one to three digits through, which keeps std::stoul in range;
      // "{}" and "{1234}" stay as text.
      if (close != std::string::npos && close > i + 1 && close - i <= 4) {
        const std::string digits = key.substr(i + 1, close - i - 1);
        if (digits.find_first_not_of("0123456789") == std::string::npos) {
          const std::size_t index = std::stoul(digits);
          if (index < insertValues.size()) {
            text += insertValues[index];
            i = close + 1;
            continue;
          }
        }
      }
    }
    // Anything that is not a usable placeholder is copied one character at a time, including an
    // index past the values: with the single value "a", "{0}{1}" gives "a{1}".
    text += key[i++];
  }
  return text;
}

}  // namespace Lorvane::UI
