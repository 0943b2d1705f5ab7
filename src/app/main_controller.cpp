/*
 * Brings the game up in one pass and then works per frame. Start leads to OnInitialize, which
 * builds and publishes the registry, initialises it, settles the version record, connects the
 * views and finally raises OnInitialized, so listeners find the earlier steps done. If
 * construction throws, the pass ends early and the registry stays null.
 */
#include "app/main_controller.h"

#include "app/system_manager_setup.h"

#include <cstdio>
#include <exception>
#include "engine/application.h"
#include "engine/input.h"
#include "frame/log_manager.h"

namespace Lorvane {

void MainController::OnInitialize() {
  GameFrameworkBehaviour::OnInitialize();
  if (auto* app = Engine::Application::Current()) app->SetTargetFrameRate(60);
  try {
    systemManager = App::ConstructSystemManager();
  } catch (const std::exception& e) {
    // Without its configuration the registry cannot be built: say why and
    // stop cleanly instead of running half set up.
    std::fprintf(stderr, "lorvane: %s\n", e.what());
    GameFramework::LogManager::LogError(e.what(), true);
    if (auto* app = Engine::Application::Current()) app->Quit(1);
    return;
  }
  // Install receives a raw pointer; the member keeps ownership.
  Lorvane::SystemManager::Install(systemManager.get());
  App::InitializeSystemManager(*systemManager, OnInitialized(), OnFirstInstall());
  InitializedHandler();
  App::InitializeAds(*systemManager, OnInitialized(), OnGetKeyEscapeDown());
  OnInitialized().Invoke();
  GameFramework::LogManager::Log("Start-up complete");
}

void MainController::InitializedHandler() {
  const auto change = App::HandleVersionRecord(*systemManager, settings_.platformVersionCode);
  if (change == App::VersionChange::FirstInstall) OnFirstInstall().Invoke();
  if (change == App::VersionChange::Upgrade && onUpgrade) onUpgrade->Invoke();
  App::InitializeContrast(*systemManager);
}

void MainController::Update() {
  if (Engine::Input::GetKeyDown(Engine::Key::Escape) || Engine::Input::GetKeyDown(Engine::Key::Back))
    OnGetKeyEscapeDown().Invoke();
  // The registry is null after a failed construction, and a frame may still run before the quit
  // takes effect.
  if (systemManager) App::UpdateStrategyTime(*systemManager);
}

}  // namespace Lorvane
