#pragma once
// Starts everything, in one fixed order, at the first frame of the scene, and
// then raises the back key and drives the feature clock every frame.
#include <functional>
#include <memory>

#include "frame/singleton_behaviour.h"
#include "frame/system_manager.h"

namespace Lorvane {

class MainController : public GameFramework::SingletonBehaviour<MainController> {
 public:
  struct Settings {
    int platformVersionCode = 1;
  };
  explicit MainController(Settings settings) : settings_(settings) {}

  static Lorvane::SystemManager* SystemManager() { return Instance() ? Instance()->systemManager.get() : nullptr; }

  // Raised once when start-up is complete.
  GameFramework::Event<>& OnInitialized() { return GetEventList(onInitialized); }
  // Raised once, on the very first start after installation, before OnInitialized.
  GameFramework::Event<>& OnFirstInstall() { return GetEventList(onFirstInstall); }
  // Raised in every frame in which the back key goes down.
  GameFramework::Event<>& OnGetKeyEscapeDown() { return GetEventList(onGetKeyEscapeDown); }
  // Raised on the first start after the version code changed.
  std::unique_ptr<GameFramework::Event<>> onUpgrade;

  void Start() override { Initialize(); }
  void Update() override;

 protected:
  void OnInitialize() override;

 private:
  void InitializedHandler();

  Settings settings_;
  std::unique_ptr<GameFramework::Event<>> onInitialized, onFirstInstall, onGetKeyEscapeDown;
  std::unique_ptr<Lorvane::SystemManager> systemManager;
};

}  // namespace Lorvane
