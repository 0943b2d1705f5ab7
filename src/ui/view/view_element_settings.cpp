/*
 * Keeps the way back from a view's settings to its controller, which ViewElementSystem follows to
 * record the controller of the view on top.
 */
#include "ui/view/view_element_settings.h"

#include "ui/view/view_element_controller.h"

namespace Lorvane::UI::View {

View::ViewElementController* ViewElementSettings::ViewElementController() const { return viewElementController.Get(); }

void ViewElementSettings::SetViewElementController(View::ViewElementController* controller) {
  viewElementController = controller;
}

}  // namespace Lorvane::UI::View
