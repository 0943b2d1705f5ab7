#pragma once
// Localized look-ups the rating widgets share: a key's text in the current
// language when it has one, so a line without a text can be left alone.
#include <string>

namespace Lorvane::Strategy::Rating {

class RatingTexts {
 public:
  // The text of `key` in the current language; false (and `out` empty) when it has none.
  static bool TryGetText(const std::string& key, std::string& out);
};

}  // namespace Lorvane::Strategy::Rating
