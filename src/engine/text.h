#pragma once
// A text in the node's rect: rich tags, nine alignments, line spacing,
// wrapping and overflow, best fit, right-to-left paragraphs, mixed scripts.
// The layout (and the rasterised runs) are kept until the text, its style,
// the rect size or the window scale change; colour and alpha changes only
// tint what is kept.
#include <string>

#include "engine/graphic.h"
#include "engine/text_layout.h"

namespace Engine {

class Text : public Graphic {
 public:
  const std::string& text() const { return settings_.text; }
  void SetText(std::string t);
  const std::string& font() const { return settings_.font; }
  // A font family registered in FontLibrary (unknown names fall back to the default).
  void SetFont(std::string family);
  float fontSize() const { return settings_.fontSize; }
  void SetFontSize(float size);
  bool bold() const { return settings_.bold; }
  void SetBold(bool v);
  TextAnchor alignment() const { return settings_.alignment; }
  void SetAlignment(TextAnchor a);
  float lineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float s);
  bool supportRichText() const { return settings_.richText; }
  void SetSupportRichText(bool v);
  HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode m);
  bool resizeTextForBestFit() const { return settings_.bestFit; }
  void SetResizeTextForBestFit(bool v);
  float resizeTextMinSize() const { return settings_.minSize; }
  void SetResizeTextMinSize(float s);
  float resizeTextMaxSize() const { return settings_.maxSize; }
  void SetResizeTextMaxSize(float s);
  TextDirection direction() const { return settings_.direction; }
  void SetDirection(TextDirection d);
  // Locale for line breaking and the case helpers' default ("en", "ar", "th", ...).
  const std::string& locale() const { return settings_.locale; }
  void SetLocale(std::string locale);

  // The layout for the current rect at `pixelScale` window pixels per unit
  // (1 when there is no window): cached until something it depends on changes.
  const TextLayout& GetLayout(float pixelScale = 1);
  // Size the text wants: the widest line unwrapped, and the height when
  // wrapped to `width` (layout groups and content size fitters ask).
  float preferredWidth();
  float preferredHeight();
  // The size best fit chose for the last layout (the font size without best fit).
  float resolvedFontSize() { return GetLayout(lastScale_).fontSize; }

  void Draw(DrawContext& context) override;

 private:
  TextSettings Current(float pixelScale) const;
  void Changed() {
    ++changes_;
    MarkDirty();
  }

  TextSettings settings_;
  TextLayout layout_;
  bool hasLayout_ = false;
  TextSettings layoutSettings_;
  float lastScale_ = 1;
  unsigned changes_ = 0;
};

}  // namespace Engine
