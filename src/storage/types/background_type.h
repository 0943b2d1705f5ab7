#pragma once
// The full-screen backgrounds behind the views.
#include <string_view>

#include "frame/enum_names.h"

namespace Lorvane::UI {

enum class BackgroundType { Loading = 0, Game = 1 };
inline constexpr GameFramework::EnumNames<BackgroundType, 2> kBackgroundTypeNames{{"Loading", "Game"}};
inline std::string_view ToString(BackgroundType t) { return kBackgroundTypeNames.Name(t); }

}  // namespace Lorvane::UI
