#pragma once
// Name <-> value tables for the game's enumerations: stored configuration and
// resource paths use member names, records use the numbers.
#include <array>
#include <optional>
#include <string_view>

namespace GameFramework {

template <class E, std::size_t N>
struct EnumNames {
  std::array<std::string_view, N> names;

  std::string_view Name(E value) const {
    const auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : std::string_view{};
  }
  std::optional<E> Parse(std::string_view name) const {
    for (std::size_t i = 0; i < N; ++i)
      if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
  }
  static constexpr std::size_t Count() { return N; }
};

}  // namespace GameFramework
