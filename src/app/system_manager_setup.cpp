#include "app/system_manager_setup.h"

#include "frame/event_controller.h"
#include "frame/system_manager.h"

namespace Lorvane::App {

namespace {
// Until the storage layer provides the version record, start-up keeps the
// bookkeeping in memory so the order of events is already the real one.
struct MemoryVersionRecord {
  int install = -1, current = -1, launches = 0;
  int InstallVersionCode() const { return install; }
  void SetInstallVersionCode(int v) { install = v; }
  int CurrentVersionCode() const { return current; }
  void SetCurrentVersionCode(int v) { current = v; }
  int LaunchCount() const { return launches; }
  void SetLaunchCount(int v) { launches = v; }
};
MemoryVersionRecord memoryVersion;
}  // namespace

std::unique_ptr<SystemManager> ConstructSystemManager() {
  auto registry = std::make_unique<SystemManager>();
  // 1. configuration  2. storage  3. localization  4. interface, game system,
  // player, strategy, purchases, analytics — each joins here as it lands.
  return registry;
}

void InitializeSystemManager(SystemManager& /*registry*/) {
  if (auto* events = Event::EventController::Instance()) events->Initialize();
}

VersionChange HandleVersionRecord(SystemManager& /*registry*/, int platformVersionCode) {
  return HandleVersion(memoryVersion, platformVersionCode);
}

void InitializeContrast(SystemManager& /*registry*/) {}
void InitializeAds(SystemManager& /*registry*/) {}
void UpdateStrategyTime(SystemManager& /*registry*/) {}

}  // namespace Lorvane::App
