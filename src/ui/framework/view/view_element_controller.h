#pragma once
// Base of the controllers of views: a UI element whose visible and
// interactable elements join its settings in the ViewElement that goes on
// the view stack. A view always has a visible element; without a visible
// object its changes are instant.
#include <memory>

#include "ui/framework/ui_element_controller.h"
#include "ui/framework/view/view_element.h"

namespace GameFramework::UI::View {

class ViewElementController : public UIElementController {
 public:
  // The entry for the view stack; null before initialisation.
  const std::shared_ptr<GameFramework::UI::View::ViewElement>& ViewElement() const { return viewElement; }

  // The view's settings; the application's controllers supply them.
  virtual IViewElementSettings* ViewElementSettings() { return nullptr; }

 protected:
  void OnInitialize() override;
  bool NeedsVisibleElement() const override { return true; }
  // Another view was entered above this one.
  virtual void OnViewElementBackground() {}
  // This view is on top again (or for the first time after a change).
  virtual void OnViewElementActive() {}

 private:
  std::shared_ptr<GameFramework::UI::View::ViewElement> viewElement;
  Connection stateConnection;
};

}  // namespace GameFramework::UI::View
