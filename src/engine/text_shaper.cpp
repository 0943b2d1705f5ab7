/*
 * Turns settings into positioned lines and runs, and later turns one run into a texture. Prepare
 * flattens the tagged text into arrays indexed by UTF-16 unit, and a Shaper then lays that text
 * out at one font size: Run splits it into paragraphs, LayoutParagraph breaks and reorders their
 * lines, and Place assigns positions. Widths are measured in whole window pixels and converted to
 * canvas units in Place. Best fit builds a new Shaper per size tried but shares one Prepared.
 * Rasterize asks for the font with the same script, weight and pixel size that the run was
 * measured with.
 */
#include "engine/text_shaper.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/rich_text.h"
#include "engine/texture.h"
#include "engine/texture_cache.h"

namespace Engine {
namespace {

// Closes the ICU object on each way out of a scope, including the early returns in
// LayoutParagraph.
struct BidiDeleter {
  void operator()(UBiDi* b) const { ubidi_close(b); }
};
using BidiPtr = std::unique_ptr<UBiDi, BidiDeleter>;

// Style of one span at a given base size, in pixels.
struct SpanStyle {
  // Empty when the span sets no colour; the run passes that on unchanged.
  std::optional<Color> color;
  int pixelSize;
  bool bold;
};

// One text prepared for layout: the plain text as UTF-16 with, per code
// unit, its span, font script and script tag, and its byte offset in UTF-8.
struct Prepared {
  icu::UnicodeString u;
  std::string plain;
  std::vector<RichText::Span> spans;
  std::vector<std::uint16_t> span;
  std::vector<FontScript> script;
  // These pointers are handed on to TextRun::scriptTag without copying the characters, so the
  // strings must outlive the layouts made from them.
  std::vector<const char*> tag;
  std::vector<std::size_t> utf8;  // size u.length() + 1
};

// Does the work that does not depend on font size, so best fit needs it once. Scripts are settled
// in three passes: each character's own script, then neutral characters from their neighbours,
// then a switch of font where a glyph is lacking.
Prepared Prepare(const TextSettings& s) {
  Prepared p;
  p.spans = RichText::Parse(s.text, s.richText);
  for (std::size_t k = 0; k < p.spans.size(); ++k) {
    // Carriage returns never draw; "\r\n" is one line end.
    std::string t;
    // The same filtered string feeds both the UTF-16 text and the plain text. Filtering just one
    // of them would shift the byte offsets that Utf8() and the line ranges rely on.
    for (char c : p.spans[k].text)
      if (c != '\r') t += c == '\t' ? ' ' : c;
    const icu::UnicodeString part = icu::UnicodeString::fromUTF8(t);
    p.u.append(part);
    p.span.insert(p.span.end(), static_cast<std::size_t>(part.length()), static_cast<std::uint16_t>(k));
    p.plain += t;
  }
  const int n = p.u.length();
  p.script.assign(static_cast<std::size_t>(n), FontScript::Latin);
  p.tag.assign(static_cast<std::size_t>(n), "Latn");
  p.utf8.assign(static_cast<std::size_t>(n) + 1, 0);
  std::vector<bool> neutral(static_cast<std::size_t>(n), true);
  std::size_t byte = 0;
  for (int i = 0; i < n;) {
    const UChar32 cp = p.u.char32At(i);
    const int len = U16_LENGTH(cp);
    bool isNeutral = true;
    const FontScript sc = FontLibrary::ScriptOf(static_cast<std::uint32_t>(cp), isNeutral);
    const char* tg = FontLibrary::ScriptTag(static_cast<std::uint32_t>(cp));
    for (int j = 0; j < len && i + j < n; ++j) {
      p.script[i + j] = sc;
      p.tag[i + j] = tg;
      neutral[i + j] = isNeutral;
      // Both halves of a surrogate pair get the offset of the character's first byte.
      p.utf8[i + j] = byte;
    }
    // Length of the character in UTF-8. For "é€a" the offsets come out as 0, 2 and 5, with 6 as
    // the end.
    byte += static_cast<std::size_t>(cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4);
    i += len;
  }
  // The extra entry lets a range that ends at the end of the text look up its end offset like any
  // other.
  p.utf8[static_cast<std::size_t>(n)] = byte;
  // Spaces, digits and marks take the script around them: the one before,
  // or for leading ones the first that follows. The symbols font is a
  // fallback for single signs, never a script to inherit: it also carries
  // the digits of keycap sequences, on wide cells, so "▲ 18" would draw its
  // number spaced apart in that font.
  int firstStrong = -1;
  for (int i = 0; i < n; ++i)
    if (!neutral[i] && p.script[i] != FontScript::Symbols) {
      firstStrong = i;
      break;
    }
  // Seeding with the first strong script covers leading neutrals: if the first strong unit is at
  // 3, units 0 to 2 take its script. A text with none falls back to Latin.
  FontScript last = firstStrong >= 0 ? p.script[firstStrong] : FontScript::Latin;
  const char* lastTag = firstStrong >= 0 ? p.tag[firstStrong] : "Latn";
  for (int i = 0; i < n; ++i) {
    if (neutral[i]) {
      p.script[i] = last;
      p.tag[i] = lastTag;
    } else if (p.script[i] != FontScript::Symbols) {
      // A symbol keeps its own script but does not become the one to inherit, so what follows it
      // continues the script from before it.
      last = p.script[i];
      lastTag = p.tag[i];
    }
  }
  // A font without the glyph hands it to the Latin font, then to the symbols font.
  for (int i = 0; i < n;) {
    const UChar32 cp = p.u.char32At(i);
    const int len = U16_LENGTH(cp);
    // Spaces, control characters and non-spacing marks are not looked up, so they keep the script
    // found above. When no fallback has the glyph either, the script also stays as it was.
    if (!u_isWhitespace(cp) && !u_iscntrl(cp) && u_charType(cp) != U_NON_SPACING_MARK) {
      FontScript sc = p.script[i];
      if (!FontLibrary::Provides(s.font, sc, false, static_cast<std::uint32_t>(cp))) {
        if (sc != FontScript::Latin && FontLibrary::Provides(s.font, FontScript::Latin, false, cp)) {
          sc = FontScript::Latin;
        } else if (sc != FontScript::Symbols && FontLibrary::Provides(s.font, FontScript::Symbols, false, cp)) {
          sc = FontScript::Symbols;
        }
      }
      for (int j = 0; j < len && i + j < n; ++j) p.script[i + j] = sc;
    }
    i += len;
  }
  return p;
}

// Lays out one prepared text at one size. It holds references to the settings and the prepared
// text, so both must outlive it.
class Shaper {
 public:
  Shaper(const TextSettings& s, const Prepared& p, float size) : s_(s), p_(p), size_(size) {
    for (const auto& span : p.spans) {
      // A size set by a tag scales along with the size being tried, which keeps proportions during
      // best fit. A span of 20 in a 40 unit text tried at 30 becomes 15 units, or 30 pixels at a
      // scale of 2.
      const float base = span.size ? *span.size * (size / std::max(1.0f, s.fontSize)) : size;
      styles_.push_back({span.color, std::max(1, static_cast<int>(std::lround(base * s.pixelScale))),
                         s.bold || span.bold});
    }
    basePixel_ = std::max(1, static_cast<int>(std::lround(size * s.pixelScale)));
  }

  TextLayout Run() {
    TextLayout out;
    out.plainText = p_.plain;
    out.fontSize = size_;
    out.pixelScale = s_.pixelScale;
    const bool wrap = s_.horizontalOverflow == HorizontalWrapMode::Wrap;
    // An infinite width makes the overflow comparisons in LayoutParagraph fail, so without
    // wrapping a line ends just at a newline.
    const float maxW = wrap ? s_.rectSize.x * s_.pixelScale : std::numeric_limits<float>::infinity();
    const int n = p_.u.length();

    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> lineBreaks(
        icu::BreakIterator::createLineInstance(icu::Locale(s_.locale.c_str()), err));
    if (U_FAILURE(err)) lineBreaks.reset();

    std::vector<PixelLine> lines;
    int ps = 0;
    // The test includes n so that an empty text still gives one line and a trailing newline gives
    // an empty last one. For "a\n" the paragraphs are [0, 1) and [2, 2).
    while (ps <= n) {
      int pe = p_.u.indexOf(static_cast<char16_t>('\n'), ps);
      if (pe < 0) pe = n;
      LayoutParagraph(ps, pe, maxW, lineBreaks.get(), lines);
      if (pe >= n) break;
      ps = pe + 1;
    }
    Place(lines, out);
    return out;
  }

  // Height of all lines and widest line in pixels, before truncation.
  float contentHeight() const { return contentHeight_; }
  float contentWidth() const { return contentWidth_; }

 private:
  struct PixelRun {
    // The run's canvas position and size stay unset until Place; the fields below are in pixels.
    TextRun run;
    float width;
    int ascent, descent;
  };
  struct PixelLine {
    int start, end;  // UTF-16, trailing spaces excluded
    bool rtl;
    std::vector<PixelRun> runs;
    float width = 0;
    int ascent = 0, descent = 0;
  };

  // The direction and script are state held by the font object, so they are set again before each
  // use; otherwise the previous piece's values would shape this one.
  TTF_Font* FontFor(int k, FontScript sc, bool rtl, const char* tag) const {
    const SpanStyle& st = styles_[static_cast<std::size_t>(k)];
    TTF_Font* f = FontLibrary::Get(s_.font, sc, st.bold, st.pixelSize);
    if (!f) return nullptr;
    TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, tag);
    return f;
  }

  // Splits [a, b) where the span, the font script or the direction changes.
  template <class F>
  void Pieces(int a, int b, const std::vector<UBiDiLevel>& levels, int levelBase, F&& each) const {
    int i = a;
    while (i < b) {
      int j = i + 1;
      while (j < b && p_.span[j] == p_.span[i] && p_.script[j] == p_.script[i] &&
             (levels[j - levelBase] & 1) == (levels[i - levelBase] & 1))
        ++j;
      each(i, j);
      i = j;
    }
  }

  // Cuts UTF-8 out of the plain text for a UTF-16 range. Both ends must lie between characters,
  // since the halves of a surrogate pair share one offset.
  std::string Utf8(int a, int b) const { return p_.plain.substr(p_.utf8[a], p_.utf8[b] - p_.utf8[a]); }

  // Adds up the widths of the same kind of pieces that AddRun later creates. A piece without a
  // font counts as zero here and is left out there.
  float Measure(int a, int b, const std::vector<UBiDiLevel>& levels, int levelBase) const {
    float w = 0;
    Pieces(a, b, levels, levelBase, [&](int i, int j) {
      const bool rtl = levels[i - levelBase] & 1;
      TTF_Font* f = FontFor(p_.span[i], p_.script[i], rtl, p_.tag[i]);
      int tw = 0, th = 0;
      if (f && TTF_SizeUTF8(f, Utf8(i, j).c_str(), &tw, &th) == 0) w += static_cast<float>(tw);
    });
    return w;
  }

  // No-break spaces are not whitespace to ICU here, so they stay part of the line.
  int TrimEnd(int a, int b) const {
    while (b > a && u_isWhitespace(p_.u.charAt(b - 1))) --b;
    return b;
  }

  // Appends the lines of one paragraph [ps, pe). Filling works on logical offsets; visual order is
  // worked out per finished line, because it depends on where the line ends.
  void LayoutParagraph(int ps, int pe, float maxW, icu::BreakIterator* breaks, std::vector<PixelLine>& lines) {
    const int len = pe - ps;
    UErrorCode err = U_ZERO_ERROR;
    BidiPtr para(ubidi_openSized(std::max(1, len), 0, &err));
    const UBiDiLevel level = s_.direction == TextDirection::RightToLeft  ? 1
                             : s_.direction == TextDirection::LeftToRight ? 0
                                                                          : UBIDI_DEFAULT_LTR;
    // ICU keeps pointing into this string, both in the bidi object and in the break iterator, so
    // it has to live until the lines are done.
    const icu::UnicodeString text(p_.u, ps, len);
    ubidi_setPara(para.get(), text.getBuffer(), len, level, nullptr, &err);
    if (U_FAILURE(err)) return;
    const bool rtl = ubidi_getParaLevel(para.get()) & 1;
    // Starts at the paragraph's own level, which remains in use if ICU cannot supply the levels.
    std::vector<UBiDiLevel> levels(static_cast<std::size_t>(std::max(1, len)), rtl ? 1 : 0);
    if (len > 0) {
      const UBiDiLevel* lv = ubidi_getLevels(para.get(), &err);
      if (U_SUCCESS(err) && lv) std::copy(lv, lv + len, levels.begin());
    }
    if (len == 0) {
      // A blank line has no runs; Place gives it the height of the base font.
      lines.push_back({ps, ps, rtl, {}, 0, 0, 0});
      return;
    }

    // Break opportunities of the paragraph, as UTF-16 offsets in the whole text.
    std::vector<int> cuts{ps};
    if (breaks) {
      breaks->setText(text);
      for (int b = breaks->next(); b != icu::BreakIterator::DONE; b = breaks->next())
        if (b > 0 && b <= len) cuts.push_back(ps + b);
    }
    // Closes the last piece. Without a break iterator the whole paragraph is one piece, which the
    // character cutting below can still divide.
    if (cuts.back() != pe) cuts.push_back(pe);

    std::vector<std::pair<int, int>> ranges;  // logical line ranges
    int lineStart = ps;
    float lineFull = 0;  // width of the line so far, trailing spaces included
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
      const int a = cuts[k], b = cuts[k + 1];
      const int bt = TrimEnd(a, b);
      const float visible = Measure(a, bt, levels, ps);
      const float full = bt < b ? visible + Measure(bt, b, levels, ps) : visible;
      // Trailing spaces count for the next word but not for the word they follow. At a width of
      // 100, words of 45 with spaces of 5 fit two to a line: 50 + 45 is 95, while a third would
      // reach 145.
      if (a > lineStart && lineFull + visible > maxW) {
        ranges.push_back({lineStart, a});
        lineStart = a;
        lineFull = 0;
      }
      if (a == lineStart && visible > maxW) {
        // A word wider than the line is cut between characters.
        std::unique_ptr<icu::BreakIterator> chars;
        UErrorCode e2 = U_ZERO_ERROR;
        chars.reset(icu::BreakIterator::createCharacterInstance(icu::Locale(s_.locale.c_str()), e2));
        if (U_SUCCESS(e2) && chars) {
          const icu::UnicodeString word(p_.u, a, bt - a);
          chars->setText(word);
          int from = a;
          int prev = a;
          for (int c = chars->next(); c != icu::BreakIterator::DONE; c = chars->next()) {
            const int at = a + c;
            // Requiring prev > from leaves at least one character per line even if it is too wide,
            // so cutting advances. With a width of 25 and five characters of 10, the ranges are
            // two, two, and one left over.
            if (at > from && Measure(from, at, levels, ps) > maxW && prev > from) {
              ranges.push_back({from, prev});
              from = prev;
            }
            prev = at;
          }
          // The leftover stays open as the current line, so the next word may still join it.
          lineStart = from;
          lineFull = Measure(from, b, levels, ps);
          continue;
        }
      }
      lineFull += full;
    }
    ranges.push_back({lineStart, pe});

    for (const auto& [a, bRaw] : ranges) {
      const int b = TrimEnd(a, bRaw);
      PixelLine line{a, b, rtl, {}, 0, 0, 0};
      if (b > a) {
        UErrorCode e = U_ZERO_ERROR;
        BidiPtr lb(ubidi_openSized(b - a, 0, &e));
        // The line object depends on the paragraph object, which must stay open meanwhile. The b >
        // a check matters because ICU rejects an empty line range.
        ubidi_setLine(para.get(), a - ps, b - ps, lb.get(), &e);
        const int count = U_SUCCESS(e) ? ubidi_countRuns(lb.get(), &e) : 0;
        for (int r = 0; r < count; ++r) {
          int32_t logicalStart = 0, length = 0;
          const UBiDiDirection dir = ubidi_getVisualRun(lb.get(), r, &logicalStart, &length);
          const int ra = a + logicalStart, rb = ra + length;
          std::vector<std::pair<int, int>> pieces;
          Pieces(ra, rb, levels, ps, [&](int i, int j) { pieces.push_back({i, j}); });
          // Pieces come in logical order, but in a right-to-left run the first one belongs
          // rightmost. Reversing them lets Place put runs down from left to right.
          if (dir == UBIDI_RTL) std::reverse(pieces.begin(), pieces.end());
          for (const auto& [i, j] : pieces) AddRun(line, i, j, dir == UBIDI_RTL);
        }
      }
      lines.push_back(std::move(line));
    }
  }

  void AddRun(PixelLine& line, int i, int j, bool rtl) {
    const int k = p_.span[i];
    TTF_Font* f = FontFor(k, p_.script[i], rtl, p_.tag[i]);
    if (!f) return;
    PixelRun pr;
    pr.run.text = Utf8(i, j);
    pr.run.script = p_.script[i];
    pr.run.scriptTag = p_.tag[i];
    pr.run.bold = styles_[k].bold;
    pr.run.rightToLeft = rtl;
    pr.run.pixelSize = styles_[k].pixelSize;
    pr.run.color = styles_[k].color;
    int tw = 0, th = 0;
    TTF_SizeUTF8(f, pr.run.text.c_str(), &tw, &th);
    pr.width = static_cast<float>(tw);
    pr.ascent = TTF_FontAscent(f);
    // SDL_ttf gives the descent as a negative number; it is kept positive so that ascent + descent
    // is the height.
    pr.descent = -TTF_FontDescent(f);
    line.width += pr.width;
    line.ascent = std::max(line.ascent, pr.ascent);
    line.descent = std::max(line.descent, pr.descent);
    line.runs.push_back(std::move(pr));
  }

  // Stacks the lines, drops those that do not fit when truncating, aligns the rest and converts to
  // canvas units. It moves the runs out of the lines, which are used up afterwards.
  void Place(std::vector<PixelLine>& lines, TextLayout& out) {
    TTF_Font* base = FontLibrary::Get(s_.font, FontScript::Latin, s_.bold, basePixel_);
    // Without a font the height is estimated from the pixel size: 40 pixels give 40 above the
    // baseline and 10 below.
    const int baseAscent = base ? TTF_FontAscent(base) : basePixel_;
    const int baseDescent = base ? -TTF_FontDescent(base) : basePixel_ / 4;
    for (auto& l : lines)
      if (l.runs.empty()) {
        l.ascent = baseAscent;
        l.descent = baseDescent;
      }
    const float spacing = std::max(0.0f, s_.lineSpacing);
    // Tops of each line; the last line counts its own height, not the gap after it.
    std::vector<float> tops;
    float y = 0, total = 0, widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      tops.push_back(y);
      const float h = static_cast<float>(lines[i].ascent + lines[i].descent);
      // Three lines of 50 pixels at a spacing of 1.5 start at 0, 75 and 150, for a total of 200
      // rather than 225.
      total = y + h;
      y += h * spacing;
      widest = std::max(widest, lines[i].width);
    }
    // Recorded before truncation, because best fit has to see the height of the full text.
    contentHeight_ = total;
    contentWidth_ = widest;
    const float rectW = s_.rectSize.x * s_.pixelScale, rectH = s_.rectSize.y * s_.pixelScale;
    std::size_t keep = lines.size();
    if (s_.verticalOverflow == VerticalWrapMode::Truncate) {
      keep = 0;
      // Whole lines are kept up to the first whose bottom passes the rect, with one pixel of
      // tolerance. In a rect 160 high, lines ending at 50, 125 and 200 leave two, and a kept
      // height of 125.
      while (keep < lines.size() &&
             tops[keep] + static_cast<float>(lines[keep].ascent + lines[keep].descent) <= rectH + 1.0f)
        ++keep;
    }
    out.fits = keep == lines.size() && total <= rectH + 1.0f && widest <= rectW + 1.0f;
    const float keptHeight =
        keep == 0 ? 0 : tops[keep - 1] + static_cast<float>(lines[keep - 1].ascent + lines[keep - 1].descent);
    const int a = static_cast<int>(s_.alignment);
    // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, giving column 2
    // and row 1.
    const int col = a % 3, row = a / 3;
    float y0 = 0;
    if (row == 1) y0 = (rectH - keptHeight) / 2;
    if (row == 2) y0 = rectH - keptHeight;
    // Rounded while still in pixels, so lines start on whole pixels relative to the rect when the
    // line spacing adds no fraction. Centring 125 in 160 gives 17.5, which becomes 18.
    y0 = std::round(y0);
    const float k = s_.pixelScale > 0 ? 1 / s_.pixelScale : 1;
    float maxW = 0;
    for (std::size_t i = 0; i < keep; ++i) {
      PixelLine& l = lines[i];
      float x = 0;
      if (col == 1) x = (rectW - l.width) / 2;
      if (col == 2) x = rectW - l.width;
      x = std::round(x);
      const float top = y0 + tops[i];
      const float baseline = top + static_cast<float>(l.ascent);
      TextLine tl;
      tl.start = p_.utf8[l.start];
      tl.end = p_.utf8[l.end];
      tl.rightToLeft = l.rtl;
      tl.x = x * k;
      tl.y = top * k;
      tl.width = l.width * k;
      tl.height = static_cast<float>(l.ascent + l.descent) * k;
      tl.firstRun = out.runs.size();
      tl.runCount = l.runs.size();
      for (auto& pr : l.runs) {
        TextRun r = std::move(pr.run);
        r.x = x * k;
        // Runs share a baseline, so a smaller one sits lower: an ascent of 30 in a line with 40
        // starts 10 pixels below the line's top.
        r.y = (baseline - static_cast<float>(pr.ascent)) * k;
        r.width = pr.width * k;
        r.height = static_cast<float>(pr.ascent + pr.descent) * k;
        out.runs.push_back(std::move(r));
        x += pr.width;
      }
      maxW = std::max(maxW, l.width);
      out.lines.push_back(tl);
    }
    out.width = maxW * k;
    out.height = keptHeight * k;
  }

  const TextSettings& s_;
  const Prepared& p_;
  float size_;
  int basePixel_;
  std::vector<SpanStyle> styles_;
  float contentHeight_ = 0, contentWidth_ = 0;
};

}  // namespace

// Counts once per call, however many sizes best fit tries.
TextLayout TextShaper::Layout(const TextSettings& s) {
  ++layoutCount_;
  const Prepared p = Prepare(s);
  if (!s.bestFit) return Shaper(s, p, s.fontSize).Run();
  // Swapped limits are accepted, and the lower bound is at least 1. If both limits are below 1 the
  // search is skipped and size 1 is used.
  int lo = static_cast<int>(std::floor(std::max(1.0f, std::min(s.minSize, s.maxSize))));
  int hi = static_cast<int>(std::floor(std::max(s.minSize, s.maxSize)));
  const float rectW = s.rectSize.x * s.pixelScale + 1.0f, rectH = s.rectSize.y * s.pixelScale + 1.0f;
  auto fits = [&](int size) {
    Shaper sh(s, p, static_cast<float>(size));
    // The layout itself is discarded; the run is needed for the content size it records. Over-wide
    // words have already been cut by then when wrapping is on.
    sh.Run();
    return sh.contentHeight() <= rectH && sh.contentWidth() <= rectW;
  };
  // Largest size that fits; the minimum when none does.
  while (lo < hi) {
    // Rounds up so that lo = mid makes progress. With 31 and 32 left, rounding down would try 31
    // again and again. From 10 to 40 the first size tried is 25.
    const int mid = lo + (hi - lo + 1) / 2;
    if (fits(mid)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return Shaper(s, p, static_cast<float>(lo)).Run();
}

bool TextShaper::Rasterize(TextRun& run, const std::string& fontFamily, SDL_Renderer* renderer) {
  // Dropped first, so a failure below leaves the run without a texture instead of with an old one.
  run.texture.reset();
  bool visible = false;
  for (unsigned char c : run.text)
    if (c != ' ') {
      visible = true;
      break;
    }
  if (!visible || !renderer) return false;
  TTF_Font* f = FontLibrary::Get(fontFamily, run.script, run.bold, run.pixelSize);
  if (!f) return false;
  TTF_SetFontDirection(f, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(f, run.scriptTag);
  // White lets a tint applied at draw time give the exact colour, so a colour change needs no new
  // raster.
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return false;
  run.texture = Texture::FromSurface(renderer, s);
  SDL_FreeSurface(s);
  // Counts the rasterising itself, so it goes up even when the upload gave no texture.
  TextureCache::CountRaster();
  return run.texture != nullptr;
}

}  // namespace Engine
