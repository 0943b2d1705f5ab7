#pragma once
// How the reference canvas sits in a window: one uniform scale that keeps the
// aspect, centred, with bars on the two sides that are left over. Canvas
// space is y up from the bottom-left corner; window space is pixels, y down.
#include "engine/math_types.h"

namespace Engine {

struct CanvasMapping {
  int windowWidth = 0;
  int windowHeight = 0;
  // Window pixels per canvas unit.
  float scale = 1;
  // Top-left corner of the canvas in window pixels.
  float offsetX = 0;
  float offsetY = 0;
  Vector2 canvasSize{1080, 1920};

  // Largest centred fit of `canvas` into a window of `width` x `height` pixels.
  static CanvasMapping Fit(int width, int height, Vector2 canvas);

  Vector2 CanvasToWindow(Vector2 canvasPoint) const {
    return {offsetX + canvasPoint.x * scale, offsetY + (canvasSize.y - canvasPoint.y) * scale};
  }
  Vector2 WindowToCanvas(Vector2 windowPoint) const {
    if (scale <= 0) return {};
    return {(windowPoint.x - offsetX) / scale, canvasSize.y - (windowPoint.y - offsetY) / scale};
  }
  // The canvas area in window pixels (x, y = top-left, y down).
  Rect viewport() const { return {offsetX, offsetY, canvasSize.x * scale, canvasSize.y * scale}; }
  // True when the window point lies on the canvas, not on a bar.
  bool OnCanvas(Vector2 windowPoint) const {
    const Vector2 c = WindowToCanvas(windowPoint);
    return c.x >= 0 && c.y >= 0 && c.x <= canvasSize.x && c.y <= canvasSize.y;
  }
};

}  // namespace Engine
