#pragma once
// Template values read from JSON into C++ values, with a message instead of
// an exception when the JSON has the wrong shape. Supported: bool, integers,
// floating point, strings, Color ("#rrggbb", "#rrggbbaa", [r, g, b(, a)] in
// 0..1, "white" / "black" / "clear"), Vector2 ([x, y] or one number for
// both), Vector3 ([x, y(, z)] with z = 1 when left out, or one number),
// RectOffset ([left, right, top, bottom], one number, or an object), Rect
// ([x, y, width, height]) and std::vector of any of these.
#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/math_types.h"
#include "engine/rect_offset.h"

namespace Engine {

// Read(json, out) returns an empty string on success, else what is wrong.
template <class T, class Enable = void>
struct JsonValue;

template <>
struct JsonValue<bool> {
  static std::string Read(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) return "expected true or false";
    out = j.get<bool>();
    return {};
  }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static std::string Read(const nlohmann::json& j, T& out) {
    if (j.is_number_integer()) {
      out = j.get<T>();
      return {};
    }
    if (j.is_number_float() && j.get<double>() == static_cast<double>(static_cast<long long>(j.get<double>()))) {
      out = static_cast<T>(j.get<double>());
      return {};
    }
    return "expected a whole number";
  }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static std::string Read(const nlohmann::json& j, T& out) {
    if (!j.is_number()) return "expected a number";
    out = j.get<T>();
    return {};
  }
};

template <>
struct JsonValue<std::string> {
  static std::string Read(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) return "expected a string";
    out = j.get<std::string>();
    return {};
  }
};

template <>
struct JsonValue<Color> {
  static std::string Read(const nlohmann::json& j, Color& out);
};

template <>
struct JsonValue<Vector2> {
  static std::string Read(const nlohmann::json& j, Vector2& out);
};

template <>
struct JsonValue<Vector3> {
  static std::string Read(const nlohmann::json& j, Vector3& out);
};

template <>
struct JsonValue<RectOffset> {
  static std::string Read(const nlohmann::json& j, RectOffset& out);
};

template <>
struct JsonValue<Rect> {
  static std::string Read(const nlohmann::json& j, Rect& out);
};

template <class T>
struct JsonValue<std::vector<T>, std::enable_if_t<!std::is_same_v<T, bool>>> {
  static std::string Read(const nlohmann::json& j, std::vector<T>& out) {
    if (!j.is_array()) return "expected a list";
    std::vector<T> values(j.size());
    for (std::size_t i = 0; i < j.size(); ++i)
      if (auto e = JsonValue<T>::Read(j[i], values[i]); !e.empty()) return "item " + std::to_string(i) + ": " + e;
    out = std::move(values);
    return {};
  }
};

// Whether JsonValue<T> exists.
template <class T, class = void>
struct HasJsonValue : std::false_type {};
template <class T>
struct HasJsonValue<T, std::void_t<decltype(JsonValue<T>::Read(std::declval<const nlohmann::json&>(),
                                                                std::declval<T&>()))>> : std::true_type {};

}  // namespace Engine
