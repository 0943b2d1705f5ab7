#pragma once
// Children in a grid of equal cells, filled row by row (or column by column)
// from a start corner. A right-to-left grid starts at an upper-right corner.
#include "engine/layout_group.h"
#include "engine/math_types.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 s) { cellSize_ = s; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 s) { spacing_ = s; }
  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner c) { startCorner_ = c; }
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis a) { startAxis_ = a; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c) { constraint_ = c; }
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace Engine
