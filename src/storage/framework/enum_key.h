#pragma once
// Enumerations used as dictionary keys in stored records are written by
// member name ("English", "Normal"); this trait names the table for each.
// Enumerations without a specialisation cannot be used as keys.
#include <optional>
#include <string_view>

#include "frame/shared_types.h"

namespace GameFramework::Storage {

template <class E>
struct EnumKey;  // static std::string_view Name(E); static std::optional<E> Parse(std::string_view);

// Adapts an EnumNames table to the trait.
template <class E, const auto& Table>
struct EnumKeyFromTable {
  static std::string_view Name(E value) { return Table.Name(value); }
  static std::optional<E> Parse(std::string_view name) { return Table.Parse(name); }
};

template <>
struct EnumKey<GameFramework::Localization::Language>
    : EnumKeyFromTable<GameFramework::Localization::Language, GameFramework::Localization::kLanguageNames> {};
template <>
struct EnumKey<Lorvane::GameMode> : EnumKeyFromTable<Lorvane::GameMode, Lorvane::kGameModeNames> {};

}  // namespace GameFramework::Storage
