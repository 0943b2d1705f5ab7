#pragma once
// The sizes a layout reads from a node along one axis (0 = width, 1 =
// height): minimum, preferred and flexible. They come from the node's layout
// group, from size providers the drawing layer installs (a text's natural
// size, a sprite's), and a LayoutElement overrides any of them.
#include <functional>
#include <vector>

namespace Engine {

class Node;

struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

class LayoutUtility {
 public:
  static LayoutSizes GetSizes(const Node& node, int axis);
  static float GetMinSize(const Node& node, int axis) { return GetSizes(node, axis).min; }
  static float GetPreferredSize(const Node& node, int axis) { return GetSizes(node, axis).preferred; }
  static float GetFlexibleSize(const Node& node, int axis) { return GetSizes(node, axis).flexible; }
  // True when the node takes part in its parent's layout (active, not ignored).
  static bool IsLaidOut(const Node& node);

  // A provider fills `out` and returns true when it has sizes for the node.
  using Provider = std::function<bool(const Node& node, int axis, LayoutSizes& out)>;
  static void AddProvider(Provider provider) { Providers().push_back(std::move(provider)); }

 private:
  static std::vector<Provider>& Providers();
};

}  // namespace Engine
