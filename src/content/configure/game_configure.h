/*
 * Bundles the three configuration sections into one value. The accessors return const references
 * into the object, so they are valid only while it lives, and there is no setter: changing a
 * section means building a new object.
 */
#pragma once
// The game configuration: languages, products and feature settings, read
// once at start-up from the packaged, enciphered document.
#include "content/configure/localization_configure.h"
#include "content/configure/purchase_configure.h"
#include "content/configure/strategy_configure.h"

namespace Lorvane::Configure {

class GameConfigure {
 public:
  GameConfigure() = default;
  GameConfigure(Configures::LocalizationConfigure localization, Configures::PurchaseConfigure purchase,
                Configures::StrategyConfigure strategy)
      : localization(std::move(localization)), purchase(std::move(purchase)), strategy(std::move(strategy)) {}
  const Configures::LocalizationConfigure& Localization() const { return localization; }
  const Configures::PurchaseConfigure& Purchase() const { return purchase; }
  const Configures::StrategyConfigure& Strategy() const { return strategy; }
  // Compares the nested lists element by element, so the same products in another order make two
  // configurations unequal.
  bool operator==(const GameConfigure&) const = default;

 private:
  Configures::LocalizationConfigure localization;
  Configures::PurchaseConfigure purchase;
  Configures::StrategyConfigure strategy;
};

}  // namespace Lorvane::Configure
