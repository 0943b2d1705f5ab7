#pragma once
// The local stand-ins for the platform services this machine does not
// have (store, audio output settings, notifications, opening links), made
// and installed by the composition root so every screen that reaches for
// them finds one. Later real services install over them.
namespace Lorvane {
class SystemManager;
}

namespace Lorvane::App {

// Makes the stand-ins for `registry` (replacing those of an earlier
// registry) and the purchase manager they serve; installs them.
void ConstructPlatformStandIns(SystemManager& registry);
// Once the records are loaded: settings-backed services read them.
void InitializePlatformStandIns(SystemManager& registry);

}  // namespace Lorvane::App
