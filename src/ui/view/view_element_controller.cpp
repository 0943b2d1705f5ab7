/*
 * Connects a screen controller to its settings component and to a view system, and gives it the
 * default reaction to the back key.
 */
#include "ui/view/view_element_controller.h"

#include "engine/node.h"
#include "frame/system_manager.h"
#include "ui/ui_system_manager.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::UI::View {

View::ViewElementSettings* ViewElementController::Settings() {
  // Searched for on first use and then kept; a search that finds nothing is repeated on the next
  // call.
  if (!viewElementSettings) viewElementSettings = node().GetComponent<View::ViewElementSettings>();
  return viewElementSettings.Get();
}

void ViewElementController::OnInitialize() {
  if (View::ViewElementSettings* s = Settings()) s->SetViewElementController(this);
  GameFramework::UI::View::ViewElementController::OnInitialize();
  // A system assigned by the creator is kept; the registry is asked only when there is none.
  if (!viewElementSystem)
    if (SystemManager* registry = SystemManager::Current(); registry && registry->uiSystemManager)
      viewElementSystem = &registry->uiSystemManager->View();
}

void ViewElementController::OnEscapeKeyDown() {
  if (viewElementSystem) viewElementSystem->TryQuitView(false);
}

}  // namespace Lorvane::UI::View
