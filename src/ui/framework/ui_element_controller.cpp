/*
 * Builds an element's visible and interactable parts from its bound nodes and then follows the
 * visible state. Each state change arrives in one handler, which switches touches and blocking and
 * calls the matching hook for subclasses. The interactable part starts switched off and not
 * blocking, so it takes no touches until a show completes.
 */
#include "ui/framework/ui_element_controller.h"

#include "frame/canvas_group_controller.h"
#include "frame/log_manager.h"
#include "ui/framework/i_visible.h"

namespace GameFramework::UI {

void UIElementController::OnInitialize() {
  GameFrameworkBehaviour::OnInitialize();
  if (Engine::Node* v = visibleObject.Get()) {
    IVisible* visible = v->GetComponent<IVisible>();
    if (!visible) {
      LogManager::LogError("Visible object without a show/hide animation: " + v->Path());
    } else {
      InitializeObject(visible);
      AttachVisibleElement(std::make_shared<GameFramework::UI::VisibleElement>(visible->ShowAnimation(),
                                                                              visible->HideAnimation()));
    }
  }
  // Also covers a visible object that lacks its animations, so an element that needs a visible
  // part still gets one after the error.
  if (!visibleElement && NeedsVisibleElement())
    AttachVisibleElement(std::make_shared<GameFramework::UI::VisibleElement>(nullptr, nullptr));
  if (Engine::Node* i = interactableObject.Get()) {
    IInteractable* interactable = i->GetComponent<IInteractable>();
    if (!interactable) {
      LogManager::LogError("Interactable object without an interactable switch: " + i->Path());
    } else {
      InitializeObject(interactable);
      auto element = std::make_shared<GameFramework::UI::InteractableElement>(interactable);
      // Connected before the switch is turned off below, so a switch that starts on calls
      // OnInteractableDisable during initialization.
      interactableConnection = element->OnInteractableChanged().Connect([this](IInteractableElement&, bool on) {
        if (on)
          OnInteractableEnable();
        else
          OnInteractableDisable();
      });
      interactableElement = std::move(element);
      interactableElement->SetInteractable(false);
      if (auto* group = i->GetComponent<CanvasGroupController>()) {
        touchBlocker = group;
        SetRaycast(false);
      }
    }
  }
}

void UIElementController::AttachVisibleElement(std::shared_ptr<GameFramework::UI::VisibleElement> element) {
  visibleConnection = element->OnVisibleStateChanged().Connect(
      [this](IVisibleElement&, VisibleElementState s) { VisibleStateChanged(s); });
  visibleElement = std::move(element);
}

void UIElementController::SetRaycast(bool blocks) {
  if (CanvasGroupController* group = touchBlocker.Get()) group->SetRaycast(blocks);
}

void UIElementController::VisibleStateChanged(VisibleElementState state) {
  switch (state) {
    case VisibleElementState::Showing:
      // Blocking starts before the hook, while the switch stays off until Shown: touches in
      // between are caught but not acted on.
      SetRaycast(true);
      OnVisibleShowing();
      break;
    case VisibleElementState::Shown:
      if (interactableElement) interactableElement->SetInteractable(true);
      OnVisibleShown();
      break;
    case VisibleElementState::Hiding:
      if (interactableElement) interactableElement->SetInteractable(false);
      OnVisibleHiding();
      break;
    case VisibleElementState::Hid:
      SetRaycast(false);
      OnVisibleHid();
      break;
    case VisibleElementState::Destroy:
      OnVisibleElementDestroy();
      // Comes last, as the hook above still needs the node.
      Engine::Node::Destroy(node());
      break;
  }
}

}  // namespace GameFramework::UI
