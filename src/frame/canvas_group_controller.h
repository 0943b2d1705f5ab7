/*
 * Caches one group pointer in Awake, and the accessors test it before forwarding to the group.
 */
#pragma once
// Switches a view's input and opacity through the group on its node.
#include "engine/canvas_group.h"
#include "frame/game_framework_behaviour.h"

namespace GameFramework {

class CanvasGroupController : public GameFrameworkBehaviour {
 public:
  void Awake() override;
  Engine::CanvasGroup* CanvasGroup() const { return canvasGroup; }
  // Before Awake there is no group: the view then reads as fully opaque, but as neither
  // interactable nor blocking raycasts.
  float Alpha() const { return canvasGroup ? canvasGroup->alpha() : 1.0f; }
  // A value set before Awake is dropped, not kept for later.
  void SetAlpha(float a) { if (canvasGroup) canvasGroup->SetAlpha(a); }
  bool Interactable() const { return canvasGroup && canvasGroup->interactable(); }
  void SetInteractable(bool v) { if (canvasGroup) canvasGroup->SetInteractable(v); }
  bool Raycast() const { return canvasGroup && canvasGroup->blocksRaycasts(); }
  void SetRaycast(bool v) { if (canvasGroup) canvasGroup->SetBlocksRaycasts(v); }

 private:
  Engine::CanvasGroup* canvasGroup = nullptr;
};

}  // namespace GameFramework
