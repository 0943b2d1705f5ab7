#pragma once
// Runs the layout of a subtree: for widths and then heights, every layout
// group measures its children bottom-up, then fitters and groups place them
// top-down. Layout roots (a group or fitter with no layout above it) run
// this themselves once a frame, after Update; call it directly when code
// needs the positions at once.
namespace Engine {

class Node;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(Node& root);
  // Whether `node` has an enabled layout group or fitter and no ancestor has one.
  static bool IsLayoutRoot(const Node& node);
  static bool HasLayoutController(const Node& node);

 private:
  static void Measure(Node& node, int axis);
  static void Place(Node& node, int axis);
};

}  // namespace Engine
