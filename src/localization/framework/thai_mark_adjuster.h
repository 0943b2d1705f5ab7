#pragma once
// Puts Thai marks in the order the fonts stack them on their consonant:
// below vowel, then above vowel, then tone mark; a tone mark typed after
// SARA AM moves before it (น + ำ + ้ becomes น้ำ), and a mark typed twice in a
// row is kept once. Text typed in another order looks the same on a
// keyboard but would be drawn with marks on top of each other or on a dotted
// circle. Positioning itself is done by the renderer's shaper, which keeps
// every mark on its consonant and never breaks a line between them.
#include <string>
#include <string_view>

namespace GameFramework::Localization {

class ThaiMarkAdjuster {
 public:
  static std::string Adjust(std::string_view utf8);
};

}  // namespace GameFramework::Localization
