/*
 * Fills numbered placeholders in one left-to-right pass, with doubled braces standing for single
 * ones: "{{0}}" becomes "{0}". Inserted values are not scanned again, so braces inside them stay
 * literal.
 */
#include "localization/framework/text_format.h"

namespace GameFramework::Localization {

std::string TextFormat::Format(std::string_view format, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // {index} or {index,alignment} or {index:format}; the value is inserted as
    // text, so alignment and format parts are accepted and ignored.
    std::size_t j = i + 1;
    std::size_t index = 0;
    bool digits = false;
    // Reads at most six digits, which keeps the index from overflowing; a seventh makes the
    // placeholder invalid.
    while (j < format.size() && format[j] >= '0' && format[j] <= '9' && j - i <= 6) {
      index = index * 10 + static_cast<std::size_t>(format[j] - '0');
      digits = true;
      ++j;
    }
    std::size_t end = j;
    if (digits && end < format.size() && (format[end] == ',' || format[end] == ':')) {
      while (end < format.size() && format[end] != '}' && format[end] != '{') ++end;
    }
    // With the single value "Bo", "{0,5}" gives "Bo" without padding.
    if (digits && end < format.size() && format[end] == '}' && index < values.size()) {
      out += values[index];
      i = end;
      continue;
    }
    // Anything malformed or out of range stays visible: "{2}" with two values is output unchanged,
    // its brace here and the rest by the following rounds.
    out += c;
  }
  return out;
}

}  // namespace GameFramework::Localization
