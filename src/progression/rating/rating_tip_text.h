#pragma once
// The text of the rating tip view and the score lines of the rating widget,
// built from the player's language; the views only set them.
#include <functional>
#include <string>
#include <vector>

#include "progression/rating/rating_score.h"

namespace Lorvane::Strategy::Rating {

class RatingTipText {
 public:
  struct Source {
    // The localized text of a key; false when the language has none.
    std::function<bool(const std::string& key, std::string& text)> tryGetText;
    // Parts joined in the language's reading order; unset: as given.
    std::function<std::string(const std::vector<std::string>& parts)> layout;
    // Upper-casing for the language; unset: ASCII letters only.
    std::function<std::string(const std::string&)> toUpper;
    // Shaping for right-to-left and complex scripts; unset: unchanged.
    std::function<std::string(const std::string&)> fixText;
    bool isArabic = false;
  };
  struct ScoreLine {
    std::string key;  // localization key of the label
    int score;
    int full;
  };

  static std::string Build(const Source& source);
  // The widget's five lines, in the order shown.
  static std::vector<ScoreLine> GetScoreLines(const RatingScore& score);
  // "score/full".
  static std::string ScoreValueText(int score, int full);
  // Replaces "{name}" with `value` everywhere in `text`.
  static std::string FormatNamed(std::string text, const std::string& name, const std::string& value);
};

}  // namespace Lorvane::Strategy::Rating
