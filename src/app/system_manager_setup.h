#pragma once
// The registry's construction and initialisation order, kept in one place.
#include <memory>

#include "app/version_handling.h"
#include "frame/event_list.h"
#include <string_view>
#include "frame/system_manager.h"

namespace Lorvane::App {

// Builds the registry: configuration, storage, localization, interface,
// game system, player, strategy, purchases, analytics — in this order.
std::unique_ptr<SystemManager> ConstructSystemManager();
// Initialises the event queue, analytics, storage, localization, player,
// strategy, audio, notifications, purchases and the game, in this order.
// `onInitialized` / `onFirstInstall` are the start-up controller's events,
// which the localization system listens to.
void InitializeSystemManager(SystemManager& registry, GameFramework::Event<>& onInitialized,
                             GameFramework::Event<>& onFirstInstall);
// The language for this run only (--language); false for a name that is not a known language.
bool SetLanguageOverride(std::string_view name);
// Updates the stored version record; reports what changed.
VersionChange HandleVersionRecord(SystemManager& registry, int platformVersionCode);
// A/B groups and the features that depend on them.
void InitializeContrast(SystemManager& registry);
// The view system (which opens the loading view on OnInitialized and sends
// the back key to the top view), then the ads.
void InitializeAds(SystemManager& registry, GameFramework::Event<>& onInitialized,
                   GameFramework::Event<>& onGetKeyEscapeDown);
// The feature clock, once per frame.
void UpdateStrategyTime(SystemManager& registry);

}  // namespace Lorvane::App
