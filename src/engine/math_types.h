/*
 * Plain value types with public fields, passed by copy and mostly constexpr. Equality is exact,
 * field by field, with no tolerance, so computed floats that differ by rounding compare unequal.
 * Nothing is normalized or clamped on construction; callers keep values in range, with Clamp01
 * where needed.
 */
#pragma once
// Small value types shared by the scene tree, drawing and tweens.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vector2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vector2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  // t is not clamped, so an overshooting ease works: from 0 to 10, t = 1.2 gives 12. At t = 1
  // rounding may leave the result slightly off b.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr bool operator==(const Vector3&) const = default;
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

// Linear RGBA in [0, 1].
struct Color {
  // The default is opaque white, which leaves the other operand unchanged in operator*.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Replaces alpha; it does not multiply by the existing one.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // 0xRRGGBB or 0xRRGGBBAA (when hasAlpha).
  static constexpr Color FromHex(std::uint32_t hex, bool hasAlpha = false) {
    // Appends an opaque alpha byte so both forms decode alike: 0xFF8000 becomes 0xFF8000FF, giving
    // r 1, g 128/255 (about 0.5), b 0 and a 1. An alpha passed without hasAlpha would shift red
    // out of the top.
    if (!hasAlpha) hex = (hex << 8) | 0xFF;
    return {((hex >> 24) & 0xFF) / 255.0f, ((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f,
            (hex & 0xFF) / 255.0f};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: x/y is the lower-left corner in a y-up space.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on the border shared by two touching rects is in
  // both. A rect of zero size contains its one corner point, and one with a negative width or
  // height contains nothing.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// Maps -0.5 to 0 and 1.5 to 1.
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace Engine
