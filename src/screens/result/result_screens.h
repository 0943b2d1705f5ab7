#pragma once
// Registers the letter board, the win, all-complete, failure and recovery
// screens and their widgets (and the rewarded-video button) with the
// template registries. Call once at start-up after the interface's and the
// localization's registrations; calling again is harmless.
namespace Lorvane::Screens {

void RegisterResultScreens();

}  // namespace Lorvane::Screens
