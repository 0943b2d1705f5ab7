#pragma once
// A list of many rows that keeps cells only for the rows in view. It sits on
// a ScrollRect's node, sizes the scroll content to all rows, and as the
// content moves hands cells that left the view back to its pool and fills
// pooled cells for rows coming in. Rows run top to bottom (vertical) or left
// to right (horizontal; right to left when reversed).
#include <map>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"

namespace Engine {

class Node;
class RecyclingListSource;
class ScrollRect;

class RecyclingList : public Component {
 public:
  enum class Direction { Vertical, Horizontal };

  // The source must outlive the list, or be cleared with SetSource(nullptr).
  void SetSource(RecyclingListSource* source) { source_ = source; }
  RecyclingListSource* source() const { return source_; }

  Direction direction() const { return direction_; }
  void SetDirection(Direction d) { direction_ = d; }
  bool reverse() const { return reverse_; }
  void SetReverse(bool v) { reverse_ = v; }
  // Default row size along the list.
  float rowSize() const { return rowSize_; }
  void SetRowSize(float s) { rowSize_ = s > 0 ? s : 1; }
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  // Space before the first row and after the last.
  float paddingStart() const { return paddingStart_; }
  void SetPaddingStart(float p) { paddingStart_ = p; }
  float paddingEnd() const { return paddingEnd_; }
  void SetPaddingEnd(float p) { paddingEnd_ = p; }

  int totalCount() const { return totalCount_; }
  // Changes the number of rows, keeping the scroll position where it can.
  void SetTotalCount(int count);
  // Returns every cell, puts row `startRow` at the start of the view
  // (clamped so the content never scrolls past its end) and fills the view.
  void RefillCells(int startRow = 0);
  // Fills every shown cell again from its row (the data changed).
  void RefreshCells();
  // Returns every cell to the pool.
  void ClearCells();
  // Moves the content at once so `row` starts the view (clamped).
  void ScrollToRow(int row);
  // Content position (along the list) that shows `row` first, clamped.
  float ScrollOffsetForRow(int row);
  // Offset of `row`'s start from the content's start, and its size.
  float RowOffset(int row);
  float RowSizeOf(int row) const;
  // Re-lays cells for the current scroll position now (LateUpdate does it each frame).
  void Refresh();

  // Rows shown now and their cells.
  const std::map<int, Handle<Node>>& cells() const { return cells_; }
  Node* CellForRow(int row) const;
  int firstVisibleRow() const { return cells_.empty() ? -1 : cells_.begin()->first; }
  int lastVisibleRow() const { return cells_.empty() ? -1 : cells_.rbegin()->first; }
  std::size_t pooledCount() const { return pool_.size(); }

  void LateUpdate() override;
  void OnDestroy() override { source_ = nullptr; }

 private:
  ScrollRect* Scroll() const;
  void ConfigureContent(Node& content);
  void RebuildOffsets();
  float ContentLength() const;
  float ViewLength() const;
  float ScrollPosition() const;
  void SetScrollPosition(float offset);
  void PlaceCell(Node& cell, int row);
  void ReturnToPool(int row);
  Node* TakeCell(Node& content);

  RecyclingListSource* source_ = nullptr;
  Direction direction_ = Direction::Vertical;
  bool reverse_ = false;
  float rowSize_ = 100;
  float spacing_ = 0;
  float paddingStart_ = 0;
  float paddingEnd_ = 0;
  int totalCount_ = 0;
  std::vector<float> offsets_;  // start of each row, plus the end
  std::map<int, Handle<Node>> cells_;
  std::vector<Handle<Node>> pool_;
};

}  // namespace Engine
