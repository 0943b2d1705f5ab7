#pragma once
// Registers the loading, home and game screens' controllers and components
// with the template registries, and points the gameplay links that open
// views at the view system. Call once at start-up, after the engine's and
// the interface's components are registered and before any template loads;
// calling again is harmless.
namespace Lorvane::Screens {

void RegisterScreens();

}  // namespace Lorvane::Screens
