/*
 * Shows a long list in a scroll view with cells for just the rows in sight, reusing cells that
 * scroll out. Refresh is the centre: it recomputes row offsets, sizes the content, finds the
 * visible span, returns cells outside it to the pool, then places and fills cells for the new
 * rows. The source supplies row sizes, cells and their contents. The offsets must be current
 * before cells are placed, so the methods that change the list rebuild them first.
 */
#include "engine/recycling_list.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/recycling_list_source.h"
#include "engine/scroll_rect.h"

namespace Engine {

ScrollRect* RecyclingList::Scroll() const { return node().GetComponent<ScrollRect>(); }

float RecyclingList::RowSizeOf(int row) const {
  // A negative size from the source, or no source at all, means the common row size.
  const float s = source_ ? source_->RowSize(row) : -1;
  return s >= 0 ? s : rowSize_;
}

// Stores one entry more than there are rows; the last is the end of the final row, without
// trailing spacing. With padding 10, spacing 5 and two rows of 100, the entries are 10, 115 and
// 215.
void RecyclingList::RebuildOffsets() {
  offsets_.resize(static_cast<std::size_t>(totalCount_) + 1);
  float pos = paddingStart_;
  for (int r = 0; r < totalCount_; ++r) {
    offsets_[r] = pos;
    pos += RowSizeOf(r) + spacing_;
  }
  offsets_[totalCount_] = totalCount_ > 0 ? pos - spacing_ : pos;
}

float RecyclingList::ContentLength() const {
  return (offsets_.empty() ? paddingStart_ : offsets_.back()) + paddingEnd_;
}

float RecyclingList::RowOffset(int row) {
  // Detects a changed row count but not changed row sizes, which is why ScrollOffsetForRow
  // rebuilds unconditionally.
  if (static_cast<int>(offsets_.size()) != totalCount_ + 1) RebuildOffsets();
  row = std::clamp(row, 0, totalCount_);
  return offsets_[row];
}

float RecyclingList::ViewLength() const {
  ScrollRect* s = Scroll();
  if (!s) return 0;
  const Vector2 size = s->viewport()->rectTransform().size();
  return direction_ == Direction::Vertical ? size.y : size.x;
}

void RecyclingList::ConfigureContent(Node& content) {
  RectTransform& rt = content.rectTransform();
  // The position along the scroll axis is kept when the anchors are corrected, so configuring the
  // content does not lose the scroll offset. Values are written only when they differ, which
  // avoids bumping the transform's version on each pass.
  const Vector2 ap = rt.anchoredPosition();
  if (direction_ == Direction::Vertical) {
    if (rt.anchorMin() != Vector2{0, 1} || rt.anchorMax() != Vector2{1, 1} || rt.pivot() != Vector2{0.5f, 1}) {
      rt.SetAnchors({0, 1}, {1, 1});
      rt.SetPivot({0.5f, 1});
      rt.SetAnchoredPosition({0, ap.y});
    }
    if (rt.sizeDelta() != Vector2{0, ContentLength()}) rt.SetSizeDelta({0, ContentLength()});
  } else {
    const float edge = reverse_ ? 1.0f : 0.0f;
    if (rt.anchorMin() != Vector2{edge, 0} || rt.anchorMax() != Vector2{edge, 1} || rt.pivot() != Vector2{edge, 0.5f}) {
      rt.SetAnchors({edge, 0}, {edge, 1});
      rt.SetPivot({edge, 0.5f});
      rt.SetAnchoredPosition({ap.x, 0});
    }
    if (rt.sizeDelta() != Vector2{ContentLength(), 0}) rt.SetSizeDelta({ContentLength(), 0});
  }
}

float RecyclingList::ScrollPosition() const {
  ScrollRect* s = Scroll();
  Node* content = s ? s->content() : nullptr;
  if (!content) return 0;
  const Vector2 ap = content->rectTransform().anchoredPosition();
  if (direction_ == Direction::Vertical) return ap.y;
  // Content moves against the scroll direction: at x = -200 a left-to-right list is scrolled by
  // 200. A reversed list is pinned to the right edge, so its sign flips.
  return reverse_ ? ap.x : -ap.x;
}

void RecyclingList::SetScrollPosition(float offset) {
  ScrollRect* s = Scroll();
  Node* content = s ? s->content() : nullptr;
  if (!content) return;
  Vector2 ap = content->rectTransform().anchoredPosition();
  if (direction_ == Direction::Vertical)
    ap.y = offset;
  else
    ap.x = reverse_ ? offset : -offset;
  content->rectTransform().SetAnchoredPosition(ap);
  s->StopMovement();
}

float RecyclingList::ScrollOffsetForRow(int row) {
  RebuildOffsets();
  const float maxOffset = std::max(0.0f, ContentLength() - ViewLength());
  // Rows near the end cannot reach the start of the view. With content 1000 long, a view of 300
  // and a row at 900, the offset is 700.
  return std::clamp(RowOffset(row), 0.0f, maxOffset);
}

void RecyclingList::PlaceCell(Node& cell, int row) {
  RectTransform& rt = cell.rectTransform();
  const float size = RowSizeOf(row);
  const float offset = offsets_[row];
  if (direction_ == Direction::Vertical) {
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, size});
    // The y axis points up, so later rows have more negative positions.
    rt.SetAnchoredPosition({0, -offset});
  } else {
    const float edge = reverse_ ? 1.0f : 0.0f;
    rt.SetAnchors({edge, 0}, {edge, 1});
    rt.SetPivot({edge, 0.5f});
    rt.SetSizeDelta({size, 0});
    rt.SetAnchoredPosition({reverse_ ? -offset : offset, 0});
  }
}

Node* RecyclingList::TakeCell(Node& content) {
  // Pooled handles may refer to nodes destroyed meanwhile; these are dropped until a live one
  // turns up or the pool is empty, and then the source creates a cell.
  while (!pool_.empty()) {
    Handle<Node> h = pool_.back();
    pool_.pop_back();
    if (Node* n = h.Get(); n && !n->destroying()) {
      if (n->parent() != &content) n->SetParent(&content);
      n->SetActive(true);
      return n;
    }
  }
  if (!source_) return nullptr;
  std::unique_ptr<Node> made = source_->CreateCell();
  if (!made) return nullptr;
  return &content.AddChild(std::move(made));
}

void RecyclingList::ReturnToPool(int row) {
  auto it = cells_.find(row);
  if (it == cells_.end()) return;
  // Copy the handle before erasing, since erasing invalidates the iterator. A cell that no longer
  // exists loses its row entry and is not pooled.
  Handle<Node> h = it->second;
  cells_.erase(it);
  Node* n = h.Get();
  if (!n) return;
  n->SetActive(false);
  if (source_) source_->ReturnCell(*n);
  pool_.push_back(h);
}

void RecyclingList::ClearCells() {
  while (!cells_.empty()) ReturnToPool(cells_.begin()->first);
}

Node* RecyclingList::CellForRow(int row) const {
  auto it = cells_.find(row);
  return it == cells_.end() ? nullptr : it->second.Get();
}

void RecyclingList::Refresh() {
  ScrollRect* s = Scroll();
  Node* content = s ? s->content() : nullptr;
  if (!content) return;
  RebuildOffsets();
  ConfigureContent(*content);
  const float from = ScrollPosition();
  const float to = from + ViewLength();
  // Rows whose span meets the view [from, to].
  int first = 0, last = -1;
  if (totalCount_ > 0) {
    auto begin = offsets_.begin(), end = offsets_.begin() + totalCount_;
    // Finds the last row starting at or before the view's start, which needs offsets that never
    // decrease. With rows of 100 at 10 and 115, a start of 112 finds row 0; that row ends at 110,
    // so the loop below moves on to row 1.
    first = static_cast<int>(std::upper_bound(begin, end, from) - begin) - 1;
    first = std::max(first, 0);
    while (first < totalCount_ && offsets_[first] + RowSizeOf(first) < from) ++first;
    last = static_cast<int>(std::upper_bound(begin, end, to) - begin) - 1;
    last = std::min(last, totalCount_ - 1);
  }
  // Rows are gathered first because ReturnToPool erases from cells_, which must not happen while
  // iterating over it. Returning them before the fill loop lets the new rows reuse those cells in
  // the same pass.
  std::vector<int> leaving;
  for (const auto& [row, h] : cells_)
    if (row < first || row > last || !h) leaving.push_back(row);
  for (int row : leaving) ReturnToPool(row);
  for (int row = first; row <= last; ++row) {
    if (Node* cell = CellForRow(row)) {
      // A cell already showing its row is moved but not refilled, so changed data needs
      // RefreshCells or RefillCells.
      PlaceCell(*cell, row);
      continue;
    }
    Node* cell = TakeCell(*content);
    if (!cell) break;
    // Recorded before FillCell runs, so CellForRow already finds the cell during the call.
    cells_[row] = cell;
    PlaceCell(*cell, row);
    if (source_) source_->FillCell(*cell, row);
  }
}

void RecyclingList::SetTotalCount(int count) {
  totalCount_ = std::max(0, count);
  std::vector<int> gone;
  for (const auto& [row, h] : cells_)
    if (row >= totalCount_) gone.push_back(row);
  for (int row : gone) ReturnToPool(row);
  RebuildOffsets();
  // Pulls the view back when the list has shrunk past it; a zero or negative position is left
  // alone.
  if (ScrollPosition() > 0) SetScrollPosition(std::min(ScrollPosition(), std::max(0.0f, ContentLength() - ViewLength())));
  Refresh();
}

void RecyclingList::ScrollToRow(int row) {
  SetScrollPosition(ScrollOffsetForRow(row));
  Refresh();
}

// Pooling the cells first makes Refresh fill each visible row anew, even one that was already on
// screen.
void RecyclingList::RefillCells(int startRow) {
  ClearCells();
  RebuildOffsets();
  if (ScrollRect* s = Scroll(); s && s->content()) ConfigureContent(*s->content());
  SetScrollPosition(ScrollOffsetForRow(startRow));
  Refresh();
}

void RecyclingList::RefreshCells() {
  if (!source_) return;
  // Iterates over cells_ directly, so FillCell must not cause rows to be returned to the pool
  // here.
  for (const auto& [row, h] : cells_)
    if (Node* cell = h.Get()) source_->FillCell(*cell, row);
}

// Each pass asks for the size of every row, visible or not, so the source's RowSize should be
// cheap.
void RecyclingList::LateUpdate() { Refresh(); }

}  // namespace Engine
