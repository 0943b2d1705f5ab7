#include "engine/raycaster.h"

#include <algorithm>

#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/mask.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace Engine {

bool Raycaster::Contains(const Node& node, Vector2 p) {
  // A collapsed node takes nothing, and so does everything under a collapsed
  // parent: a button scaled away inside its hidden group must not catch the
  // tap meant for a visible button drawn where its rectangle would be.
  for (const Node* n = &node; n; n = n->parent()) {
    const Vector3 s = n->rectTransform().localScale();
    if (s.x == 0 || s.y == 0) return false;
  }
  const RectTransform& rt = node.rectTransform();
  return rt.rect().Contains(rt.WorldToLocal(p));
}

void Raycaster::Walk(Node& node, Vector2 p, bool blocks, std::vector<Hit>& out) {
  if (!node.activeSelf() || node.destroying()) return;
  if (auto* group = node.GetComponent<CanvasGroup>(); group && group->enabled())
    blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : blocks && group->blocksRaycasts();
  const Mask* mask = node.GetComponent<Mask>();
  const bool clips = (mask && mask->enabled()) || (clipTest_ && clipTest_(node));
  if (clips && !Contains(node, p)) return;  // the whole subtree is clipped away here
  // When blocking is off, just this node's own graphics are skipped. The children are still
  // visited, because a group below that ignores its parents can turn blocking back on.
  if (blocks) {
    bool inside = clips;  // already known
    bool tested = clips;
    for (Graphic* g : node.GetComponents<Graphic>()) {
      if (!g->enabled() || !g->raycastTarget()) continue;
      if (!tested) {
        inside = Contains(node, p);
        tested = true;
      }
      if (inside) {
        out.push_back({&node, g});
        // One eligible graphic is enough; more would list the same node twice.
        break;
      }
    }
  }
  // Children are drawn after their parent, so they are above it.
  for (std::size_t i = 0; i < node.childCount(); ++i) Walk(*node.child(i), p, blocks, out);
}

std::vector<Raycaster::Hit> Raycaster::RaycastAll(Vector2 p) {
  std::vector<Hit> hits;
  const auto& roots = Scene::Current().roots();
  for (std::size_t i = 0; i < roots.size(); ++i) Walk(*roots[i], p, true, hits);
  std::reverse(hits.begin(), hits.end());
  return hits;
}

std::vector<Raycaster::Hit> Raycaster::RaycastAll(Node& root, Vector2 p) {
  std::vector<Hit> hits;
  bool blocks = true;
  // Groups above the root still count.
  if (root.parent()) blocks = CanvasGroup::EffectiveBlocksRaycasts(*root.parent());
  // Walk checks activeSelf from the root downwards, so inactive ancestors have to be ruled out
  // here.
  if (root.activeInHierarchy()) Walk(root, p, blocks, hits);
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Node* Raycaster::Raycast(Vector2 p) {
  auto hits = RaycastAll(p);
  return hits.empty() ? nullptr : hits.front().node;
}

}  // namespace Engine
