#pragma once
// The language of the device, from the process locale: LC_ALL, then
// LC_MESSAGES, then LANG (the first one set and not empty), mapped by its
// ISO 639 code to the game's language of the same name. "C", "POSIX" and
// languages the game has no member for give no result.
#include <optional>
#include <string_view>

#include "frame/shared_types.h"

namespace Lorvane::Localization {

class DeviceLanguage {
 public:
  using Language = GameFramework::Localization::Language;

  static std::optional<Language> FromEnvironment();
  // "ar_EG.UTF-8", "pt-BR", "de_DE@euro", "nb_NO" -> the language.
  static std::optional<Language> FromLocaleName(std::string_view locale);
  // A language by member name or ISO code, ignoring case ("Arabic",
  // "arabic", "ar"): the form `--language NAME` accepts.
  static std::optional<Language> FromName(std::string_view name);
};

}  // namespace Lorvane::Localization
