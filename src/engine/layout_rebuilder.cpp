/*
 * Each axis takes two walks over the subtree. Measure goes bottom-up because a group's totals are
 * built from the totals its children have just stored; Place goes top-down because a nested group
 * divides the size its parent gave it. Width is finished before height begins, so a height that
 * depends on width reads the new one.
 */
#include "engine/layout_rebuilder.h"

#include "engine/content_size_fitter.h"
#include "engine/layout_group.h"
#include "engine/node.h"

namespace Engine {

bool LayoutRebuilder::HasLayoutController(const Node& node) {
  for (const auto& c : node.components()) {
    if (!c->enabled()) continue;
    if (dynamic_cast<const LayoutGroup*>(c.get()) || dynamic_cast<const ContentSizeFitter*>(c.get())) return true;
  }
  return false;
}

// The ancestor check keeps a nested group from being rebuilt by itself as well as by the outer
// one.
bool LayoutRebuilder::IsLayoutRoot(const Node& node) {
  if (!HasLayoutController(node)) return false;
  for (const Node* p = node.parent(); p; p = p->parent())
    if (HasLayoutController(*p)) return false;
  return true;
}

void LayoutRebuilder::Measure(Node& node, int axis) {
  if (!node.activeSelf() || node.destroying()) return;
  for (std::size_t i = 0; i < node.childCount(); ++i) Measure(*node.child(i), axis);
  for (LayoutGroup* g : node.GetComponents<LayoutGroup>())
    if (g->enabled()) g->CalculateLayoutInput(axis);
}

void LayoutRebuilder::Place(Node& node, int axis) {
  if (!node.activeSelf() || node.destroying()) return;
  // Fitters go first, so a group on the same node lays out within the size they leave.
  for (ContentSizeFitter* f : node.GetComponents<ContentSizeFitter>())
    if (f->enabled()) f->SetLayout(axis);
  for (LayoutGroup* g : node.GetComponents<LayoutGroup>())
    if (g->enabled()) g->SetLayout(axis);
  for (std::size_t i = 0; i < node.childCount(); ++i) Place(*node.child(i), axis);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(Node& root) {
  for (int axis = 0; axis < 2; ++axis) {
    Measure(root, axis);
    Place(root, axis);
  }
}

}  // namespace Engine
