/*
 * Translates SDL mouse, wheel, touch and focus events into calls on the current EventSystem.
 * Window points go through ToCanvas, which prefers a custom mapping, then the renderer's, then a
 * letterbox computed from the window size. Fingers are first scaled to window points so that they
 * share that path. Mouse events also store lastMouse_, which the wheel uses as its position.
 */
#include "engine/pointer_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/application.h"
#include "engine/canvas.h"
#include "engine/event_system.h"
#include "engine/renderer.h"

namespace Engine {

PointerInput::PointerInput(Application& app) : app_(&app) {
  connection_ = app.OnSdlEvent.Connect([this](const SDL_Event& e) { HandleEvent(e); });
}

// For a 1920x1080 canvas in a 1920x1200 window the scale is 1 and each bar is 60 high, so window
// point (0, 60) becomes (0, 1080), the top left of the canvas. Points on the bars give coordinates
// outside the canvas; nothing clamps them.
Vector2 PointerInput::LetterboxToCanvas(Vector2 w, Vector2 windowSize, Vector2 canvas) {
  if (windowSize.x <= 0 || windowSize.y <= 0) return {};
  const float scale = std::min(windowSize.x / canvas.x, windowSize.y / canvas.y);
  const float offX = (windowSize.x - canvas.x * scale) / 2;
  const float offY = (windowSize.y - canvas.y * scale) / 2;
  return {(w.x - offX) / scale, canvas.y - (w.y - offY) / scale};
}

Vector2 PointerInput::WindowSize() const {
  int w = 0, h = 0;
  if (app_ && app_->window()) SDL_GetWindowSize(app_->window(), &w, &h);
  // With no window, or one that reports no size, the configured size stands in; an object built
  // without an application uses the canvas size.
  if (w <= 0 || h <= 0) {
    w = app_ ? app_->options().windowWidth : static_cast<int>(Canvas::Size().x);
    h = app_ ? app_->options().windowHeight : static_cast<int>(Canvas::Size().y);
  }
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 PointerInput::ToCanvas(Vector2 p) const {
  if (mapping_) return mapping_(p);
  const Vector2 window = WindowSize();
  if (const Renderer* r = Renderer::Current(); r && r->mapping().scale > 0 && r->mapping().windowWidth > 0) {
    // The renderer maps in drawable pixels; SDL reports the pointer in window
    // points, which differ on high-density displays.
    const CanvasMapping& m = r->mapping();
    // A window 800 points wide with 1600 drawable pixels gives kx = 2, so a pointer at x = 100 is
    // looked up at pixel 200.
    const float kx = window.x > 0 ? static_cast<float>(m.windowWidth) / window.x : 1;
    const float ky = window.y > 0 ? static_cast<float>(m.windowHeight) / window.y : 1;
    return m.WindowToCanvas({p.x * kx, p.y * ky});
  }
  return LetterboxToCanvas(p, window, Canvas::Size());
}

// SDL gives finger positions as fractions of the window, from 0 to 1.
Vector2 PointerInput::FingerToCanvas(float nx, float ny) const {
  const Vector2 size = WindowSize();
  return ToCanvas({nx * size.x, ny * size.y});
}

void PointerInput::HandleEvent(const SDL_Event& e) {
  EventSystem& es = EventSystem::Current();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      lastMouse_ = ToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      es.PointerDown(PointerEventData::kMouse, lastMouse_);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      lastMouse_ = ToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      es.PointerUp(PointerEventData::kMouse, lastMouse_);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      lastMouse_ = ToCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      es.PointerMove(PointerEventData::kMouse, lastMouse_);
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL reports negated amounts for a flipped wheel, so this undoes the sign; one notch is
      // then 120 canvas units with the default step.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      es.Scroll(lastMouse_, {e.wheel.preciseX * wheelStep_ * flip, e.wheel.preciseY * wheelStep_ * flip});
      break;
    }
    case SDL_FINGERDOWN:
      es.PointerDown(static_cast<long>(e.tfinger.fingerId), FingerToCanvas(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      es.PointerMove(static_cast<long>(e.tfinger.fingerId), FingerToCanvas(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      es.PointerUp(static_cast<long>(e.tfinger.fingerId), FingerToCanvas(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_WINDOWEVENT:
      // Once focus is gone the release of a held pointer may never arrive here, so open presses
      // are ended now.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) es.CancelAll();
      break;
    default: break;
  }
}

}  // namespace Engine
