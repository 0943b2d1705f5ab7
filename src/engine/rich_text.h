#pragma once
// Rich-text tags: <color=#rrggbb> <color=#rrggbbaa> <color=name> </color>
// <size=N> </size> <b> </b>, nestable, and <noparse>...</noparse> for text
// shown as typed. Anything else that looks like a tag is plain text, so a
// stray "<" never hides characters.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math_types.h"

namespace Engine {

class RichText {
 public:
  struct Span {
    std::string text;
    std::optional<Color> color;  // none: the text's own colour
    std::optional<float> size;   // none: the text's own size
    bool bold = false;
    bool operator==(const Span&) const = default;
  };

  // Splits `text` into spans of one style each (adjacent spans differ).
  // `richText` false: one span, tags kept as written.
  static std::vector<Span> Parse(std::string_view text, bool richText = true);
  // The text without its tags.
  static std::string Strip(std::string_view text);
  // Makes `text` show literally inside rich text (player names, anything
  // typed or received): every "<" becomes a one-character noparse block.
  static std::string Escape(std::string_view text);

  // Colour names for <color=name>; a few standard ones are built in.
  static void RegisterColor(const std::string& name, Color color);
  static bool TryGetColor(std::string_view name, Color& out);
  // "#rgb", "#rrggbb" or "#rrggbbaa".
  static bool TryParseHexColor(std::string_view hex, Color& out);
};

}  // namespace Engine
