#pragma once
// Placement of a node inside its parent's rectangle, in reference-canvas
// units, y up: anchors (fractions of the parent), pivot (fraction of own
// size), anchored position (pivot relative to the anchor reference point),
// size delta (own size minus the anchor span), local scale and rotation.
#include "engine/math_types.h"

namespace Engine {

class Node;

class RectTransform {
 public:
  explicit RectTransform(Node& owner) : owner_(owner) {}

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector3 localScale() const { return localScale_; }
  // Rotation about the pivot in degrees, counter-clockwise.
  float localRotation() const { return localRotation_; }

  void SetAnchorMin(Vector2 v) { anchorMin_ = v; Touch(); }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; Touch(); }
  void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min; anchorMax_ = max; Touch(); }
  void SetPivot(Vector2 v) { pivot_ = v; Touch(); }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; Touch(); }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; Touch(); }
  void SetLocalScale(Vector3 v) { localScale_ = v; Touch(); }
  void SetLocalScale(float s) { SetLocalScale(Vector3{s, s, 1}); }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; Touch(); }
  // Stretches over the whole parent (anchors 0..1, no offsets).
  void Stretch();
  // Sets the size of a non-stretched axis directly (size delta = size - anchor span).
  void SetSize(Vector2 size);

  // Own rectangle in local space: relative to the pivot, unscaled.
  Rect rect() const;
  Vector2 size() const { auto r = rect(); return {r.width, r.height}; }
  // Pivot position in the parent's local space (relative to the parent's pivot).
  Vector2 localPosition() const;
  // Converts a point of this node's local space to canvas space, and back.
  Vector2 LocalToWorld(Vector2 p) const;
  Vector2 WorldToLocal(Vector2 p) const;
  // World-space corners after scale and rotation: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector2 out[4]) const;
  // Axis-aligned bounds of the world corners.
  Rect worldRect() const;
  // Product of own and ancestors' scales (rotation ignored).
  Vector2 lossyScale() const;
  // Bumped on every change of this transform, so caches (text layout) can tell.
  unsigned version() const { return version_; }

 private:
  void Touch() { ++version_; }
  Rect ParentRect() const;

  Node& owner_;
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
  Vector3 localScale_{1, 1, 1};
  float localRotation_ = 0;
  unsigned version_ = 0;
};

}  // namespace Engine
