#pragma once
// Children in one row (horizontal) or one column (vertical), with spacing.
// With childControl on an axis the group sizes the children from their
// min / preferred / flexible sizes; otherwise they keep their own size there.
// With childForceExpand, free space is shared out even to children that ask
// for none. `reverseArrangement` places the last child first: a right-to-left
// row.
#include "engine/layout_group.h"

namespace Engine {

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  bool childControlWidth() const { return childControl_[0]; }
  void SetChildControlWidth(bool v) { childControl_[0] = v; }
  bool childControlHeight() const { return childControl_[1]; }
  void SetChildControlHeight(bool v) { childControl_[1] = v; }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool v) { forceExpand_[0] = v; }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool v) { forceExpand_[1] = v; }
  bool reverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool v) { reverse_ = v; }

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
  std::vector<Node*> LayoutChildren() const override;

 private:
  void ChildSizes(const Node& child, int axis, float& min, float& preferred, float& flexible) const;

  bool vertical_;
  float spacing_ = 0;
  bool childControl_[2] = {false, false};
  bool forceExpand_[2] = {false, false};
  bool reverse_ = false;
};

}  // namespace Engine
