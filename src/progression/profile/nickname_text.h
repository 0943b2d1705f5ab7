#pragma once
// UTF-8 text as the nickname rules see it: lengths are counted in UTF-16
// units (so a Latin, Arabic or Thai letter counts one, whatever its bytes),
// and the allowed set is a set of code points.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Lorvane::Strategy::Profile {

class NicknameText {
 public:
  // The code points of `utf8`; a malformed sequence becomes U+FFFD and clears `valid`.
  static std::vector<char32_t> Decode(std::string_view utf8, bool* valid = nullptr);
  static int Utf16Length(std::string_view utf8);
  // Every character of the file, except line breaks and other control characters.
  static std::set<char32_t> ParseCharacterSet(std::string_view fileText);
  // True when `utf8` is well formed and each of its characters is in `allowed`.
  static bool IsComposedOf(std::string_view utf8, const std::set<char32_t>& allowed);
};

}  // namespace Lorvane::Strategy::Profile
