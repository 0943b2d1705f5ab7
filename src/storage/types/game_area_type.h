#pragma once
// The play areas of the game screen: option buttons or the letter board.
#include <string_view>

#include "frame/enum_names.h"

namespace Lorvane::UI {

enum class GameAreaType { Normal = 0, Riddles = 1 };
inline constexpr GameFramework::EnumNames<GameAreaType, 2> kGameAreaTypeNames{{"Normal", "Riddles"}};
inline std::string_view ToString(GameAreaType t) { return kGameAreaTypeNames.Name(t); }

}  // namespace Lorvane::UI
