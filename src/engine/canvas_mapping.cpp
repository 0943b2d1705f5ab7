#include "engine/canvas_mapping.h"

#include <algorithm>
#include <cmath>

namespace Engine {

CanvasMapping CanvasMapping::Fit(int width, int height, Vector2 canvas) {
  CanvasMapping m;
  m.windowWidth = std::max(0, width);
  m.windowHeight = std::max(0, height);
  m.canvasSize = canvas;
  if (canvas.x <= 0 || canvas.y <= 0 || width <= 0 || height <= 0) {
    m.scale = 0;
    return m;
  }
  m.scale = std::min(static_cast<float>(width) / canvas.x, static_cast<float>(height) / canvas.y);
  // Whole-pixel offsets keep every frame's edges on the same pixels, so
  // screenshots of the same scene match bit for bit.
  m.offsetX = std::floor((static_cast<float>(width) - canvas.x * m.scale) / 2);
  m.offsetY = std::floor((static_cast<float>(height) - canvas.y * m.scale) / 2);
  return m;
}

}  // namespace Engine
