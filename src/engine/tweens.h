#pragma once
// Factories for the common tweens. Each returns a playing tween whose target
// is set, so it dies with the node or component it moves.
#include <functional>
#include <memory>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/sequence.h"
#include "engine/tween.h"
#include "engine/tween_manager.h"

namespace Engine {

enum class PathType { QuadraticBezier, CubicBezier };

namespace Tweens {

template <class T>
std::shared_ptr<ValueTween<T>> To(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                                  float duration) {
  auto t = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
  TweenManager::Add(t);
  return t;
}

// A float from `from` to `to`, handed to `onValue` each frame.
std::shared_ptr<ValueTween<float>> Float(float from, float to, float duration, std::function<void(float)> onValue);
// Waits `delay` seconds (scaled) and calls `callback`.
TweenPtr DelayedCall(float delay, std::function<void()> callback);

TweenPtr Scale(Node& node, Vector3 end, float duration);
TweenPtr Scale(Node& node, float end, float duration);
TweenPtr AnchorPos(Node& node, Vector2 end, float duration);
TweenPtr AnchorPosX(Node& node, float end, float duration);
TweenPtr AnchorPosY(Node& node, float end, float duration);
TweenPtr SizeDelta(Node& node, Vector2 end, float duration);
TweenPtr Rotate(Node& node, float endDegrees, float duration);
TweenPtr Fade(CanvasGroup& group, float end, float duration);
TweenPtr Fade(Graphic& graphic, float end, float duration);
TweenPtr ColorTo(Graphic& graphic, Color end, float duration);
// Moves the anchored position from where it is along Bézier segments:
// quadratic takes (control, end) pairs, cubic (control1, control2, end)
// triples; segments share the duration equally.
TweenPtr Path(Node& node, std::vector<Vector2> points, PathType type, float duration);
// Punches the scale by `punch` and springs back (button bumps, counters).
TweenPtr PunchScale(Node& node, Vector3 punch, float duration);

// Position on a Bézier segment (exposed for tests and the gem flights).
Vector2 QuadraticPoint(Vector2 p0, Vector2 c, Vector2 p1, float t);
Vector2 CubicPoint(Vector2 p0, Vector2 c0, Vector2 c1, Vector2 p1, float t);

}  // namespace Tweens
}  // namespace Engine
