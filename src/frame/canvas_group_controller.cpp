#include "frame/canvas_group_controller.h"

#include "engine/node.h"

namespace GameFramework {

void CanvasGroupController::Awake() {
  canvasGroup = node().GetComponent<Engine::CanvasGroup>();
  // A controller without a group would silently ignore every switch.
  if (!canvasGroup) canvasGroup = &node().AddComponent<Engine::CanvasGroup>();
}

}  // namespace GameFramework
