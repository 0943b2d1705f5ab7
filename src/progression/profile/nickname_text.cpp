/*
 * Decodes UTF-8 into code points and builds the nickname rules on them: the length, the allowed
 * set and the membership test each run over the result of Decode.
 */
#include "progression/profile/nickname_text.h"

namespace Lorvane::Strategy::Profile {

std::vector<char32_t> NicknameText::Decode(std::string_view utf8, bool* valid) {
  std::vector<char32_t> out;
  bool ok = true;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, cp = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, cp = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, cp = b & 0x07, min = 0x10000;
    } else {
      // A stray continuation byte or an impossible lead byte costs one U+FFFD and one step
      // forward.
      ok = false;
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The last continuation byte must lie inside the text; otherwise the loop is skipped and
    // nothing past the end is read.
    bool good = i + static_cast<std::size_t>(extra) < utf8.size();
    for (int k = 1; good && k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) good = false;
      else cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (good && (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) good = false;
    if (!good) {
      ok = false;
      // Only the lead byte is skipped, so valid characters right after a broken sequence are still
      // decoded.
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  if (valid) *valid = ok;
  return out;
}

int NicknameText::Utf16Length(std::string_view utf8) {
  int length = 0;
  // Code points from U+10000 up take a surrogate pair, so "a" plus one emoji such as U+1F600 has
  // length 3.
  for (char32_t cp : Decode(utf8)) length += cp >= 0x10000 ? 2 : 1;
  return length;
}

std::set<char32_t> NicknameText::ParseCharacterSet(std::string_view fileText) {
  std::set<char32_t> set;
  // Also dropped are the byte order mark and the U+FFFD that Decode leaves for malformed bytes.
  for (char32_t cp : Decode(fileText)) {
    // A line break at the end of the file is not meant as a nickname character.
    if (cp < 0x20 || cp == 0x7F || cp == 0xFEFF || cp == 0xFFFD) continue;
    set.insert(cp);
  }
  return set;
}

bool NicknameText::IsComposedOf(std::string_view utf8, const std::set<char32_t>& allowed) {
  bool valid = true;
  const auto cps = Decode(utf8, &valid);
  if (!valid) return false;
  for (char32_t cp : cps)
    if (!allowed.contains(cp)) return false;
  // Empty text passes too; length is a separate check.
  return true;
}

}  // namespace Lorvane::Strategy::Profile
