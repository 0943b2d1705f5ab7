#pragma once
// The settings of one view template, set in the template: cover or float,
// which view it is, the layer it goes to, and what it does to the shared
// parts of the screen (background, floating shop and back buttons) when it
// comes on top.
#include "engine/component.h"
#include "engine/math_types.h"
#include "frame/shared_types.h"
#include "storage/types/background_type.h"
#include "ui/framework/view/i_view_element_settings.h"

namespace Lorvane::UI::View {

class ViewElementController;

class ViewElementSettings : public Engine::Component, public GameFramework::UI::View::IViewElementSettings {
 public:
  bool IsEmpty() const override { return false; }
  GameFramework::UI::View::ViewElementType ViewElementType() const override { return viewElementType; }

  GameFramework::UI::View::ViewElementType viewElementType = GameFramework::UI::View::ViewElementType::Cover;
  ViewType viewType = ViewType::Loading;
  ViewLayer viewLayer = ViewLayer::GameViewLayer;
  // Whether the back key acts on this view; screens may change it.
  bool enableEscapeKeyDown = true;
  bool changeBackground = false;
  BackgroundType backgroundType = BackgroundType::Loading;
  bool changeFloatButton = false;
  bool showShopButton = false;
  // Screens may change it while the view is shown.
  bool showBackButton = false;
  bool changeFloatButtonRaycast = false;
  bool shopButtonRaycast = true;
  bool moveShopButton = false;
  Engine::Vector2 shopButtonOffset;

  // The controller of the view, set when it initialises.
  View::ViewElementController* ViewElementController() const;
  void SetViewElementController(View::ViewElementController* controller);

 private:
  Engine::Handle<View::ViewElementController> viewElementController;
};

}  // namespace Lorvane::UI::View
