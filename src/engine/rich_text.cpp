/*
 * Turns tagged text into styled spans in a single left-to-right scan. Parse keeps the current
 * style and a stack of the styles that were in force before each open tag; plain characters gather
 * in a pending buffer that is flushed into a span whenever the style is about to change. Strip
 * joins the text of those spans, and Escape writes markup that Parse reads back as the literal
 * characters. Colour names live in one table shared by all callers.
 */
#include "engine/rich_text.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace Engine {
namespace {
// Built on first use and changeable through RegisterColor. The transparent comparator lets a
// string_view be looked up without making a string; names are case-sensitive.
std::map<std::string, Color, std::less<>>& Colors() {
  static std::map<std::string, Color, std::less<>> c = {
      {"white", Color::White()},          {"black", Color::Black()},
      {"red", Color::FromHex(0xFF0000)},  {"green", Color::FromHex(0x008000)},
      {"blue", Color::FromHex(0x0000FF)}, {"yellow", Color::FromHex(0xFFFF00)},
      {"orange", Color::FromHex(0xFFA500)}, {"purple", Color::FromHex(0x800080)},
      {"cyan", Color::FromHex(0x00FFFF)}, {"magenta", Color::FromHex(0xFF00FF)},
      {"grey", Color::FromHex(0x808080)}, {"gray", Color::FromHex(0x808080)},
      {"gold", Color::FromHex(0xFFC83D)}, {"lime", Color::FromHex(0x00FF00)},
  };
  return c;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct Style {
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
};

enum class TagKind { Color, Size, Bold, NoParse };
}  // namespace

// Writes out only on success. A short digit stands for itself doubled, hence the 17: "#f80" gives
// 15 * 17 = 255, 8 * 17 = 136 and 0. Without an alpha pair, alpha is 1.
bool RichText::TryParseHexColor(std::string_view hex, Color& out) {
  if (hex.empty() || hex[0] != '#') return false;
  hex.remove_prefix(1);
  std::vector<int> d;
  for (char c : hex) {
    const int v = HexDigit(c);
    if (v < 0) return false;
    d.push_back(v);
  }
  if (d.size() == 3) {
    out = {d[0] * 17 / 255.0f, d[1] * 17 / 255.0f, d[2] * 17 / 255.0f, 1};
    return true;
  }
  if (d.size() != 6 && d.size() != 8) return false;
  float ch[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < d.size() / 2; ++i) ch[i] = (d[2 * i] * 16 + d[2 * i + 1]) / 255.0f;
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

void RichText::RegisterColor(const std::string& name, Color color) { Colors()[name] = color; }

bool RichText::TryGetColor(std::string_view name, Color& out) {
  auto& c = Colors();
  auto it = c.find(name);
  if (it == c.end()) return false;
  out = it->second;
  return true;
}

std::vector<RichText::Span> RichText::Parse(std::string_view text, bool richText) {
  std::vector<Span> spans;
  if (!richText) {
    if (!text.empty()) spans.push_back({std::string(text), {}, {}, false});
    return spans;
  }
  std::vector<std::pair<TagKind, Style>> stack;  // style before each open tag
  Style cur;
  std::string pending;
  // Must run before cur changes, or the pending text would take the new style. Equal neighbours
  // merge, so "a<b></b>b" yields the single span "ab".
  auto flush = [&] {
    if (pending.empty()) return;
    if (!spans.empty() && spans.back().color == cur.color && spans.back().size == cur.size &&
        spans.back().bold == cur.bold) {
      spans.back().text += pending;
    } else {
      spans.push_back({pending, cur.color, cur.size, cur.bold});
    }
    pending.clear();
  };
  auto close = [&](TagKind kind) {
    // Closes the innermost open tag of this kind; tags opened inside it close too.
    for (std::size_t i = stack.size(); i-- > 0;) {
      if (stack[i].first != kind) continue;
      flush();
      // Restores the style from before the tag. In "<b><color=red>x</b>y" the y is plain again,
      // and a later "</color>" finds nothing open and shows as text.
      cur = stack[i].second;
      stack.resize(i);
      return true;
    }
    return false;
  };

  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      pending += text[i++];
      continue;
    }
    const std::size_t end = text.find('>', i);
    if (end == std::string_view::npos) {
      pending.append(text.substr(i));
      break;
    }
    const std::string_view tag = text.substr(i + 1, end - i - 1);
    bool ok = false;
    if (tag == "noparse") {
      // The content joins pending unparsed and keeps the current style. Without a closing tag it
      // runs to the end of the text; 10 is the length of "</noparse>".
      const std::size_t stop = text.find("</noparse>", end + 1);
      const std::size_t litEnd = stop == std::string_view::npos ? text.size() : stop;
      pending.append(text.substr(end + 1, litEnd - end - 1));
      i = stop == std::string_view::npos ? text.size() : stop + 10;
      continue;
    }
    if (tag == "b") {
      flush();
      stack.push_back({TagKind::Bold, cur});
      cur.bold = true;
      ok = true;
    } else if (tag == "/b") {
      ok = close(TagKind::Bold);
    } else if (tag == "/color") {
      ok = close(TagKind::Color);
    } else if (tag == "/size") {
      ok = close(TagKind::Size);
    } else if (tag.starts_with("color=")) {
      std::string_view v = tag.substr(6);
      // Quotes are dropped only as a matching pair.
      if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
      Color c;
      if (TryParseHexColor(v, c) || TryGetColor(v, c)) {
        flush();
        stack.push_back({TagKind::Color, cur});
        cur.color = c;
        ok = true;
      }
    } else if (tag.starts_with("size=")) {
      const std::string_view v = tag.substr(5);
      float n = 0;
      const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
      // The number must fill the whole value, so "12px" is refused, as are zero, negatives and
      // anything above 1000.
      if (r.ec == std::errc() && r.ptr == v.data() + v.size() && n > 0 && n <= 1000) {
        flush();
        stack.push_back({TagKind::Size, cur});
        cur.size = n;
        ok = true;
      }
    }
    if (ok) {
      i = end + 1;
    } else {
      // Only the "<" is taken as text and scanning resumes right after it, so in "<<b>x" the first
      // "<" shows and the real tag behind it still applies.
      pending += '<';
      ++i;
    }
  }
  flush();
  return spans;
}

std::string RichText::Strip(std::string_view text) {
  std::string out;
  for (const auto& s : Parse(text)) out += s.text;
  return out;
}

std::string RichText::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') {
      // "<b>" becomes "<noparse><</noparse>b>"; with its "<" literal, the remaining "b>" can no
      // longer form a tag.
      out += "<noparse><</noparse>";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace Engine
