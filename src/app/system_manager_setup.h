#pragma once
// The registry's construction and initialisation order, kept in one place.
#include <memory>

#include "app/version_handling.h"
#include "frame/system_manager.h"

namespace Lorvane::App {

// Builds the registry: configuration, storage, localization, interface,
// game system, player, strategy, purchases, analytics — in this order.
std::unique_ptr<SystemManager> ConstructSystemManager();
// Initialises the event queue, analytics, storage, localization, player,
// strategy, audio, notifications, purchases and the game, in this order.
void InitializeSystemManager(SystemManager& registry);
// Updates the stored version record; reports what changed.
VersionChange HandleVersionRecord(SystemManager& registry, int platformVersionCode);
// A/B groups and the features that depend on them.
void InitializeContrast(SystemManager& registry);
// The view system, then the ads.
void InitializeAds(SystemManager& registry);
// The feature clock, once per frame.
void UpdateStrategyTime(SystemManager& registry);

}  // namespace Lorvane::App
