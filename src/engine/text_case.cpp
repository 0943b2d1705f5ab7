/*
 * Converts UTF-8 to ICU's UTF-16 strings, maps the case there under the locale's rules and
 * converts back; the length may change, as German "ß" becomes "SS" in upper case.
 */
#include "engine/text_case.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Engine {
namespace {
std::string Back(const icu::UnicodeString& u) {
  std::string out;
  u.toUTF8String(out);
  return out;
}
icu::UnicodeString From(std::string_view s) {
  // The size is passed along because a string_view need not end in a null byte.
  return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}
}  // namespace

std::string TextCase::ToUpper(std::string_view s, const std::string& locale) {
  icu::UnicodeString u = From(s);
  return Back(u.toUpper(icu::Locale(locale.c_str())));
}

std::string TextCase::ToLower(std::string_view s, const std::string& locale) {
  icu::UnicodeString u = From(s);
  return Back(u.toLower(icu::Locale(locale.c_str())));
}

std::string TextCase::ToTitle(std::string_view s, const std::string& locale) {
  icu::UnicodeString u = From(s);
  return Back(u.toTitle(nullptr, icu::Locale(locale.c_str())));
}

}  // namespace Engine
