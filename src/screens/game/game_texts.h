#pragma once
// Localized texts for code that writes its labels itself: the current
// language's text of a key, with its insert values, or the key when the
// tables lack it (the miss is logged once per key by the look-up).
#include <string>
#include <string_view>
#include <vector>

#include "frame/shared_types.h"

namespace Lorvane::Screens {

class GameTexts {
 public:
  static GameFramework::Localization::Language CurrentLanguage();
  static bool TryGetText(std::string_view key, std::string& text);
  // {0}, {1}, ... take the insert values.
  static std::string Text(std::string_view key, const std::vector<std::string>& insertValues = {});
};

}  // namespace Lorvane::Screens
