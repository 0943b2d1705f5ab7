/*
 * Builds the stack entry for a view and turns the entry's state changes into the background and
 * active hooks.
 */
#include "ui/framework/view/view_element_controller.h"

namespace GameFramework::UI::View {

void ViewElementController::OnInitialize() {
  // Must run first: it creates the visible and interactable elements that the entry copies below.
  UIElementController::OnInitialize();
  viewElement = std::make_shared<GameFramework::UI::View::ViewElement>(ViewElementSettings(), SharedVisibleElement(),
                                                                      SharedInteractableElement());
  stateConnection = viewElement->OnViewElementStateChanged().Connect(
      [this](IViewElement&, GameFramework::UI::View::ViewElementState state) {
        if (state == GameFramework::UI::View::ViewElementState::Background)
          OnViewElementBackground();
        else
          OnViewElementActive();
      });
}

}  // namespace GameFramework::UI::View
