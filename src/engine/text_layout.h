#pragma once
// The result of laying out a text: its lines in logical order and, within
// each line, its runs in visual order (left to right on screen), each run one
// font, size, direction and colour. Positions are canvas units from the top-
// left corner of the text's rect, y down. Runs keep the texture they were
// rasterised to, so a cached layout draws without touching the fonts.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/font_library.h"
#include "engine/math_types.h"

namespace Engine {

class Texture;

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
// Paragraph direction; Auto takes it from the first strong character.
enum class TextDirection { Auto, LeftToRight, RightToLeft };

struct TextRun {
  std::string text;  // UTF-8, logical order
  FontScript script = FontScript::Latin;
  const char* scriptTag = "Latn";
  bool bold = false;
  bool rightToLeft = false;
  int pixelSize = 0;
  std::optional<Color> color;
  float x = 0, y = 0;           // top-left, canvas units, y down from the rect top
  float width = 0, height = 0;  // canvas units
  std::shared_ptr<Texture> texture;
};

struct TextLine {
  // Byte range of the line in `TextLayout::plainText` (trailing spaces excluded).
  std::size_t start = 0, end = 0;
  bool rightToLeft = false;  // direction of the paragraph the line belongs to
  float x = 0, y = 0, width = 0, height = 0;  // canvas units, y down from the rect top
  std::size_t firstRun = 0, runCount = 0;
};

struct TextLayout {
  std::string plainText;  // the text without tags
  std::vector<TextLine> lines;
  std::vector<TextRun> runs;
  // The size used (the best-fit result when best fit is on).
  float fontSize = 0;
  // Extent of all lines, canvas units.
  float width = 0, height = 0;
  // False when some text did not fit the rect (lines were truncated, or a
  // line is wider than the rect).
  bool fits = true;
  float pixelScale = 1;
};

}  // namespace Engine

namespace Engine {

// Everything a layout depends on; two equal settings give the same layout.
struct TextSettings {
  std::string text;
  bool richText = true;
  std::string font = FontLibrary::kDefaultFamily;
  float fontSize = 44;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Multiplies the distance from one line to the next.
  float lineSpacing = 1;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
  TextDirection direction = TextDirection::Auto;
  // Locale for line breaking ("en", "th", ...).
  std::string locale = "en";
  Vector2 rectSize{};
  // Window pixels per canvas unit: fonts open at size x scale.
  float pixelScale = 1;
  bool operator==(const TextSettings&) const = default;
};

}  // namespace Engine
