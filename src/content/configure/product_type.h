/*
 * Numbers the products and lists their names.
 */
#pragma once
// The in-app products.
#include "frame/enum_names.h"

namespace Lorvane::Configure::Configures {

enum class ProductType {
  RemoveAds = 0, Gem480 = 1, Gem1440 = 2, Gem2680 = 3, Gem5880 = 4, Gem12480 = 5, Gem26880 = 6,
  GemItem4 = 7, GemItem8 = 8, GemItem12 = 9, GemItem30 = 10
};
// The strings follow the enumerator values: Gem480 is 1 and stands at index 1. Keep enum, list and
// count in step.
inline constexpr GameFramework::EnumNames<ProductType, 11> kProductTypeNames{
    {"RemoveAds", "Gem480", "Gem1440", "Gem2680", "Gem5880", "Gem12480", "Gem26880", "GemItem4", "GemItem8",
     "GemItem12", "GemItem30"}};

}  // namespace Lorvane::Configure::Configures
