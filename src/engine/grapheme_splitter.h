#pragma once
// Splits text into the characters a reader sees (extended grapheme
// clusters), so a letter tile never holds half a letter: a base letter with
// its accents, a Thai consonant with its vowel and tone marks, an Arabic
// letter with its harakat, or an emoji sequence stays one piece.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GraphemeSplitter {
 public:
  // The clusters of UTF-8 `text`, each as UTF-8, in order. Bytes that are
  // not valid UTF-8 come back as U+FFFD, one per bad sequence.
  static std::vector<std::string> Split(std::string_view text);
  // Whether two letters are the same regardless of case and of composed or
  // decomposed spelling (typed keys against board letters).
  static bool SameLetter(std::string_view a, std::string_view b);
};

}  // namespace Engine
