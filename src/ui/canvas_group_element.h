#pragma once
// The opacity and interactivity of a subtree, through the CanvasGroup on its
// node (added when missing): what the standard show / hide animations fade
// and what element controllers switch.
#include "engine/canvas_group.h"
#include "engine/component.h"
#include "ui/framework/i_alpha.h"
#include "ui/framework/i_interactable.h"

namespace Lorvane::UI {

class CanvasGroupElement : public Engine::Component,
                           public GameFramework::UI::IAlpha,
                           public GameFramework::UI::IInteractable {
 public:
  float Alpha() const override { return Group().alpha(); }
  void SetAlpha(float value) override { Group().SetAlpha(value); }
  bool Interactable() const override { return Group().interactable(); }
  void SetInteractable(bool value) override { Group().SetInteractable(value); }

  void Awake() override { Group(); }

 private:
  Engine::CanvasGroup& Group() const;
  mutable Engine::Handle<Engine::CanvasGroup> group;
};

}  // namespace Lorvane::UI
