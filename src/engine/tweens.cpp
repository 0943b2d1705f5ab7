/*
 * Builds tweens that read and write nodes, canvas groups and graphics through captured raw
 * pointers. The target set on each of those keeps this sound, since the manager kills a tween
 * whose target is gone before advancing it. To queues the tween at once, yet start, delay and
 * target can still be set afterwards because playing begins with a later manager update.
 */
#include "engine/tweens.h"

#include <cmath>

namespace Engine::Tweens {

std::shared_ptr<ValueTween<float>> Float(float from, float to, float duration, std::function<void(float)> onValue) {
  // No getter is needed, since From fixes the start value.
  auto t = To<float>(nullptr, [cb = std::move(onValue)](const float& v) { if (cb) cb(v); }, to, duration);
  t->From(from);
  return t;
}

// A zero-length tween whose delay does the waiting: with a delay of 0.5 and frames of 0.2 seconds,
// the callback runs on the third frame, at 0.6. No target is set here, so the wait is not tied to
// a node.
TweenPtr DelayedCall(float delay, std::function<void()> callback) {
  auto t = To<float>(nullptr, nullptr, 0.0f, 0.0f);
  t->SetDelay(delay);
  t->OnComplete(std::move(callback));
  return t;
}

namespace {
// Callers name T explicitly, because it cannot be deduced from a lambda passed as a std::function.
template <class T>
TweenPtr NodeTween(Node& node, std::function<T()> get, std::function<void(const T&)> set, T end, float duration) {
  auto t = To<T>(std::move(get), std::move(set), end, duration);
  t->SetTarget(node);
  return t;
}
}  // namespace

TweenPtr Scale(Node& node, Vector3 end, float duration) {
  RectTransform* rt = &node.rectTransform();
  return NodeTween<Vector3>(node, [rt] { return rt->localScale(); }, [rt](const Vector3& v) { rt->SetLocalScale(v); },
                            end, duration);
}

TweenPtr Scale(Node& node, float end, float duration) { return Scale(node, Vector3{end, end, 1}, duration); }

TweenPtr AnchorPos(Node& node, Vector2 end, float duration) {
  RectTransform* rt = &node.rectTransform();
  return NodeTween<Vector2>(node, [rt] { return rt->anchoredPosition(); },
                            [rt](const Vector2& v) { rt->SetAnchoredPosition(v); }, end, duration);
}

TweenPtr AnchorPosX(Node& node, float end, float duration) {
  RectTransform* rt = &node.rectTransform();
  // The other axis is read afresh on each step, so separate X and Y tweens can run on one node
  // together.
  return NodeTween<float>(node, [rt] { return rt->anchoredPosition().x; },
                          [rt](const float& x) { rt->SetAnchoredPosition({x, rt->anchoredPosition().y}); }, end,
                          duration);
}

TweenPtr AnchorPosY(Node& node, float end, float duration) {
  RectTransform* rt = &node.rectTransform();
  return NodeTween<float>(node, [rt] { return rt->anchoredPosition().y; },
                          [rt](const float& y) { rt->SetAnchoredPosition({rt->anchoredPosition().x, y}); }, end,
                          duration);
}

TweenPtr SizeDelta(Node& node, Vector2 end, float duration) {
  RectTransform* rt = &node.rectTransform();
  return NodeTween<Vector2>(node, [rt] { return rt->sizeDelta(); }, [rt](const Vector2& v) { rt->SetSizeDelta(v); },
                            end, duration);
}

TweenPtr Rotate(Node& node, float endDegrees, float duration) {
  RectTransform* rt = &node.rectTransform();
  // Degrees are interpolated as plain numbers: going from 350 to 10 turns back through 340
  // degrees, not forward through 20.
  return NodeTween<float>(node, [rt] { return rt->localRotation(); },
                          [rt](const float& v) { rt->SetLocalRotation(v); }, endDegrees, duration);
}

TweenPtr Fade(CanvasGroup& group, float end, float duration) {
  CanvasGroup* g = &group;
  auto t = To<float>([g] { return g->alpha(); }, [g](const float& a) { g->SetAlpha(a); }, end, duration);
  // The target is the component rather than its node, so the tween follows the component's
  // lifetime.
  t->SetTarget(group);
  return t;
}

TweenPtr Fade(Graphic& graphic, float end, float duration) {
  Graphic* g = &graphic;
  auto t = To<float>([g] { return g->alpha(); }, [g](const float& a) { g->SetAlpha(a); }, end, duration);
  t->SetTarget(graphic);
  return t;
}

TweenPtr ColorTo(Graphic& graphic, Color end, float duration) {
  Graphic* g = &graphic;
  auto t = To<Color>([g] { return g->color(); }, [g](const Color& c) { g->SetColor(c); }, end, duration);
  t->SetTarget(graphic);
  return t;
}

// The weights sum to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
Vector2 QuadraticPoint(Vector2 p0, Vector2 c, Vector2 p1, float t) {
  const float u = 1 - t;
  return p0 * (u * u) + c * (2 * u * t) + p1 * (t * t);
}

Vector2 CubicPoint(Vector2 p0, Vector2 c0, Vector2 c1, Vector2 p1, float t) {
  const float u = 1 - t;
  return p0 * (u * u * u) + c0 * (3 * u * u * t) + c1 * (3 * u * t * t) + p1 * (t * t * t);
}

TweenPtr Path(Node& node, std::vector<Vector2> points, PathType type, float duration) {
  RectTransform* rt = &node.rectTransform();
  const std::size_t stride = type == PathType::QuadraticBezier ? 2 : 3;
  // Integer division ignores leftover points: five points on a cubic path make one segment and the
  // last two go unused.
  const std::size_t segments = points.size() / stride;
  // Shared, because the setter is built before the start is known and must see what OnStart stores
  // later.
  auto start = std::make_shared<Vector2>();
  auto t = To<float>(nullptr,
                     [rt, points, stride, segments, type, start](const float& p) {
                       if (segments == 0) return;
                       // Clamped because an ease may overshoot. With two segments, p = 0.75 gives
                       // 1.5, so segment 1 at 0.5; p = 1 gives 2, held to segment 1 at 1.
                       const float scaled = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(segments);
                       std::size_t seg = std::min(static_cast<std::size_t>(scaled), segments - 1);
                       const float local = scaled - static_cast<float>(seg);
                       // Each later segment starts at the end point of the one before it.
                       const Vector2 from = seg == 0 ? *start : points[seg * stride - 1];
                       const Vector2* s = &points[seg * stride];
                       rt->SetAnchoredPosition(type == PathType::QuadraticBezier
                                                   ? QuadraticPoint(from, s[0], s[1], local)
                                                   : CubicPoint(from, s[0], s[1], s[2], local));
                     },
                     1.0f, duration);
  t->From(0.0f);
  // Runs just before the first Apply. A tween keeps a single OnStart callback, so setting another
  // on the result replaces this capture.
  t->OnStart([rt, start] { *start = rt->anchoredPosition(); });
  t->SetTarget(node);
  return t;
}

TweenPtr PunchScale(Node& node, Vector3 punch, float duration) {
  RectTransform* rt = &node.rectTransform();
  auto base = std::make_shared<Vector3>();
  auto t = To<float>(nullptr,
                     [rt, punch, base](const float& p) {
                       // A damped swing that ends where it began.
                       const float k = std::sin(p * 3.14159265f * 2) * (1 - p);
                       rt->SetLocalScale(*base + punch * k);
                     },
                     1.0f, duration);
  t->From(0.0f);
  // The default OutQuad ease would rush the first half of the swing.
  t->SetEase(Ease::Linear);
  t->OnStart([rt, base] { *base = rt->localScale(); });
  // Runs on completion only; a plain Kill leaves the scale where the swing had got to.
  t->OnComplete([rt, base] { rt->SetLocalScale(*base); });
  t->SetTarget(node);
  return t;
}

}  // namespace Engine::Tweens
