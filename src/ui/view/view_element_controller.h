#pragma once
// Base of every screen controller. A screen is a template whose root names
// its controller (derived from this class) and carries its
// ViewElementSettings; the view system creates it from the template, places
// it in its layer and initialises it once.
//
// A screen registers itself (once, at start-up) with
//   ViewElementController::Register<HomeViewController>("HomeViewController")
//       .Field("playButton", &HomeViewController::playButton);
// which adds the fields every view has (visibleObject, interactableObject,
// viewElementSettings).
#include <string>

#include "engine/controller_registry.h"
#include "engine/property_table.h"
#include "ui/framework/view/view_element_controller.h"
#include "ui/view/view_element_settings.h"

namespace Lorvane::UI::View {

class ViewElementSystem;

class ViewElementController : public GameFramework::UI::View::ViewElementController {
 public:
  // Bound from the template; the settings on the controller's own node when unset.
  Engine::Handle<View::ViewElementSettings> viewElementSettings;
  // The view system that created the view (or the one of UISystemManager).
  View::ViewElementSystem* viewElementSystem = nullptr;

  GameFramework::UI::View::IViewElementSettings* ViewElementSettings() override { return Settings(); }
  // The template's settings; null when the template has none.
  View::ViewElementSettings* Settings();

  // The back key reached this view.
  void EscapeKeyDown() { OnEscapeKeyDown(); }

  // Adds the fields every view has to a registration of T.
  template <class T>
  static void BindFields(Engine::PropertyBuilder<T>& builder) {
    GameFramework::UI::UIElementController::BindFields(builder);
    builder.Field("viewElementSettings", &ViewElementController::viewElementSettings, Engine::Need::Optional);
  }
  // Registers T as a template controller with the fields every view has.
  template <class T>
  static Engine::PropertyBuilder<T> Register(std::string name) {
    auto builder = Engine::ControllerRegistry::Register<T>(std::move(name));
    BindFields(builder);
    return builder;
  }

 protected:
  // Links the settings to this controller, builds the view's elements and
  // finds the view system.
  void OnInitialize() override;
  // Default: quit the top view (animated).
  virtual void OnEscapeKeyDown();
};

}  // namespace Lorvane::UI::View
