/*
 * Climbs from the node to its root and stops at the first enabled mask whose local rect excludes
 * the point.
 */
#include "engine/mask.h"

#include "engine/node.h"

namespace Engine {

bool Mask::IsPointVisible(const Node& node, Vector2 canvasPoint) {
  for (const Node* n = &node; n; n = n->parent()) {
    const Mask* m = n->GetComponent<Mask>();
    if (!m || !m->enabled()) continue;
    const RectTransform& t = n->rectTransform();
    if (!t.rect().Contains(t.WorldToLocal(canvasPoint))) return false;
  }
  return true;
}

}  // namespace Engine
