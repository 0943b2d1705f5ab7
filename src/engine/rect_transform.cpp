/*
 * Derives a node's rectangle and position from its anchors, pivot and offsets, and converts points
 * between local and canvas space. Nothing is cached: each query recurses through the parents up to
 * the canvas, so a parent's change shows at once. The version counter, however, moves just for
 * changes made to this transform itself.
 */
#include "engine/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/node.h"

namespace Engine {
namespace {
Vector2 Rotate(Vector2 p, float degrees) {
  // Besides saving the trigonometry, this keeps unrotated points free of rounding.
  if (degrees == 0) return p;
  const float r = degrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}
}  // namespace

void RectTransform::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  anchoredPosition_ = {0, 0};
  sizeDelta_ = {0, 0};
  Touch();
}

// Solves rect() for the size delta. With anchors 0 to 1 in a parent 800 wide, asking for 600
// stores -200, and rect() gives 800 - 200 = 600. The result holds for the parent's present size; a
// stretched axis still follows later resizes.
void RectTransform::SetSize(Vector2 size) {
  const Rect p = ParentRect();
  sizeDelta_ = {size.x - (anchorMax_.x - anchorMin_.x) * p.width, size.y - (anchorMax_.y - anchorMin_.y) * p.height};
  Touch();
}

Rect RectTransform::ParentRect() const {
  if (const Node* parent = owner_.parent()) return parent->rectTransform().rect();
  // A root node is laid out in a canvas-sized rectangle centred on the origin, as if its parent
  // had a centred pivot.
  const Vector2 c = Canvas::Size();
  return {-c.x / 2, -c.y / 2, c.x, c.y};
}

Rect RectTransform::rect() const {
  const Rect p = ParentRect();
  const float w = (anchorMax_.x - anchorMin_.x) * p.width + sizeDelta_.x;
  const float h = (anchorMax_.y - anchorMin_.y) * p.height + sizeDelta_.y;
  return {-w * pivot_.x, -h * pivot_.y, w, h};
}

Vector2 RectTransform::localPosition() const {
  const Rect p = ParentRect();
  // The pivot also picks the reference point between the anchors: anchors 0.2 and 0.6 with pivot
  // 0.5 give 0.4 of the parent's width.
  const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  return {p.x + ax * p.width + anchoredPosition_.x, p.y + ay * p.height + anchoredPosition_.y};
}

Vector2 RectTransform::LocalToWorld(Vector2 p) const {
  const Vector2 scaled{p.x * localScale_.x, p.y * localScale_.y};
  // The order is scale, rotate, then move; WorldToLocal undoes these steps in reverse, so the two
  // must change together.
  const Vector2 inParent = localPosition() + Rotate(scaled, localRotation_);
  if (const Node* parent = owner_.parent()) return parent->rectTransform().LocalToWorld(inParent);
  // Moves the origin from the canvas centre to its bottom-left corner.
  return inParent + Canvas::Size() / 2;
}

Vector2 RectTransform::WorldToLocal(Vector2 p) const {
  Vector2 inParent = owner_.parent() ? owner_.parent()->rectTransform().WorldToLocal(p) : p - Canvas::Size() / 2;
  Vector2 v = Rotate(inParent - localPosition(), -localRotation_);
  // A zero scale has no inverse, so that axis yields 0 instead of a division by zero.
  return {localScale_.x != 0 ? v.x / localScale_.x : 0, localScale_.y != 0 ? v.y / localScale_.y : 0};
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
  const Rect r = rect();
  out[0] = LocalToWorld({r.x, r.y});
  out[1] = LocalToWorld({r.x, r.yMax()});
  out[2] = LocalToWorld({r.xMax(), r.yMax()});
  out[3] = LocalToWorld({r.xMax(), r.y});
}

Rect RectTransform::worldRect() const {
  Vector2 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 RectTransform::lossyScale() const {
  Vector2 s{localScale_.x, localScale_.y};
  for (const Node* p = owner_.parent(); p; p = p->parent()) {
    s.x *= p->rectTransform().localScale().x;
    s.y *= p->rectTransform().localScale().y;
  }
  return s;
}

}  // namespace Engine
