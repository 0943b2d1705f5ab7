/*
 * Turns JSON into colours, vectors, paddings and rects. Each reader tries its accepted shapes in
 * turn and assigns out only after the whole value has passed, so a failed read leaves the caller's
 * value as it was. ReadFloats does the array checking for them.
 */
#include "engine/json_value.h"

#include <cctype>
#include <cstdlib>

namespace Engine {
namespace {
// Entries beyond the array's length keep what the caller put there, which is how alpha and z get
// their default of 1. A failure midway can leave out partly written, so callers pass a local
// array.
bool ReadFloats(const nlohmann::json& j, std::size_t minCount, std::size_t maxCount, float* out) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}
}  // namespace

std::string JsonValue<Color>::Read(const nlohmann::json& j, Color& out) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if (s == "white") return out = Color::White(), std::string{};
    if (s == "black") return out = Color::Black(), std::string{};
    if (s == "clear") return out = Color::Clear(), std::string{};
    // Seven characters are '#' plus rrggbb, nine add aa.
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      bool hex = true;
      // Each digit is checked first because strtoul stops quietly at a bad one: "#12zz56" would
      // read as 0x12.
      for (std::size_t i = 1; i < s.size(); ++i) hex = hex && std::isxdigit(static_cast<unsigned char>(s[i]));
      if (hex) {
        const auto v = static_cast<std::uint32_t>(std::strtoul(s.c_str() + 1, nullptr, 16));
        // The flag tells FromHex whether the digits include alpha, which the number alone cannot
        // show.
        out = Color::FromHex(v, s.size() == 9);
        return {};
      }
    }
    return "expected a colour like \"#rrggbb\", got \"" + s + "\"";
  }
  float c[4] = {1, 1, 1, 1};
  if (ReadFloats(j, 3, 4, c)) {
    out = {c[0], c[1], c[2], c[3]};
    return {};
  }
  return "expected a colour like \"#rrggbb\" or [r, g, b, a]";
}

std::string JsonValue<Vector2>::Read(const nlohmann::json& j, Vector2& out) {
  if (j.is_number()) {
    out = {j.get<float>(), j.get<float>()};
    return {};
  }
  float v[2];
  if (!ReadFloats(j, 2, 2, v)) return "expected [x, y]";
  out = {v[0], v[1]};
  return {};
}

std::string JsonValue<Vector3>::Read(const nlohmann::json& j, Vector3& out) {
  if (j.is_number()) {
    // A single number covers x and y only, so 2 gives (2, 2, 1).
    out = {j.get<float>(), j.get<float>(), 1};
    return {};
  }
  float v[3] = {0, 0, 1};
  if (!ReadFloats(j, 2, 3, v)) return "expected [x, y] or [x, y, z]";
  out = {v[0], v[1], v[2]};
  return {};
}

std::string JsonValue<RectOffset>::Read(const nlohmann::json& j, RectOffset& out) {
  if (j.is_number()) {
    const float v = j.get<float>();
    out = {v, v, v, v};
    return {};
  }
  if (j.is_object()) {
    // Collected in a local so that a bad side further on discards the earlier ones too. Sides left
    // out keep RectOffset's defaults.
    RectOffset r;
    for (const auto& [key, value] : j.items()) {
      if (!value.is_number()) return "padding '" + key + "': expected a number";
      const float v = value.get<float>();
      if (key == "left") r.left = v;
      else if (key == "right") r.right = v;
      else if (key == "top") r.top = v;
      else if (key == "bottom") r.bottom = v;
      else return "unknown padding side '" + key + "'";
    }
    out = r;
    return {};
  }
  float v[4];
  if (!ReadFloats(j, 4, 4, v)) return "expected [left, right, top, bottom]";
  out = {v[0], v[1], v[2], v[3]};
  return {};
}

std::string JsonValue<Rect>::Read(const nlohmann::json& j, Rect& out) {
  float v[4];
  if (!ReadFloats(j, 4, 4, v)) return "expected [x, y, width, height]";
  out = {v[0], v[1], v[2], v[3]};
  return {};
}

}  // namespace Engine
