#pragma once
// What a recycling list asks of whoever owns its rows: new cells when its
// pool is empty, the data of a row put into a cell, and (optionally) each
// row's own size along the list.
#include <memory>

namespace Engine {

class Node;

class RecyclingListSource {
 public:
  virtual ~RecyclingListSource() = default;
  // A fresh cell; the list parents it under its content and pools it later.
  virtual std::unique_ptr<Node> CreateCell() = 0;
  // Shows row `row` in `cell` (called each time a cell takes a row).
  virtual void FillCell(Node& cell, int row) = 0;
  // The cell left the view and went back to the pool.
  virtual void ReturnCell(Node& /*cell*/) {}
  // Size of `row` along the list in canvas units; negative: the list's rowSize.
  virtual float RowSize(int /*row*/) const { return -1; }
};

}  // namespace Engine
