/*
 * Joins what the view stack needs to handle a view without knowing its controller. The stack
 * writes the state and drives the visible element, while listeners of the state event learn when
 * the view is covered or uncovered.
 */
#pragma once
// A view on the stack: its settings and its visible and interactable
// elements. It starts Active.
#include <memory>

#include "ui/framework/interface_ref.h"
#include "ui/framework/view/i_view_element.h"

namespace GameFramework::UI::View {

class ViewElement : public IViewElement {
 public:
  // Settings that belong to a scene component are watched, not owned.
  ViewElement(IViewElementSettings* settings, std::shared_ptr<IVisibleElement> visibleElement,
              std::shared_ptr<IInteractableElement> interactableElement);
  // Owns the settings, for those with no scene component behind them, such as the empty view's.
  ViewElement(std::shared_ptr<IViewElementSettings> settings, std::shared_ptr<IVisibleElement> visibleElement,
              std::shared_ptr<IInteractableElement> interactableElement);

  GameFramework::UI::View::ViewElementState ViewElementState() const override { return viewElementState; }
  void SetViewElementState(GameFramework::UI::View::ViewElementState value) override;
  IViewElementSettings* Settings() const override { return settings.Get(); }
  IVisibleElement* VisibleElement() const override { return visibleElement.get(); }
  IInteractableElement* InteractableElement() const override { return interactableElement.get(); }
  Event<IViewElement&, GameFramework::UI::View::ViewElementState>& OnViewElementStateChanged() override {
    return onViewElementStateChanged;
  }

 private:
  InterfaceRef<IViewElementSettings> settings;
  // Shared with the controller that built them, so the stack can still ask for their state after
  // the view's node is destroyed.
  std::shared_ptr<IVisibleElement> visibleElement;
  std::shared_ptr<IInteractableElement> interactableElement;
  // A new entry is pushed on top, so its first event is normally Background, when another view
  // covers it.
  GameFramework::UI::View::ViewElementState viewElementState = GameFramework::UI::View::ViewElementState::Active;
  Event<IViewElement&, GameFramework::UI::View::ViewElementState> onViewElementStateChanged;
};

}  // namespace GameFramework::UI::View
