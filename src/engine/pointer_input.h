#pragma once
// Feeds the SDL mouse and touch events of the application into the event
// system, mapped from window coordinates to canvas units through the
// letterbox the renderer draws with. Touch and mouse stay separate: the mouse
// events SDL synthesises from touches are dropped, so a finger is never
// counted twice.
#include <functional>

#include "engine/event.h"
#include "engine/math_types.h"

union SDL_Event;

namespace Engine {

class Application;

class PointerInput {
 public:
  // Window point (SDL's window coordinates, y down) -> canvas units (y up).
  using Mapping = std::function<Vector2(Vector2 windowPoint)>;

  // Subscribes to the application's SDL events; ends with this object.
  explicit PointerInput(Application& app);
  PointerInput() = default;

  // The canvas fitted whole into a `windowSize` window, centred, with bars
  // on the long sides (what the renderer draws).
  static Vector2 LetterboxToCanvas(Vector2 windowPoint, Vector2 windowSize, Vector2 canvasSize);

  // Replaces the default mapping: the running renderer's letterbox, or the
  // same fit computed from the window size when nothing draws.
  void SetMapping(Mapping mapping) { mapping_ = std::move(mapping); }
  // Canvas units per wheel notch.
  void SetWheelStep(float units) { wheelStep_ = units; }

  // Handles one SDL event (the subscription calls this; tests may too).
  void HandleEvent(const SDL_Event& event);

 private:
  Vector2 ToCanvas(Vector2 windowPoint) const;
  Vector2 FingerToCanvas(float nx, float ny) const;
  Vector2 WindowSize() const;

  Application* app_ = nullptr;
  Connection connection_;
  Mapping mapping_;
  Vector2 lastMouse_;
  float wheelStep_ = 120;
};

}  // namespace Engine
