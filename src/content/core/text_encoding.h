#pragma once
// UTF-8 helpers the content code needs: the UTF-16LE form of the cipher key,
// the clean-up of deciphered text, and counting and splitting by characters.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Lorvane::Core {

class TextEncoding {
 public:
  // UTF-16 little-endian bytes without byte-order mark. Invalid input bytes
  // become U+FFFD.
  static std::vector<std::uint8_t> ToUtf16LE(std::string_view utf8);
  // Length of the longest valid UTF-8 prefix.
  static std::size_t ValidPrefix(std::string_view text);
  static bool IsValidUtf8(std::string_view text) { return ValidPrefix(text) == text.size(); }
  // Replaces every byte that does not start a valid sequence with U+FFFD, as a
  // lenient UTF-8 decoder would; valid text is returned unchanged.
  static std::string Sanitize(std::string text);
  // The text split into characters (code points), each as its UTF-8 string.
  static std::vector<std::string> Characters(std::string_view utf8);
  // Number of characters (code points).
  static std::size_t Length(std::string_view utf8);

  // Length in bytes of the valid sequence at `text[i]`, 0 when invalid.
  static std::size_t SequenceLength(std::string_view text, std::size_t i, char32_t* codePoint = nullptr);
};

}  // namespace Lorvane::Core
