#pragma once
// A viewport that shows part of a larger content node and lets the pointer
// drag, fling and wheel it. The content must be a direct child of the
// viewport. Elastic edges pull the content back after an over-drag; inertia
// keeps a fling going and slows it by `decelerationRate` per second. All
// motion is stepped with Time::unscaledDeltaTime in LateUpdate, so a paused
// game (time scale 0) still scrolls, and tests can step time by hand.
//
// Drags are claimed only along an axis the rect scrolls: a vertical list
// inside a horizontal pager lets sideways drags through to the pager.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math_types.h"
#include "engine/pointer_handler.h"

namespace Engine {

class Node;

class ScrollRect : public Component, public PointerHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Node* content() const { return content_.Get(); }
  void SetContent(Node* content) { content_ = content; }
  // The visible window; the rect's own node when none is set.
  Node* viewport() const;
  void SetViewport(Node* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }
  // Time in seconds the content takes to spring back from an over-drag.
  float elasticity() const { return elasticity_; }
  void SetElasticity(float s) { elasticity_ = s; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  // Fraction of the velocity that remains after one second.
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = Clamp01(r); }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

  // Content speed in units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // 0 = left / bottom edge shown, 1 = right / top edge shown.
  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  // Moves the content's anchored position, on the enabled axes only.
  void SetContentAnchoredPosition(Vector2 position);
  // Content and viewport rectangles in the viewport's local space; the
  // content counts as at least as large as the viewport.
  Rect contentBounds();
  Rect viewBounds();

  // Raised with the normalised position whenever the content moved.
  Event<Vector2> OnValueChanged;
  // Raised when a drag of this rect starts and ends (page snapping listens).
  Event<const PointerEventData&> OnDragBegan;
  Event<const PointerEventData&> OnDragEnded;

  void LateUpdate() override;
  void OnDisable() override;

  bool OnInitializePotentialDrag(PointerEventData& e) override;
  bool OnBeginDrag(PointerEventData& e) override;
  bool OnDrag(PointerEventData& e) override;
  bool OnEndDrag(PointerEventData& e) override;
  bool OnScroll(PointerEventData& e) override;

  // The spring Unity-style scroll views use: critically damped approach to `target`.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
  // How far an over-drag of `overStretching` shows, for a viewport of `viewSize`.
  static float RubberDelta(float overStretching, float viewSize);

 private:
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetNormalizedPosition(float value, int axis);
  Vector2 LocalCursor(Vector2 canvasPoint) const;

  Handle<Node> content_;
  Handle<Node> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1;

  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Rect viewBounds_, contentBounds_;
  Rect prevViewBounds_, prevContentBounds_;
  Vector2 prevPosition_;
  bool havePrev_ = false;
};

}  // namespace Engine
