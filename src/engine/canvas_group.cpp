/*
 * Works out a node's group state by walking from the node up to the top of the tree, reading each
 * enabled group on the way until one ignores its parents.
 */
#include "engine/canvas_group.h"

namespace Engine {

float CanvasGroup::EffectiveAlpha(const Node& node) {
  float a = 1;
  for (const Node* n = &node; n; n = n->parent()) {
    // A disabled group is skipped entirely, so its ignoreParentGroups does not end the walk
    // either.
    if (auto* g = n->GetComponent<CanvasGroup>(); g && g->enabled()) {
      // Multiplied before the break test, so a group that ignores its parents still applies its
      // own alpha. Two nested groups at 0.5 give 0.25.
      a *= g->alpha();
      if (g->ignoreParentGroups()) break;
    }
  }
  return a;
}

bool CanvasGroup::EffectiveInteractable(const Node& node) {
  for (const Node* n = &node; n; n = n->parent()) {
    if (auto* g = n->GetComponent<CanvasGroup>(); g && g->enabled()) {
      // One refusing group settles the answer, whatever the groups above it say.
      if (!g->interactable()) return false;
      if (g->ignoreParentGroups()) break;
    }
  }
  return true;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Node& node) {
  for (const Node* n = &node; n; n = n->parent()) {
    if (auto* g = n->GetComponent<CanvasGroup>(); g && g->enabled()) {
      if (!g->blocksRaycasts()) return false;
      if (g->ignoreParentGroups()) break;
    }
  }
  return true;
}

}  // namespace Engine
