/*
 * Binds the interface's classes to string names, together with the fields that can be set by name.
 * RegisterUIComponents calls five local helpers, one for each group of classes, and each helper
 * fills the component registry, the controller registry or both. Each name is a plain string
 * beside a member pointer, so renaming a member in C++ leaves its registered name unchanged. Enum
 * fields also carry a list of names and values, written in place or built by NamesOf from a shared
 * table.
 */
#include "ui/ui_components.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/component_registry.h"
#include "engine/controller_registry.h"
#include "frame/canvas_group_controller.h"
#include "frame/shared_types.h"
#include "ui/alpha_scale_visible_controller.h"
#include "ui/alpha_visible_controller.h"
#include "ui/animation_layer_controller.h"
#include "ui/button_animation_controller.h"
#include "ui/button_color_controller.h"
#include "ui/button_controller.h"
#include "ui/button_light_animation.h"
#include "ui/button_sound_controller.h"
#include "ui/canvas_group_element.h"
#include "ui/float_ui_layer_controller.h"
#include "ui/framework/ui_element_controller.h"
#include "ui/logo_animation.h"
#include "ui/logo_animation_new.h"
#include "ui/progress_bar.h"
#include "ui/rect_transform_aspect_ratio_filler.h"
#include "ui/rotate_light.h"
#include "ui/shiny_animation.h"
#include "ui/toast.h"
#include "ui/view/game_layer_controller.h"
#include "ui/view/popup_view_controller.h"
#include "ui/view/view_element_controller.h"
#include "ui/view/view_element_settings.h"

namespace Lorvane::UI {

namespace {

// Turns a name table into the engine's list of name and value pairs. The index becomes the enum
// value, so the table must list its names in the enum's order, from 0 and without gaps; a name
// inserted in the middle of the table alone would shift every later name to a wrong value. N is
// deduced from the table, so the loop follows its size.
template <class E, std::size_t N>
Engine::detail::EnumNames<E> NamesOf(const GameFramework::EnumNames<E, N>& table) {
  Engine::detail::EnumNames<E> out;
  for (std::size_t i = 0; i < N; ++i) out.emplace_back(std::string(table.names[i]), static_cast<E>(i));
  return out;
}

// UIElementController is the one class of this group that goes into both registries; the others
// are registered as components only.
void RegisterElements() {
  using GameFramework::UI::UIElementController;
  Engine::ComponentRegistry::Register<GameFramework::CanvasGroupController>("CanvasGroupController");
  Engine::ComponentRegistry::Register<CanvasGroupElement>("CanvasGroupElement");
  // An element controller is both a component (the floating buttons carry
  // one each) and the controller of a background.
  auto element = Engine::ComponentRegistry::Register<UIElementController>("UIElementController");
  // Each registration is a separate object and needs its own BindFields call; without it, that one
  // would lack the element's fields.
  UIElementController::BindFields(element);
  auto elementController = Engine::ControllerRegistry::Register<UIElementController>("UIElementController");
  UIElementController::BindFields(elementController);
  Engine::ComponentRegistry::Register<AlphaVisibleController>("AlphaVisibleController")
      .Field("alphaObject", &AlphaVisibleController::alphaObject, Engine::Need::Optional);
  Engine::ComponentRegistry::Register<AlphaScaleVisibleController>("AlphaScaleVisibleController")
      .Field("targetObject", &AlphaScaleVisibleController::targetObject, Engine::Need::Optional)
      .Field("isOutBack", &AlphaScaleVisibleController::isOutBack)
      .Field("overrideDuration", &AlphaScaleVisibleController::overrideDuration)
      .Field("customDuration", &AlphaScaleVisibleController::customDuration);
}

void RegisterButtons() {
  // Bound as a property through its setter, not as a plain field, so a value given by name goes
  // through SetInteractable.
  Engine::ComponentRegistry::Register<ButtonController>("ButtonController")
      .Property("interactable", &ButtonController::SetInteractable);
  Engine::ComponentRegistry::Register<ButtonAnimationController>("ButtonAnimationController")
      .Field("target", &ButtonAnimationController::target, Engine::Need::Optional);
  Engine::ComponentRegistry::Register<ButtonColorController>("ButtonColorController")
      .Field("images", &ButtonColorController::images)
      .Field("normalColor", &ButtonColorController::normalColor)
      .Field("highlightedColor", &ButtonColorController::highlightedColor)
      .Field("pressedColor", &ButtonColorController::pressedColor)
      .Field("disabledColor", &ButtonColorController::disabledColor);
  // Has no fields to bind here, so registering the name is enough.
  Engine::ComponentRegistry::Register<ButtonSoundController>("ButtonSoundController");
  Engine::ComponentRegistry::Register<ProgressBar>("ProgressBar").Field("mask", &ProgressBar::mask);
  // These names are the accepted spellings of the fill mode. A mode added to the enum needs a pair
  // here as well, or it has no name to be chosen by. With None, Fill returns before it touches the
  // scale.
  Engine::ComponentRegistry::Register<RectTransformAspectRatioFiller>("RectTransformAspectRatioFiller")
      .EnumField("fillMode", &RectTransformAspectRatioFiller::fillMode,
                 {{"None", RectTransformAspectRatioFiller::FillMode::None},
                  {"FitInParent", RectTransformAspectRatioFiller::FillMode::FitInParent},
                  {"EnvelopeParent", RectTransformAspectRatioFiller::FillMode::EnvelopeParent}});
}

// Every class of this group binds playOnAwake. RotateLight, LogoAnimation, ShinyAnimation and
// LogoAnimationNew read it in Start, so for them a value set later no longer decides whether they
// begin by themselves.
void RegisterDecorations() {
  Engine::ComponentRegistry::Register<RotateLight>("RotateLight")
      .Field("duration", &RotateLight::duration)
      .Field("back", &RotateLight::back)
      .Field("playOnAwake", &RotateLight::playOnAwake);
  Engine::ComponentRegistry::Register<ButtonLightAnimation>("ButtonLightAnimation")
      .Field("playOnAwake", &ButtonLightAnimation::playOnAwake);
  // The nodes are optional because Loop returns at once for a null target: a logo without a hand
  // or stars still moves its other parts.
  Engine::ComponentRegistry::Register<LogoAnimation>("LogoAnimation")
      .Field("leftLight", &LogoAnimation::leftLight, Engine::Need::Optional)
      .Field("rightLight", &LogoAnimation::rightLight, Engine::Need::Optional)
      .Field("hand", &LogoAnimation::hand, Engine::Need::Optional)
      .Field("flash", &LogoAnimation::flash, Engine::Need::Optional)
      .Field("stars", &LogoAnimation::stars, Engine::Need::Optional)
      .Field("playOnAwake", &LogoAnimation::playOnAwake);
  // The glint is optional because First falls back to the component's own node, the second glint
  // because its uses check the handle. Without a second glint, CycleDuration counts a single sweep
  // and the pause.
  Engine::ComponentRegistry::Register<ShinyAnimation>("ShinyAnimation")
      .Field("glint", &ShinyAnimation::glint, Engine::Need::Optional)
      .Field("secondGlint", &ShinyAnimation::secondGlint, Engine::Need::Optional)
      .Field("startPosition", &ShinyAnimation::startPosition)
      .Field("endPosition", &ShinyAnimation::endPosition)
      .Field("delay", &ShinyAnimation::delay)
      .Field("duration", &ShinyAnimation::duration)
      .Field("interval", &ShinyAnimation::interval)
      .Field("playOnAwake", &ShinyAnimation::playOnAwake);
  // The glint is optional since Play and Stop check its handle. LogoAnimationNew starts it from
  // its own Play, so the glint's playOnAwake can stay false when it belongs to a logo.
  Engine::ComponentRegistry::Register<LogoAnimationNew>("LogoAnimationNew")
      .Field("light", &LogoAnimationNew::light)
      .Field("shinyAnimation", &LogoAnimationNew::shinyAnimation, Engine::Need::Optional)
      .Field("playOnAwake", &LogoAnimationNew::playOnAwake);
}

void RegisterViews() {
  using View::ViewElementSettings;
  // The view type and background type take their names from shared tables through NamesOf, while
  // the element type and layer are spelled out here. So a new view type needs its name in
  // kViewTypeNames at the index equal to its value, and a new layer needs a pair in this list.
  Engine::ComponentRegistry::Register<ViewElementSettings>("ViewElementSettings")
      .EnumField("viewElementType", &ViewElementSettings::viewElementType,
                 {{"Cover", GameFramework::UI::View::ViewElementType::Cover},
                  {"Float", GameFramework::UI::View::ViewElementType::Float}})
      .EnumField("viewType", &ViewElementSettings::viewType, NamesOf(View::kViewTypeNames))
      .EnumField("viewLayer", &ViewElementSettings::viewLayer,
                 {{"GameViewLayer", View::ViewLayer::GameViewLayer},
                  {"PopupLayer", View::ViewLayer::PopupLayer},
                  {"GuideLayer", View::ViewLayer::GuideLayer}})
      .Field("enableEscapeKeyDown", &ViewElementSettings::enableEscapeKeyDown)
      .Field("changeBackground", &ViewElementSettings::changeBackground)
      .EnumField("backgroundType", &ViewElementSettings::backgroundType, NamesOf(kBackgroundTypeNames))
      .Field("changeFloatButton", &ViewElementSettings::changeFloatButton)
      .Field("showShopButton", &ViewElementSettings::showShopButton)
      .Field("showBackButton", &ViewElementSettings::showBackButton)
      .Field("changeFloatButtonRaycast", &ViewElementSettings::changeFloatButtonRaycast)
      .Field("shopButtonRaycast", &ViewElementSettings::shopButtonRaycast)
      .Field("moveShopButton", &ViewElementSettings::moveShopButton)
      .Field("shopButtonOffset", &ViewElementSettings::shopButtonOffset);
  // The view controllers register through a static Register of their own class, which takes the
  // concrete type as template argument, so their fields are not listed here as they are for the
  // neighbouring types.
  View::ViewElementController::Register<View::ViewElementController>("ViewElementController");
  View::PopupViewController::Register<View::PopupViewController>("PopupViewController");
  // Only the test layer is marked optional; the other six layers are bound without that mark.
  Engine::ControllerRegistry::Register<View::GameLayerController>("GameLayerController")
      .Field("backgroundLayer", &View::GameLayerController::backgroundLayer)
      .Field("viewLayer", &View::GameLayerController::viewLayer)
      .Field("popupLayer", &View::GameLayerController::popupLayer)
      .Field("guideLayer", &View::GameLayerController::guideLayer)
      .Field("animationLayer", &View::GameLayerController::animationLayer)
      .Field("toastLayer", &View::GameLayerController::toastLayer)
      .Field("testLayer", &View::GameLayerController::testLayer, Engine::Need::Optional);
}

void RegisterSharedParts() {
  // No field of this controller is marked optional, unlike the nodes of the decorations.
  Engine::ControllerRegistry::Register<FloatUILayerController>("FloatUILayerController")
      .Field("shopButton", &FloatUILayerController::shopButton)
      .Field("backButton", &FloatUILayerController::backButton)
      .Field("shopElementController", &FloatUILayerController::shopElementController)
      .Field("backElementController", &FloatUILayerController::backElementController)
      .Field("shop", &FloatUILayerController::shop)
      .Field("back", &FloatUILayerController::back)
      .Field("gemTransform", &FloatUILayerController::gemTransform)
      .Field("gemText", &FloatUILayerController::gemText)
      .Field("layerCanvasGroup", &FloatUILayerController::layerCanvasGroup)
      .Field("shopCanvasGroup", &FloatUILayerController::shopCanvasGroup);
  // The text is the one field bound by name: offsets and times are constants of the class, and the
  // canvas group is found or added on the node by Group.
  Engine::ControllerRegistry::Register<Toast>("Toast").Field("text", &Toast::text);
  Engine::ControllerRegistry::Register<AnimationLayerController>("AnimationLayerController")
      .Field("layer1", &AnimationLayerController::layer1)
      .Field("layer2", &AnimationLayerController::layer2);
}

}  // namespace

// No helper uses a result of another, so no data passes between these calls. The helpers are local
// to this file, so a new group takes effect only once it is called from here.
void RegisterUIComponents() {
  RegisterElements();
  RegisterButtons();
  RegisterDecorations();
  RegisterViews();
  RegisterSharedParts();
}

}  // namespace Lorvane::UI
