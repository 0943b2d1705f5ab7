/*
 * Finds or adds the canvas group on first use and caches it in a handle, repeating the search if
 * that becomes empty.
 */
#include "ui/canvas_group_element.h"

#include "engine/node.h"

namespace Lorvane::UI {

Engine::CanvasGroup& CanvasGroupElement::Group() const {
  if (Engine::CanvasGroup* g = group.Get()) return *g;
  Engine::CanvasGroup* g = node().GetComponent<Engine::CanvasGroup>();
  if (!g) g = &node().AddComponent<Engine::CanvasGroup>();
  group = g;
  return *g;
}

}  // namespace Lorvane::UI
