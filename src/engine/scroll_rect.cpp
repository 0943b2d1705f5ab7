/*
 * Moves a content node under a viewport by rewriting its anchored position. Drags, the wheel and
 * direct setters move it at once, while LateUpdate springs it back from over-drags, runs flings,
 * gathers velocity during a drag and raises OnValueChanged by comparing with the previous frame.
 * These steps share viewBounds_ and contentBounds_, cached in viewport space; CalculateOffset
 * reads them as they stand, so UpdateBounds has to run first.
 */
#include "engine/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/time.h"

namespace Engine {
namespace {
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace

Node* ScrollRect::viewport() const {
  if (Node* v = viewport_.Get()) return v;
  return &node();
}

float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the elasticity is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates e^-x; for x of zero or more it stays within 0 to 1, so a long frame still damps.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

// The result nears viewSize but stays below it however far the pull goes. An over of 100 with
// viewSize 400 gives (1 - 1 / 1.1375) * 400, about 48.
float ScrollRect::RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = over < 0 ? -1.0f : 1.0f;
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * sign;
}

Vector2 ScrollRect::LocalCursor(Vector2 canvasPoint) const {
  const Vector2 local = viewport()->rectTransform().WorldToLocal(canvasPoint);
  return local;
}

void ScrollRect::UpdateBounds() {
  Node* vp = viewport();
  viewBounds_ = vp->rectTransform().rect();
  Node* c = content();
  if (!c) {
    contentBounds_ = viewBounds_;
    return;
  }
  // All four corners are converted, so rotated or scaled content still yields an enclosing box.
  Vector2 corners[4];
  c->rectTransform().GetWorldCorners(corners);
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector2& w : corners) {
    const Vector2 p = vp->rectTransform().WorldToLocal(w);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  Rect b{x0, y0, x1 - x0, y1 - y0};
  // Content smaller than the view is treated as view-sized, placed by its pivot.
  const Vector2 pivot = c->rectTransform().pivot();
  const float excessX = viewBounds_.width - b.width;
  if (excessX > 0) {
    b.x -= excessX * pivot.x;
    b.width = viewBounds_.width;
  }
  const float excessY = viewBounds_.height - b.height;
  if (excessY > 0) {
    // Content 100 high in a view 400 high has an excess of 300: pivot 1 lowers the bottom by 300
    // and keeps the top, pivot 0 keeps the bottom.
    b.y -= excessY * pivot.y;
    b.height = viewBounds_.height;
  }
  contentBounds_ = b;
}

Rect ScrollRect::contentBounds() {
  UpdateBounds();
  return contentBounds_;
}

Rect ScrollRect::viewBounds() {
  UpdateBounds();
  return viewBounds_;
}

// Returns the correction needed after a further move by delta, zero on an axis that is disabled or
// in range. With view 0 to 100, content 0 to 300 and delta 20, minOffset is -20, so the content
// goes back by 20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  if (horizontal_) {
    const float mn = contentBounds_.x + delta.x, mx = contentBounds_.xMax() + delta.x;
    const float minOffset = viewBounds_.x - mn, maxOffset = viewBounds_.xMax() - mx;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical_) {
    const float mn = contentBounds_.y + delta.y, mx = contentBounds_.yMax() + delta.y;
    const float minOffset = viewBounds_.y - mn, maxOffset = viewBounds_.yMax() - mx;
    // The top edge wins: lists read from the top.
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  Node* c = content();
  if (!c) return;
  const Vector2 current = c->rectTransform().anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) {
    c->rectTransform().SetAnchoredPosition(position);
    // Later reads in this frame need the new place; OnValueChanged is left to LateUpdate.
    UpdateBounds();
  }
}

float ScrollRect::horizontalNormalizedPosition() {
  UpdateBounds();
  // Content that fits leaves nothing to divide by, so the answer is one of the two ends. Otherwise
  // view x 0, width 100 and content x -50, width 300 give 50 / 200 = 0.25.
  if (contentBounds_.width <= viewBounds_.width + 0.001f) return viewBounds_.x > contentBounds_.x ? 1.0f : 0.0f;
  return (viewBounds_.x - contentBounds_.x) / (contentBounds_.width - viewBounds_.width);
}

float ScrollRect::verticalNormalizedPosition() {
  UpdateBounds();
  if (contentBounds_.height <= viewBounds_.height + 0.001f) return viewBounds_.y > contentBounds_.y ? 1.0f : 0.0f;
  return (viewBounds_.y - contentBounds_.y) / (contentBounds_.height - viewBounds_.height);
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedPosition(p.x, 0);
  SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  Node* c = content();
  if (!c) return;
  UpdateBounds();
  const float hidden = Size(contentBounds_, axis) - Size(viewBounds_, axis);
  // Value 0.5 with 200 units hidden puts the content's low edge 100 below the view's; content that
  // fits has hidden 0, so the low edges line up.
  const float wantMin = Min(viewBounds_, axis) - value * hidden;
  const float shift = wantMin - Min(contentBounds_, axis);
  if (std::fabs(shift) <= 0.01f) return;
  Vector2 pos = c->rectTransform().anchoredPosition();
  Axis(pos, axis) += shift;
  c->rectTransform().SetAnchoredPosition(pos);
  Axis(velocity_, axis) = 0;
  UpdateBounds();
}

bool ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  // A press stops a running fling at once, before it is known whether a drag follows.
  velocity_ = {};
  return true;
}

bool ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content()) return false;
  const Vector2 d = e.position - e.pressPosition;
  // Leave drags across our only axis to an enclosing scroll view.
  if (horizontal_ && !vertical_ && std::fabs(d.y) > std::fabs(d.x)) return false;
  // A movement of (10, 4) on a vertical list is refused here; an exact diagonal stays with this
  // rect.
  if (vertical_ && !horizontal_ && std::fabs(d.x) > std::fabs(d.y)) return false;
  if (!horizontal_ && !vertical_) return false;
  UpdateBounds();
  // Start from the press point, so the distance moved before the threshold is kept.
  pointerStartLocalCursor_ = LocalCursor(e.pressPosition);
  contentStartPosition_ = content()->rectTransform().anchoredPosition();
  dragging_ = true;
  OnDragBegan(e);
  return true;
}

bool ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content()) return false;
  UpdateBounds();
  const Vector2 pointerDelta = LocalCursor(e.position) - pointerStartLocalCursor_;
  Vector2 position = contentStartPosition_ + pointerDelta;
  // contentBounds_ describes where the content is now, so the delta is taken from there and not
  // from the drag start.
  const Vector2 offset = CalculateOffset(position - content()->rectTransform().anchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    // Adding the offset put the content on the edge; this lets a damped part show past it. Pulled
    // 100 too far right in a view 400 wide, offset.x is -100 and the content rests about 48 past
    // the edge.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
  return true;
}

bool ScrollRect::OnEndDrag(PointerEventData& e) {
  if (!dragging_) return false;
  // velocity_ is kept, so LateUpdate can carry on with the speed gathered during the drag.
  dragging_ = false;
  OnDragEnded(e);
  return true;
}

bool ScrollRect::OnScroll(PointerEventData& e) {
  if (!content()) return false;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  delta.y = -delta.y;  // wheel up shows what is above
  if (vertical_ && !horizontal_) {
    // The stronger wheel direction wins, so a sideways wheel also moves a vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content()->rectTransform().anchoredPosition() + delta * scrollSensitivity_;
  if (movementType_ == MovementType::Clamped)
    position += CalculateOffset(position - content()->rectTransform().anchoredPosition());
  SetContentAnchoredPosition(position);
  scrolling_ = true;
  return true;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  Node* c = content();
  if (!c) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = c->rectTransform().anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType_ == MovementType::Elastic && Axis(offset, axis) != 0) {
        float speed = Axis(velocity_, axis);
        // A wheel step since the last LateUpdate triples the spring time, which softens the pull
        // against the wheel.
        const float smooth = scrolling_ ? elasticity_ * 3 : elasticity_;
        Axis(position, axis) = SmoothDamp(Axis(position, axis), Axis(position, axis) + Axis(offset, axis), speed,
                                          smooth, dt);
        if (std::fabs(speed) < 1) speed = 0;
        Axis(velocity_, axis) = speed;
      } else if (inertia_) {
        // The power keeps the slowdown independent of frame rate: a rate of 0.135 at 1/60 s leaves
        // about 0.967 of the speed.
        Axis(velocity_, axis) *= std::pow(decelerationRate_, dt);
        if (std::fabs(Axis(velocity_, axis)) < 1) Axis(velocity_, axis) = 0;
        Axis(position, axis) += Axis(velocity_, axis) * dt;
      } else {
        Axis(velocity_, axis) = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - c->rectTransform().anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    // prevPosition_ still holds the last frame's place, so this must run before it is overwritten
    // below. At 1/60 s a sixth of the fresh speed is blended in, which evens out jerky movement.
    const Vector2 fresh = (c->rectTransform().anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
  }
  if (!horizontal_) velocity_.x = 0;
  if (!vertical_) velocity_.y = 0;
  const Vector2 now = c->rectTransform().anchoredPosition();
  if (!havePrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || now != prevPosition_) {
    // The first pass records a baseline and raises nothing. A move made by a handler is reported
    // next frame, because prevPosition_ takes the place read before the handlers ran.
    if (havePrev_) OnValueChanged(normalizedPosition());
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = now;
    havePrev_ = true;
  }
  scrolling_ = false;
}

}  // namespace Engine
