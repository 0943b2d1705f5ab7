#pragma once
// Prepares Arabic text for display. The text renderer joins Arabic letters
// into their contextual forms (HarfBuzz) and reorders every laid-out line
// with the bidirectional algorithm, so the text stays in logical (reading)
// order here and is never reversed: reversing it as well would show it
// backwards. What this adds is what the renderer cannot know: the text is
// brought to composed form, and a text whose reading direction is
// right-to-left but whose first letter is Latin (a name, a brand) gets a
// right-to-left mark, so its paragraph still runs from the right.
#include <string>
#include <string_view>

namespace GameFramework::Localization {

class ArabicShaper {
 public:
  // The text ready for the renderer; rich-text tags are not touched.
  static std::string Shape(std::string_view utf8);
  // Shape() around the rich-text tags of `utf8` (an opening tag with a value,
  // <name=value>, or a closing tag, </name>): the tags are set aside, the
  // rest is shaped, and the tags come back unchanged in their places.
  static std::string ShapeKeepingTags(std::string_view utf8);
  // True when the first letter with a direction (tags ignored) is Arabic
  // or Hebrew; false for text without any such letter.
  static bool StartsRightToLeft(std::string_view utf8);
  // True when the text holds a right-to-left letter.
  static bool HasRightToLeft(std::string_view utf8);

  // U+200F RIGHT-TO-LEFT MARK, invisible, strong right-to-left.
  static constexpr std::string_view kRightToLeftMark = "\xE2\x80\x8F";
};

}  // namespace GameFramework::Localization
