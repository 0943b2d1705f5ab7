#pragma once
// Case mapping by the rules of a language (Turkish dotted i, German sharp s,
// Greek final sigma), through ICU. Locales are ICU ids: "en", "tr", "de".
#include <string>
#include <string_view>

namespace Engine {

class TextCase {
 public:
  static std::string ToUpper(std::string_view utf8, const std::string& locale = "en");
  static std::string ToLower(std::string_view utf8, const std::string& locale = "en");
  // Each word's first letter upper, the rest lower.
  static std::string ToTitle(std::string_view utf8, const std::string& locale = "en");
};

}  // namespace Engine
