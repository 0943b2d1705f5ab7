#pragma once
// Mirrors the graphics of its node about their rect's centre (arrows that
// point the other way in right-to-left languages, the back of a card).
#include "engine/graphic_effect.h"

namespace Engine {

class UIFlip : public GraphicEffect {
 public:
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }

  void Modify(DrawContext::Override& state) const override {
    if (horizontal_) state.flipHorizontal = !state.flipHorizontal;
    if (vertical_) state.flipVertical = !state.flipVertical;
  }

 private:
  bool horizontal_ = true;
  bool vertical_ = false;
};

}  // namespace Engine
