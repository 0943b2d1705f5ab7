#pragma once
// Base of every element with a visibility, views included. It ties
// interactivity and touch blocking to the visible state: an element blocks
// touches from the start of its show until the end of its hide, and takes
// them only between the end of its show and the start of its hide.
#include <memory>

#include "engine/node.h"
#include "engine/property_table.h"
#include "frame/game_framework_behaviour.h"
#include "ui/framework/interactable_element.h"
#include "ui/framework/visible_element.h"

namespace GameFramework {
class CanvasGroupController;
}

namespace GameFramework::UI {

class UIElementController : public GameFrameworkBehaviour {
 public:
  // Bound from the template; both optional. The visible object carries an
  // IVisible, the interactable object an IInteractable and, optionally, a
  // CanvasGroupController used to block touches.
  Engine::Handle<Engine::Node> visibleObject;
  Engine::Handle<Engine::Node> interactableObject;

  // Built at initialisation; null before, or when the object is not set.
  IVisibleElement* VisibleElement() const { return visibleElement.get(); }
  IInteractableElement* InteractableElement() const { return interactableElement.get(); }
  const std::shared_ptr<IVisibleElement>& SharedVisibleElement() const { return visibleElement; }
  const std::shared_ptr<IInteractableElement>& SharedInteractableElement() const { return interactableElement; }

  // Adds the fields above to a registration of T (T derives from this class).
  template <class T>
  static void BindFields(Engine::PropertyBuilder<T>& builder) {
    builder.Field("visibleObject", &UIElementController::visibleObject, Engine::Need::Optional)
        .Field("interactableObject", &UIElementController::interactableObject, Engine::Need::Optional);
  }

 protected:
  // Builds the visible and interactable elements (once).
  void OnInitialize() override;
  virtual void OnVisibleShowing() {}
  virtual void OnVisibleShown() {}
  virtual void OnVisibleHiding() {}
  virtual void OnVisibleHid() {}
  // Just before the element's node is destroyed.
  virtual void OnVisibleElementDestroy() {}
  virtual void OnInteractableEnable() {}
  virtual void OnInteractableDisable() {}
  // Whether an element without a visible object still gets a visible
  // element, one whose changes are instant (views do: the stack shows,
  // hides and destroys them all alike).
  virtual bool NeedsVisibleElement() const { return false; }

 private:
  void AttachVisibleElement(std::shared_ptr<GameFramework::UI::VisibleElement> element);
  void VisibleStateChanged(VisibleElementState state);
  void SetRaycast(bool blocks);

  std::shared_ptr<IVisibleElement> visibleElement;
  std::shared_ptr<IInteractableElement> interactableElement;
  Engine::Handle<CanvasGroupController> touchBlocker;
  Connection visibleConnection, interactableConnection;
};

}  // namespace GameFramework::UI
