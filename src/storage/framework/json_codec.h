#pragma once
// The stored JSON form of records: members in declaration order, enums as
// integers, enum dictionary keys as member names, integer keys as digits,
// date-times as ISO 8601 text, nested objects as objects. Reading starts from
// the defaults, takes each member found, ignores unknown keys, and throws
// StorageFormatError (naming the member) on a value of the wrong kind.
//
// A type takes part as a nested object by declaring
//   template <class Self, class F> static void Members(Self& self, F&& field)
// that calls field("jsonKey", self.member) once per stored member, in order.
// A type with another form declares
//   void WriteStored(Json& out) const;
//   void ReadStored(const Json& in, const std::string& where);
#include <charconv>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/date_time.h"
#include "storage/framework/enum_key.h"
#include "storage/framework/storage_format_error.h"

namespace GameFramework::Storage {

using Json = nlohmann::ordered_json;

class JsonCodec {
 public:
  // "yyyy-MM-ddTHH:mm:ss", a fraction of up to seven digits without trailing
  // zeros (none when zero), then "Z" (UTC), "+hh:mm" (local) or nothing.
  static std::string FormatDateTime(const Engine::DateTime& value);
  static std::optional<Engine::DateTime> ParseDateTime(std::string_view text);

  template <class T>
  static void Write(Json& out, const T& value);
  // `where` names the member for the error message.
  template <class T>
  static void Read(const Json& in, T& value, const std::string& where);

  template <class T>
  static void WriteObject(Json& out, const T& object) {
    out = Json::object();
    T::Members(object, [&out](const char* key, const auto& member) { Write(out[key], member); });
  }
  template <class T>
  static void ReadObject(const Json& in, T& object, const std::string& where) {
    if (!in.is_object()) Fail(where, "an object");
    T::Members(object, [&](const char* key, auto& member) {
      auto it = in.find(key);
      if (it != in.end()) Read(*it, member, where.empty() ? std::string(key) : where + "." + key);
    });
  }

  [[noreturn]] static void Fail(const std::string& where, const char* expected);
  static int ReadInt(const Json& in, const std::string& where);

 private:
  template <class T>
  struct IsVector : std::false_type {};
  template <class T, class A>
  struct IsVector<std::vector<T, A>> : std::true_type {};
  template <class T>
  struct IsMap : std::false_type {};
  template <class K, class V, class C, class A>
  struct IsMap<std::map<K, V, C, A>> : std::true_type {};
  template <class T>
  struct IsOptional : std::false_type {};
  template <class T>
  struct IsOptional<std::optional<T>> : std::true_type {};

  static float ShortestFloat(float value, double& out);

  template <class K>
  static std::string KeyText(const K& key);
  template <class K>
  static K ParseKey(const std::string& text, const std::string& where);
};

// ---- implementation ----

template <class K>
std::string JsonCodec::KeyText(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (std::is_enum_v<K>) {
    const std::string_view name = EnumKey<K>::Name(key);
    // A value outside the table is still written so it can be read back.
    return name.empty() ? std::to_string(static_cast<long long>(key)) : std::string(name);
  } else {
    static_assert(std::is_integral_v<K>, "dictionary keys are strings, integers or named enums");
    return std::to_string(key);
  }
}

template <class K>
K JsonCodec::ParseKey(const std::string& text, const std::string& where) {
  auto parseInt = [&](long long& v) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    return ec == std::errc() && p == end && !text.empty();
  };
  if constexpr (std::is_same_v<K, std::string>) {
    return text;
  } else if constexpr (std::is_enum_v<K>) {
    if (auto named = EnumKey<K>::Parse(text)) return *named;
    long long v = 0;
    if (parseInt(v) && v >= INT_MIN && v <= INT_MAX) return static_cast<K>(v);
    throw StorageFormatError(where + ": unknown key \"" + text + "\"");
  } else {
    long long v = 0;
    if (parseInt(v) && v >= static_cast<long long>(std::numeric_limits<K>::min()) &&
        v <= static_cast<long long>(std::numeric_limits<K>::max()))
      return static_cast<K>(v);
    throw StorageFormatError(where + ": key \"" + text + "\" is not an integer");
  }
}

template <class T>
void JsonCodec::Write(Json& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out = value;
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<long long>(value);
  } else if constexpr (std::is_integral_v<T>) {
    out = value;
  } else if constexpr (std::is_same_v<T, float>) {
    double d = 0;
    ShortestFloat(value, d);
    out = d;
  } else if constexpr (std::is_same_v<T, double>) {
    out = value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = value;
  } else if constexpr (std::is_same_v<T, Engine::DateTime>) {
    out = FormatDateTime(value);
  } else if constexpr (IsOptional<T>::value) {
    if (value) {
      Write(out, *value);
    } else {
      out = nullptr;
    }
  } else if constexpr (IsVector<T>::value) {
    out = Json::array();
    for (const auto& e : value) Write(out.emplace_back(), e);
  } else if constexpr (IsMap<T>::value) {
    out = Json::object();
    // The source keys are unique already; appending skips the ordered
    // object's linear search for an existing key (quadratic on big maps).
    auto& members = out.get_ref<Json::object_t&>();
    members.reserve(value.size());
    for (const auto& [k, v] : value) {
      members.Json::object_t::Container::emplace_back(KeyText(k), Json());
      Write(members.back().second, v);
    }
  } else if constexpr (requires { value.WriteStored(out); }) {
    value.WriteStored(out);
  } else {
    WriteObject(out, value);
  }
}

template <class T>
void JsonCodec::Read(const Json& in, T& value, const std::string& where) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) Fail(where, "true or false");
    value = in.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    if (in.is_string()) {
      if constexpr (requires { EnumKey<T>::Parse(std::string_view{}); }) {
        if (auto named = EnumKey<T>::Parse(in.get_ref<const std::string&>())) {
          value = *named;
          return;
        }
      }
      Fail(where, "an enumeration value");
    }
    value = static_cast<T>(ReadInt(in, where));
  } else if constexpr (std::is_same_v<T, int>) {
    value = ReadInt(in, where);
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    if (!in.is_number()) Fail(where, "a number");
    value = in.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    // A null string has no other form here than empty.
    if (in.is_null()) {
      value.clear();
      return;
    }
    if (!in.is_string()) Fail(where, "a string");
    value = in.get<std::string>();
  } else if constexpr (std::is_same_v<T, Engine::DateTime>) {
    if (!in.is_string()) Fail(where, "a date-time text");
    auto parsed = ParseDateTime(in.get_ref<const std::string&>());
    if (!parsed) Fail(where, "an ISO 8601 date-time");
    value = *parsed;
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      value.reset();
      return;
    }
    typename T::value_type inner{};
    Read(in, inner, where);
    value = std::move(inner);
  } else if constexpr (IsVector<T>::value) {
    // The stored list replaces the default one, never extends it.
    T result;
    if (!in.is_null()) {
      if (!in.is_array()) Fail(where, "an array");
      result.reserve(in.size());
      for (std::size_t i = 0; i < in.size(); ++i) {
        typename T::value_type e{};
        Read(in[i], e, where + "[" + std::to_string(i) + "]");
        result.push_back(std::move(e));
      }
    }
    value = std::move(result);
  } else if constexpr (IsMap<T>::value) {
    T result;
    if (!in.is_null()) {
      if (!in.is_object()) Fail(where, "an object");
      for (auto it = in.begin(); it != in.end(); ++it) {
        const std::string at = where + "." + it.key();
        typename T::mapped_type v{};
        Read(it.value(), v, at);
        result.insert_or_assign(ParseKey<typename T::key_type>(it.key(), at), std::move(v));
      }
    }
    value = std::move(result);
  } else if constexpr (requires { value.ReadStored(in, where); }) {
    value.ReadStored(in, where);
  } else {
    // A nested object stored as null keeps its defaults: the record cannot
    // hold "no object" there.
    if (in.is_null()) return;
    ReadObject(in, value, where);
  }
}

}  // namespace GameFramework::Storage
