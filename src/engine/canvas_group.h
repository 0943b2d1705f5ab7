#pragma once
// Fades and gates input for a whole subtree. Nested groups multiply their
// alpha; any group that is not interactable or does not block raycasts turns
// that off for everything below it.
#include "engine/component.h"
#include "engine/node.h"

namespace Engine {

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = Clamp01(a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  // A group that ignores its parents' groups.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // Effective values for `node`, combining every enabled group on it and its ancestors.
  static float EffectiveAlpha(const Node& node);
  static bool EffectiveInteractable(const Node& node);
  static bool EffectiveBlocksRaycasts(const Node& node);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace Engine
