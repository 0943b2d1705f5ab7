#pragma once
// A soft band of light that sweeps across the graphics of its node, kept
// inside their rect: the idle gleam on reward buttons. It plays by itself
// (a sweep, then a pause, repeated) or follows `location` set by a tween.
#include "engine/graphic_effect.h"

namespace Engine {

class UIShine : public GraphicEffect {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // Band width as a fraction of the rect's width.
  float width() const { return width_; }
  void SetWidth(float w) { width_ = w < 0.01f ? 0.01f : w; }
  // Tilt of the band from vertical, degrees.
  float rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }
  // 0: band fully left of the rect, 1: fully right of it.
  float location() const { return location_; }
  void SetLocation(float l) { location_ = l; }
  // Self-play: seconds for one sweep, seconds of rest between sweeps.
  bool play() const { return play_; }
  void SetPlay(bool v) { play_ = v; }
  float duration() const { return duration_; }
  void SetDuration(float s) { duration_ = s > 0.01f ? s : 0.01f; }
  float interval() const { return interval_; }
  void SetInterval(float s) { interval_ = s < 0 ? 0 : s; }
  // Runs on unscaled time (keeps shining while the game is paused).
  bool ignoreTimeScale() const { return ignoreTimeScale_; }
  void SetIgnoreTimeScale(bool v) { ignoreTimeScale_ = v; }

  void Update() override;
  void DrawAfter(Graphic& graphic, DrawContext& context, const DrawContext::Override& base) override;

 private:
  Color color_{1, 1, 1, 0.45f};
  float width_ = 0.25f;
  float rotation_ = 20;
  float location_ = 0;
  bool play_ = true;
  float duration_ = 1;
  float interval_ = 2;
  bool ignoreTimeScale_ = false;
  float clock_ = 0;
};

}  // namespace Engine
