#include "storage/framework/json_codec.h"

#include <charconv>

namespace GameFramework::Storage {

std::string JsonCodec::FormatDateTime(const Engine::DateTime& value) {
  // The engine's round-trip text always carries seven fraction digits.
  std::string text = value.ToRoundTripString();
  const std::size_t dot = text.find('.', 19);
  if (dot == std::string::npos) return text;
  std::size_t end = dot + 1;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  std::size_t keep = end;
  while (keep > dot + 1 && text[keep - 1] == '0') --keep;
  if (keep == dot + 1) keep = dot;  // all zeros: no fraction at all
  text.erase(keep, end - keep);
  return text;
}

std::optional<Engine::DateTime> JsonCodec::ParseDateTime(std::string_view text) {
  return Engine::DateTime::Parse(text);
}

void JsonCodec::Fail(const std::string& where, const char* expected) {
  throw StorageFormatError((where.empty() ? std::string("record") : where) + ": expected " + expected);
}

int JsonCodec::ReadInt(const Json& in, const std::string& where) {
  if (in.is_number_integer()) {
    if (in.is_number_unsigned()) {
      const auto v = in.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(INT_MAX)) Fail(where, "a 32-bit integer");
      return static_cast<int>(v);
    }
    const auto v = in.get<std::int64_t>();
    if (v < INT_MIN || v > INT_MAX) Fail(where, "a 32-bit integer");
    return static_cast<int>(v);
  }
  if (in.is_number_float()) {
    // 3.0 is an integer written by a lenient writer; 3.5 is not.
    const double d = in.get<double>();
    if (std::isfinite(d) && d == std::floor(d) && d >= INT_MIN && d <= INT_MAX) return static_cast<int>(d);
  }
  Fail(where, "an integer");
}

float JsonCodec::ShortestFloat(float value, double& out) {
  // Written as the shortest text that reads back as the same float ("7.3",
  // not 7.300000190734863).
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out = value;
  if (ec == std::errc()) std::from_chars(buf, p, out);
  return value;
}

}  // namespace GameFramework::Storage
