#pragma once
// A switch of the settings and pause dialogs: a button whose overlay image
// marks the setting as off. It follows its service: the overlay shows
// exactly when the setting is off, a tap writes the negation to the service,
// and every change the service announces (from this button or elsewhere)
// shows or hides the overlay.
#include <functional>

#include "engine/component.h"
#include "engine/image.h"
#include "frame/event_list.h"

namespace Lorvane::Screens {

class SettingsButton : public Engine::Component {
 public:
  // Bound from the template.
  Engine::Handle<Engine::Image> overlay;

  // Shows the current value and subscribes; later calls do nothing.
  void Initialize();
  // What a tap does.
  void Toggle();
  // The overlay is showing.
  bool IsOverlayShown() const;

  void Start() override { Initialize(); }
  void OnDestroy() override;

 protected:
  // The setting as the service has it (on when there is no service).
  virtual bool Value() const = 0;
  virtual void SetValue(bool value) = 0;
  virtual GameFramework::Connection Subscribe(std::function<void(bool)> changed) = 0;

 private:
  void Show(bool value);

  bool initialized = false;
  GameFramework::Connection clickConnection, changeConnection;
};

}  // namespace Lorvane::Screens
