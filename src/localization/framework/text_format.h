#pragma once
// Composite formatting of localized texts: {0}, {1}, ... take the insert
// values in order, "{{" and "}}" stand for single braces. Translations come
// from outside the code, so a placeholder without a value (or one that is not
// a number, such as "{index}") stays as written instead of failing the text.
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework::Localization {

class TextFormat {
 public:
  static std::string Format(std::string_view format, const std::vector<std::string>& values);
};

}  // namespace GameFramework::Localization
