#pragma once
// One entry of the view stack.
#include "frame/event_list.h"
#include "ui/framework/i_interactable_element.h"
#include "ui/framework/i_visible_element.h"
#include "ui/framework/view/i_view_element_settings.h"
#include "ui/framework/view/view_element_state.h"

namespace GameFramework::UI::View {

class IViewElement {
 public:
  virtual ~IViewElement() = default;

  virtual GameFramework::UI::View::ViewElementState ViewElementState() const = 0;
  // Tells the change; writing the state it has does nothing.
  virtual void SetViewElementState(GameFramework::UI::View::ViewElementState value) = 0;
  // Null once the view's object is gone (and for a view without them).
  virtual IViewElementSettings* Settings() const = 0;
  virtual IVisibleElement* VisibleElement() const = 0;
  virtual IInteractableElement* InteractableElement() const = 0;
  virtual Event<IViewElement&, GameFramework::UI::View::ViewElementState>& OnViewElementStateChanged() = 0;
};

}  // namespace GameFramework::UI::View
