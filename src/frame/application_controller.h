#pragma once
// Relays the application's frame, pause, focus and quit notifications to the
// game as event lists, and hosts the routines of code that has no scene
// object of its own (the level loader, downloads).
#include <memory>

#include "frame/singleton_behaviour.h"

namespace GameFramework {

class ApplicationController : public SingletonBehaviour<ApplicationController> {
 public:
  // Raised once every frame.
  Event<>& OnUpdate() { return GetEventList(onUpdate); }
  // Raised when the application goes to the background (never on return).
  Event<>& OnPause() { return GetEventList(onPause); }
  // Raised when the application gains focus (never on loss).
  Event<>& OnFocus() { return GetEventList(onFocus); }
  // Raised once when the application quits.
  Event<>& OnQuit() { return GetEventList(onQuit); }

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  std::unique_ptr<Event<>> onUpdate, onPause, onFocus, onQuit;
  bool quitRaised_ = false;
};

}  // namespace GameFramework
