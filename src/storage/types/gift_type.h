#pragma once
// The kind of a gift: which item (or gems) it grants.
#include <string_view>

#include "frame/enum_names.h"
#include "storage/framework/enum_key.h"

namespace Lorvane {

enum class GiftType { Item1 = 0, Item2 = 1, Gem = 2, Item3 = 3 };
inline constexpr GameFramework::EnumNames<GiftType, 4> kGiftTypeNames{{"Item1", "Item2", "Gem", "Item3"}};
inline std::string_view ToString(GiftType t) { return kGiftTypeNames.Name(t); }

}  // namespace Lorvane

template <>
struct GameFramework::Storage::EnumKey<Lorvane::GiftType>
    : GameFramework::Storage::EnumKeyFromTable<Lorvane::GiftType, Lorvane::kGiftTypeNames> {};
