/*
 * Merges what a node's layout groups, installed providers and LayoutElement say about one axis
 * into one LayoutSizes. Groups and providers compete by maximum, then non-negative element values
 * replace the result. Group totals are read as stored, so the groups must have been measured for
 * that axis first.
 */
#include "engine/layout_utility.h"

#include <algorithm>

#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/node.h"

namespace Engine {

// A function-local static is built on first use, so providers can be added even during static
// initialization.
std::vector<LayoutUtility::Provider>& LayoutUtility::Providers() {
  static std::vector<Provider> providers;
  return providers;
}

bool LayoutUtility::IsLaidOut(const Node& node) {
  if (!node.activeSelf() || node.destroying()) return false;
  auto* e = node.GetComponent<LayoutElement>();
  return !(e && e->enabled() && e->ignoreLayout());
}

LayoutSizes LayoutUtility::GetSizes(const Node& node, int axis) {
  LayoutSizes s;
  auto* element = node.GetComponent<LayoutElement>();
  if (element && element->enabled() && element->ignoreLayout()) return s;
  for (LayoutGroup* g : node.GetComponents<LayoutGroup>()) {
    if (!g->enabled()) continue;
    s.min = std::max(s.min, g->totalMinSize(axis));
    s.preferred = std::max(s.preferred, g->totalPreferredSize(axis));
    s.flexible = std::max(s.flexible, g->totalFlexibleSize(axis));
  }
  // A set preferred size wins over the content's own; asking a text for its
  // natural size shapes it, so do not ask when the answer would be thrown away.
  const bool preferredSet =
      element && element->enabled() && (axis == 0 ? element->preferredWidth() : element->preferredHeight()) >= 0;
  if (!preferredSet) {
    for (const auto& p : Providers()) {
      LayoutSizes q;
      if (p(node, axis, q)) {
        s.min = std::max(s.min, q.min);
        s.preferred = std::max(s.preferred, q.preferred);
        s.flexible = std::max(s.flexible, q.flexible);
      }
    }
  }
  if (element && element->enabled()) {
    const float mn = axis == 0 ? element->minWidth() : element->minHeight();
    const float pr = axis == 0 ? element->preferredWidth() : element->preferredHeight();
    const float fl = axis == 0 ? element->flexibleWidth() : element->flexibleHeight();
    // A negative value means "not set" and leaves the merged size alone; 0 is a real override.
    if (mn >= 0) s.min = mn;
    if (pr >= 0) s.preferred = pr;
    if (fl >= 0) s.flexible = fl;
  }
  // A minimum of 80 over a preferred 50 gives 80 and 80, so shrinking from preferred to minimum
  // never runs backwards.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

}  // namespace Engine
