/*
 * Reports how much room a grid of equal cells needs, then positions the children in it. Widths
 * come first: the width pass gives each child its cell width, and the height pass sets both
 * coordinates. A flexible grid derives its column count from the group's own width, so the height
 * calculation relies on that width being final.
 */
#include "engine/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/node.h"

namespace Engine {
namespace {
// Rounds up, so 7 children in rows of 3 need 3 rows. The sum is widened because b can be INT_MAX,
// where a + b would overflow an int.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : static_cast<int>((static_cast<long long>(a) + b - 1) / b); }
}  // namespace

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  const int count = static_cast<int>(LayoutChildren().size());
  const RectOffset pad = padding();
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
      minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
      // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
      // give ceil(3.16) = 4 columns.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // n cells have n - 1 gaps, so one spacing is taken back: 3 columns of 100 with spacing 10 need
    // 3 * 110 - 10 = 320, plus padding.
    const float mn = pad.horizontal() + (cellSize_.x + spacing_.x) * minColumns - spacing_.x;
    const float pr = pad.horizontal() + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x;
    SetLayoutInput(mn, std::max(mn, pr), 0, 0);
    return;
  }
  int minRows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    const float width = OwnSize(0);
    // Adding one spacing offsets the missing last gap: (320 + 10) / 110 fits 3 columns. The 0.001
    // keeps float rounding from losing a column that fits exactly.
    const int perRow = std::max(
        1, static_cast<int>(std::floor((width - pad.horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
    minRows = CeilDiv(count, perRow);
  }
  const float mn = pad.vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  SetLayoutInput(mn, mn, 0, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
  // Both coordinates are known only once the width is: place everything in the height pass.
  if (axis == 0) {
    for (Node* child : LayoutChildren()) SetChildAlongAxis(*child, 0, 0, cellSize_.x);
    return;
  }
  const auto children = LayoutChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const float width = OwnSize(0), height = OwnSize(1);
  const RectOffset pad = padding();
  int cellsX = 1, cellsY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellsX = constraintCount_;
    if (count > cellsX) cellsY = CeilDiv(count, cellsX);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellsY = constraintCount_;
    if (count > cellsY) cellsX = CeilDiv(count, cellsY);
  } else {
    // A step of zero or less cannot divide the space, so the count becomes unlimited and is
    // clamped to the children below.
    cellsX = cellSize_.x + spacing_.x <= 0
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((width - pad.horizontal() + spacing_.x + 0.001f) /
                                                           (cellSize_.x + spacing_.x))));
    cellsY = cellSize_.y + spacing_.y <= 0
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((height - pad.vertical() + spacing_.y + 0.001f) /
                                                           (cellSize_.y + spacing_.y))));
  }
  // Corner values run left to right, then top to bottom: LowerLeft is 2, giving cornerX 0 and
  // cornerY 1.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int perMain, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    perMain = cellsX;
    // Only occupied cells count towards the block that gets aligned: 2 children in a grid with
    // room for 5 columns are centred as 2 columns.
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, CeilDiv(count, perMain));
  } else {
    perMain = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, CeilDiv(count, perMain));
  }
  const float reqX = actualX * cellSize_.x + (actualX - 1) * spacing_.x;
  const float reqY = actualY * cellSize_.y + (actualY - 1) * spacing_.y;
  const float startX = StartOffset(0, reqX), startY = StartOffset(1, reqY);
  for (int i = 0; i < count; ++i) {
    int px, py;
    if (startAxis_ == Axis::Horizontal) {
      px = i % perMain;
      py = i / perMain;
    } else {
      px = i / perMain;
      py = i % perMain;
    }
    // Mirrors the index within the occupied block, so with 3 columns the first child goes to
    // column 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(*children[i], 0, startX + (cellSize_.x + spacing_.x) * px, cellSize_.x);
    SetChildAlongAxis(*children[i], 1, startY + (cellSize_.y + spacing_.y) * py, cellSize_.y);
  }
}

}  // namespace Engine
