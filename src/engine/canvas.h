#pragma once
// The reference canvas every layout is written for: 1080 x 1920 portrait,
// scaled to the window and letterboxed by the renderer.
#include "engine/math_types.h"

namespace Engine {

class Canvas {
 public:
  static Vector2 Size() { return size_; }
  static void SetSize(Vector2 size) { size_ = size; }

 private:
  static inline Vector2 size_{1080, 1920};
};

}  // namespace Engine
