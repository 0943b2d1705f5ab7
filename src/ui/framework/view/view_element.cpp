/*
 * Holds a stack entry's parts and its Active or Background state. The two constructors differ only
 * in whether the settings are watched or owned.
 */
#include "ui/framework/view/view_element.h"

namespace GameFramework::UI::View {

ViewElement::ViewElement(IViewElementSettings* settings, std::shared_ptr<IVisibleElement> visibleElement,
                         std::shared_ptr<IInteractableElement> interactableElement)
    : settings(settings), visibleElement(std::move(visibleElement)),
      interactableElement(std::move(interactableElement)) {}

ViewElement::ViewElement(std::shared_ptr<IViewElementSettings> settings,
                         std::shared_ptr<IVisibleElement> visibleElement,
                         std::shared_ptr<IInteractableElement> interactableElement)
    : settings(std::move(settings)), visibleElement(std::move(visibleElement)),
      interactableElement(std::move(interactableElement)) {}

void ViewElement::SetViewElementState(GameFramework::UI::View::ViewElementState value) {
  // Repeated writes stay silent, so listeners hear real changes only; the new state is stored
  // before they are told and can be read back inside a handler.
  if (viewElementState == value) return;
  viewElementState = value;
  onViewElementStateChanged.Invoke(*this, value);
}

}  // namespace GameFramework::UI::View
