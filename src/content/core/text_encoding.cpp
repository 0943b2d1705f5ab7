/*
 * Walks UTF-8 text one sequence at a time, with SequenceLength as the single judge of validity.
 * Where it answers 0, ValidPrefix stops, while Sanitize, ToUtf16LE and Characters treat the byte
 * as one unit and step over it, so their loops always advance. Length does not validate and just
 * counts the bytes that are not continuations.
 */
#include "content/core/text_encoding.h"

#include <cstring>

namespace Lorvane::Core {

namespace {
constexpr char kReplacement[] = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// `i` must be below text.size(), as the first byte is read unchecked. `codePoint` is written only
// when the sequence is valid.
std::size_t TextEncoding::SequenceLength(std::string_view text, std::size_t i, char32_t* codePoint) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  const unsigned char c = s[i];
  if (c < 0x80) {
    if (codePoint) *codePoint = c;
    return 1;
  }
  std::size_t len;
  char32_t cp;
  char32_t min;
  // C0 and C1 could only start overlong forms, so the range begins at C2. `min` is the smallest
  // code point that needs this many bytes.
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2, cp = c & 0x1F, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3, cp = c & 0x0F, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4, cp = c & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > n) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    if (!IsContinuation(s[i + k])) return 0;
    // For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (s[i + k] & 0x3F);
  }
  // Overlong forms, surrogates and values past the last plane are not text.
  if (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
  if (codePoint) *codePoint = cp;
  return len;
}

std::size_t TextEncoding::ValidPrefix(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    // Plain ASCII is the common case: skip eight bytes at a time.
    while (i + 8 <= n) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i, 8);
      // A set high bit in any of the eight bytes means non-ASCII, and the sequence check below
      // takes over.
      if (word & 0x8080808080808080ull) break;
      i += 8;
    }
    // The skip can land exactly on the end, where SequenceLength must not be called.
    if (i >= n) break;
    const std::size_t len = SequenceLength(text, i);
    if (len == 0) return i;
    i += len;
  }
  return n;
}

std::string TextEncoding::Sanitize(std::string text) {
  std::size_t valid = ValidPrefix(text);
  if (valid == text.size()) return text;
  std::string out;
  out.reserve(text.size() + 8);
  out.append(text, 0, valid);
  std::size_t i = valid;
  while (i < text.size()) {
    const std::size_t len = SequenceLength(text, i);
    if (len == 0) {
      out += kReplacement;
      ++i;
    } else {
      out.append(text, i, len);
      i += len;
    }
  }
  return out;
}

std::vector<std::uint8_t> TextEncoding::ToUtf16LE(std::string_view utf8) {
  std::vector<std::uint8_t> out;
  out.reserve(utf8.size() * 2);
  auto unit = [&out](char32_t u) {
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>((u >> 8) & 0xFF));
  };
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0xFFFD;
    std::size_t len = SequenceLength(utf8, i, &cp);
    if (len == 0) {
      cp = 0xFFFD;
      len = 1;
    }
    if (cp >= 0x10000) {
      // U+1F600 gives v = 0xF600, hence the surrogates D83D and DE00.
      const char32_t v = cp - 0x10000;
      unit(0xD800 + (v >> 10));
      unit(0xDC00 + (v & 0x3FF));
    } else {
      unit(cp);
    }
    i += len;
  }
  return out;
}

std::vector<std::string> TextEncoding::Characters(std::string_view utf8) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t len = SequenceLength(utf8, i);
    // An invalid byte becomes an item of its own, so joining the items restores the input.
    if (len == 0) len = 1;
    out.emplace_back(utf8.substr(i, len));
    i += len;
  }
  return out;
}

std::size_t TextEncoding::Length(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char c : utf8)
    if (!IsContinuation(c)) ++count;
  return count;
}

}  // namespace Lorvane::Core
