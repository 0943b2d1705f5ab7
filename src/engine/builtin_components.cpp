/*
 * Binds the names a template may use to setters on the engine's components, with one chained
 * registration per component type. Plain values go through Property, named choices through Enum
 * with a name table, and values that need their own checks or accept several JSON shapes through
 * Custom. A Custom callback returns an error text, or an empty string once it has called the
 * setter. RegisterBuiltinComponents runs the groups in turn, then the demo controller's own
 * registration, and finally adds the size providers that let layouts measure texts and images.
 */
#include "engine/builtin_components.h"

#include "engine/canvas_group.h"
#include "engine/component_registry.h"
#include "engine/content_size_fitter.h"
#include "engine/demo_controller.h"
#include "engine/grid_layout_group.h"
#include "engine/horizontal_layout_group.h"
#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/font_library.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_utility.h"
#include "engine/mask.h"
#include "engine/outline.h"
#include "engine/page_scroller.h"
#include "engine/particle_system.h"
#include "engine/recycling_list.h"
#include "engine/scroll_rect.h"
#include "engine/shadow.h"
#include "engine/text.h"
#include "engine/ui_flip.h"
#include "engine/ui_shine.h"
#include "engine/vertical_layout_group.h"

namespace Engine {
namespace {

// Shared by the linear groups and the grid, so all of them accept the same nine names. Text lists
// the same names again in its own table because its setter takes TextAnchor, a different type.
const detail::EnumNames<ChildAlignment> kAlignments = {
    {"UpperLeft", ChildAlignment::UpperLeft},     {"UpperCenter", ChildAlignment::UpperCenter},
    {"UpperRight", ChildAlignment::UpperRight},   {"MiddleLeft", ChildAlignment::MiddleLeft},
    {"MiddleCenter", ChildAlignment::MiddleCenter}, {"MiddleRight", ChildAlignment::MiddleRight},
    {"LowerLeft", ChildAlignment::LowerLeft},     {"LowerCenter", ChildAlignment::LowerCenter},
    {"LowerRight", ChildAlignment::LowerRight}};

// The setters are named through the base classes, so G has to derive from LayoutGroup and
// LinearLayoutGroup. A property added here appears on the horizontal and the vertical group at
// once; one that belongs to a single group needs its own registration.
template <class G>
void RegisterLinear(const char* name) {
  ComponentRegistry::Register<G>(name)
      .Property("padding", &LayoutGroup::SetPadding)
      .Enum("childAlignment", &LayoutGroup::SetChildAlignment, kAlignments)
      .Property("spacing", &LinearLayoutGroup::SetSpacing)
      .Property("childControlWidth", &LinearLayoutGroup::SetChildControlWidth)
      .Property("childControlHeight", &LinearLayoutGroup::SetChildControlHeight)
      .Property("childForceExpandWidth", &LinearLayoutGroup::SetChildForceExpandWidth)
      .Property("childForceExpandHeight", &LinearLayoutGroup::SetChildForceExpandHeight)
      .Property("reverseArrangement", &LinearLayoutGroup::SetReverseArrangement);
}

// Covers the components that arrange or size nodes: the three layout groups, the per-node size
// settings and the fitter.
void RegisterLayout() {
  RegisterLinear<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  RegisterLinear<VerticalLayoutGroup>("VerticalLayoutGroup");
  // The grid does not go through RegisterLinear: its spacing is set by its own class, and it has
  // no child control, force-expand or reverse keys. Only padding and childAlignment come from the
  // shared LayoutGroup base.
  ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup")
      .Property("padding", &LayoutGroup::SetPadding)
      .Enum("childAlignment", &LayoutGroup::SetChildAlignment, kAlignments)
      .Property("cellSize", &GridLayoutGroup::SetCellSize)
      .Property("spacing", &GridLayoutGroup::SetSpacing)
      .Enum("startCorner", &GridLayoutGroup::SetStartCorner,
            {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
             {"UpperRight", GridLayoutGroup::Corner::UpperRight},
             {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
             {"LowerRight", GridLayoutGroup::Corner::LowerRight}})
      .Enum("startAxis", &GridLayoutGroup::SetStartAxis,
            {{"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}})
      .Enum("constraint", &GridLayoutGroup::SetConstraint,
            {{"Flexible", GridLayoutGroup::Constraint::Flexible},
             {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
             {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}})
      .Property("constraintCount", &GridLayoutGroup::SetConstraintCount);
  // Width and height are separate keys for each of the minimum, preferred and flexible sizes, so a
  // template can set one axis without calling the setter of the other.
  ComponentRegistry::Register<LayoutElement>("LayoutElement")
      .Property("ignoreLayout", &LayoutElement::SetIgnoreLayout)
      .Property("minWidth", &LayoutElement::SetMinWidth)
      .Property("minHeight", &LayoutElement::SetMinHeight)
      .Property("preferredWidth", &LayoutElement::SetPreferredWidth)
      .Property("preferredHeight", &LayoutElement::SetPreferredHeight)
      .Property("flexibleWidth", &LayoutElement::SetFlexibleWidth)
      .Property("flexibleHeight", &LayoutElement::SetFlexibleHeight);
  // One table serves both axes, so horizontalFit and verticalFit accept exactly the same names,
  // and a new fit mode has to be added only here.
  const detail::EnumNames<ContentSizeFitter::FitMode> fits = {
      {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
      {"MinSize", ContentSizeFitter::FitMode::MinSize},
      {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};
  ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter")
      .Enum("horizontalFit", &ContentSizeFitter::SetHorizontalFit, fits)
      .Enum("verticalFit", &ContentSizeFitter::SetVerticalFit, fits);
}

void RegisterScrolling() {
  // Of the properties in this function, viewport is the one registered with Need::Optional; the
  // others, content included, keep Property's default.
  ComponentRegistry::Register<ScrollRect>("ScrollRect")
      .Property("content", &ScrollRect::SetContent)
      .Property("viewport", &ScrollRect::SetViewport, Need::Optional)
      .Property("horizontal", &ScrollRect::SetHorizontal)
      .Property("vertical", &ScrollRect::SetVertical)
      .Enum("movementType", &ScrollRect::SetMovementType,
            {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
             {"Elastic", ScrollRect::MovementType::Elastic},
             {"Clamped", ScrollRect::MovementType::Clamped}})
      .Property("elasticity", &ScrollRect::SetElasticity)
      .Property("inertia", &ScrollRect::SetInertia)
      .Property("decelerationRate", &ScrollRect::SetDecelerationRate)
      .Property("scrollSensitivity", &ScrollRect::SetScrollSensitivity);
  // The reverse flag is separate from the direction names, so it can be combined with either
  // direction: two directions times two flag values give four settings.
  ComponentRegistry::Register<RecyclingList>("RecyclingList")
      .Enum("direction", &RecyclingList::SetDirection,
            {{"Vertical", RecyclingList::Direction::Vertical}, {"Horizontal", RecyclingList::Direction::Horizontal}})
      .Property("reverse", &RecyclingList::SetReverse)
      .Property("rowSize", &RecyclingList::SetRowSize)
      .Property("spacing", &RecyclingList::SetSpacing)
      .Property("paddingStart", &RecyclingList::SetPaddingStart)
      .Property("paddingEnd", &RecyclingList::SetPaddingEnd);
  // A key belongs to the component type it is chained on. That is why reverse can appear here and
  // on RecyclingList, each bound to the setter of its own class.
  ComponentRegistry::Register<PageScroller>("PageScroller")
      .Property("pageCount", &PageScroller::SetPageCount)
      .Property("pageSize", &PageScroller::SetPageSize)
      .Property("reverse", &PageScroller::SetReverse)
      .Property("snapDuration", &PageScroller::SetSnapDuration)
      .Property("flingSpeed", &PageScroller::SetFlingSpeed);
}

// Covers group fading and input gating, and images.
void RegisterDrawing() {
  // These values act on more than the node that carries them, since the Effective functions of
  // CanvasGroup read them from every descendant. The alpha setter clamps, so a template value of
  // 1.5 is stored as 1.
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
      .Property("alpha", &CanvasGroup::SetAlpha)
      .Property("interactable", &CanvasGroup::SetInteractable)
      .Property("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
      .Property("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);
  // Each fill property is bound to its own setter, and nothing in this registration checks it
  // against imageType. The enum names are the strings templates contain, so renaming one here
  // breaks the templates that use it.
  ComponentRegistry::Register<Image>("Image")
      .Property("sprite", &Image::SetSprite)
      .Property("color", &Image::SetColor)
      .Property("raycastTarget", &Image::SetRaycastTarget)
      // "type" names the component itself in a template.
      .Enum("imageType", &Image::SetType,
            {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}})
      .Enum("fillMethod", &Image::SetFillMethod,
            {{"Horizontal", Image::FillMethod::Horizontal},
             {"Vertical", Image::FillMethod::Vertical},
             {"Radial360", Image::FillMethod::Radial360}})
      .Property("fillAmount", &Image::SetFillAmount)
      .Property("fillOrigin", &Image::SetFillOrigin)
      .Property("fillClockwise", &Image::SetFillClockwise)
      .Property("fillCenter", &Image::SetFillCenter)
      .Property("preserveAspect", &Image::SetPreserveAspect);
}

void RegisterText() {
  // The font is the one Text property with a custom callback, because its name has to be looked up
  // before it is applied.
  ComponentRegistry::Register<Text>("Text")
      .Property("text", &Text::SetText)
      .Custom("font",
              [](Text& t, const nlohmann::json& j, BindContext&) -> std::string {
                // The type is tested first because get<std::string>() throws on a JSON value that
                // is not a string; a number such as 12 therefore ends as an error message rather
                // than an exception.
                if (!j.is_string()) return "expected a font family name";
                const std::string family = j.get<std::string>();
                // The family is looked up while the template is being built, so FontLibrary has to
                // know it by then. On a miss the setter is not called and the text keeps the font
                // it had; the message quotes the name, as in unknown font 'Foo'.
                if (!FontLibrary::HasFamily(family)) return "unknown font '" + family + "'";
                t.SetFont(family);
                return {};
              })
      .Property("fontSize", &Text::SetFontSize)
      .Property("bold", &Text::SetBold)
      .Property("color", &Text::SetColor)
      .Property("raycastTarget", &Text::SetRaycastTarget)
      .Enum("alignment", &Text::SetAlignment,
            {{"UpperLeft", TextAnchor::UpperLeft},
             {"UpperCenter", TextAnchor::UpperCenter},
             {"UpperRight", TextAnchor::UpperRight},
             {"MiddleLeft", TextAnchor::MiddleLeft},
             {"MiddleCenter", TextAnchor::MiddleCenter},
             {"MiddleRight", TextAnchor::MiddleRight},
             {"LowerLeft", TextAnchor::LowerLeft},
             {"LowerCenter", TextAnchor::LowerCenter},
             {"LowerRight", TextAnchor::LowerRight}})
      .Property("lineSpacing", &Text::SetLineSpacing)
      .Property("supportRichText", &Text::SetSupportRichText)
      .Enum("horizontalOverflow", &Text::SetHorizontalOverflow,
            {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}})
      .Enum("verticalOverflow", &Text::SetVerticalOverflow,
            {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}})
      .Property("resizeTextForBestFit", &Text::SetResizeTextForBestFit)
      .Property("resizeTextMinSize", &Text::SetResizeTextMinSize)
      .Property("resizeTextMaxSize", &Text::SetResizeTextMaxSize)
      .Enum("direction", &Text::SetDirection,
            {{"Auto", TextDirection::Auto},
             {"LeftToRight", TextDirection::LeftToRight},
             {"RightToLeft", TextDirection::RightToLeft}})
      .Property("locale", &Text::SetLocale);
}

// Outline is registered through this as well, with the setters of Shadow, so S has to be Shadow or
// derive from it. Both types then take the same three keys.
template <class S>
void RegisterShadowLike(const char* name) {
  ComponentRegistry::Register<S>(name)
      .Property("effectColor", &Shadow::SetEffectColor)
      .Property("effectDistance", &Shadow::SetEffectDistance)
      .Property("useGraphicAlpha", &Shadow::SetUseGraphicAlpha);
}

// A particle range: one number, or [min, max].
template <class B>
std::function<std::string(ParticleSystem&, const nlohmann::json&, BindContext&)> RangeSetter(
    void (B::*setter)(ParticleSystem::Range)) {
  // The member pointer is captured by value, so the returned function stays usable after this call
  // ends. B is deduced from the setter, which lets it be declared in ParticleSystem itself or in
  // an accessible base class.
  return [setter](ParticleSystem& p, const nlohmann::json& j, BindContext&) -> std::string {
    ParticleSystem::Range r;
    if (j.is_number()) {
      // A single number is a range without spread: 2.5 gives min 2.5 and max 2.5.
      r.min = r.max = j.get<float>();
    } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
      // The pair is read in the order written, so [1, 3] gives min 1 and max 3.
      r.min = j[0].get<float>();
      r.max = j[1].get<float>();
    } else {
      // Reached by a string, an object, an array of another length such as [1, 2, 3], or a pair
      // with a non-number such as ["1", 2]. Returning before the setter call leaves the
      // component's range as it was.
      return "expected a number or [min, max]";
    }
    (p.*setter)(r);
    return {};
  };
}

// Covers masks, shadows, the shine and flip effects, particles, animation and sound.
void RegisterEffects() {
  ComponentRegistry::Register<Mask>("Mask").Property("showMaskGraphic", &Mask::SetShowMaskGraphic);
  RegisterShadowLike<Shadow>("Shadow");
  RegisterShadowLike<Outline>("Outline");
  // The time key is spelled ignoreTimeScale here but useUnscaledTime on ParticleSystem and
  // Animator; a template has to use the spelling of the type it configures.
  ComponentRegistry::Register<UIShine>("UIShine")
      .Property("color", &UIShine::SetColor)
      .Property("width", &UIShine::SetWidth)
      .Property("rotation", &UIShine::SetRotation)
      .Property("location", &UIShine::SetLocation)
      .Property("play", &UIShine::SetPlay)
      .Property("duration", &UIShine::SetDuration)
      .Property("interval", &UIShine::SetInterval)
      .Property("ignoreTimeScale", &UIShine::SetIgnoreTimeScale);
  ComponentRegistry::Register<UIFlip>("UIFlip")
      .Property("horizontal", &UIFlip::SetHorizontal)
      .Property("vertical", &UIFlip::SetVertical);
  // Five keys go through RangeSetter and so accept a number or a pair: startLifetime, startSpeed,
  // startSize, startRotation and angularVelocity. The remaining keys, endSizeScale among them, are
  // ordinary properties bound straight to their setters.
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem")
      .Property("sprite", &ParticleSystem::SetSprite)
      .Property("color", &ParticleSystem::SetColor)
      .Property("raycastTarget", &ParticleSystem::SetRaycastTarget)
      .Property("duration", &ParticleSystem::SetDuration)
      .Property("looping", &ParticleSystem::SetLooping)
      .Property("playOnAwake", &ParticleSystem::SetPlayOnAwake)
      .Property("emissionRate", &ParticleSystem::SetEmissionRate)
      .Property("burstCount", &ParticleSystem::SetBurstCount)
      .Property("maxParticles", &ParticleSystem::SetMaxParticles)
      .Custom("startLifetime", RangeSetter(&ParticleSystem::SetStartLifetime))
      .Custom("startSpeed", RangeSetter(&ParticleSystem::SetStartSpeed))
      .Custom("startSize", RangeSetter(&ParticleSystem::SetStartSize))
      .Property("endSizeScale", &ParticleSystem::SetEndSizeScale)
      .Custom("startRotation", RangeSetter(&ParticleSystem::SetStartRotation))
      .Custom("angularVelocity", RangeSetter(&ParticleSystem::SetAngularVelocity))
      .Property("startColor", &ParticleSystem::SetStartColor)
      .Property("endColor", &ParticleSystem::SetEndColor)
      .Property("direction", &ParticleSystem::SetDirection)
      .Property("spread", &ParticleSystem::SetSpread)
      .Property("radius", &ParticleSystem::SetRadius)
      .Property("gravity", &ParticleSystem::SetGravity)
      .Property("useUnscaledTime", &ParticleSystem::SetUseUnscaledTime);
  ComponentRegistry::Register<Animator>("Animator")
      .Custom("clips",
              [](Animator& a, const nlohmann::json& j, BindContext&) -> std::string {
                // As with the font, a value that is not a string is turned away before get could
                // throw.
                if (!j.is_string()) return "expected the resource path of a clip file";
                const std::string path = j.get<std::string>();
                // Existence is tested apart from loading so that the two failures read
                // differently: a wrong path is reported as unknown, while a file that is present
                // but cannot be loaded is reported as not valid.
                if (!Resources::Exists<TextAsset>(path)) return "unknown animation '" + path + "'";
                // The clips are loaded right here rather than through BindContext::Defer, as they
                // need no other node of the tree.
                if (!a.LoadClips(path)) return "animation '" + path + "' is not a valid clip file";
                return {};
              })
      .Property("defaultClip", &Animator::SetDefaultClip)
      .Property("speed", &Animator::SetSpeed)
      .Property("useUnscaledTime", &Animator::SetUseUnscaledTime);
  // SetClip, SetLoop and SetPlayOnAwake only store their values, so binding them starts no sound
  // by itself.
  ComponentRegistry::Register<AudioSource>("AudioSource")
      .Property("clip", &AudioSource::SetClip)
      .Property("volume", &AudioSource::SetVolume)
      .Property("loop", &AudioSource::SetLoop)
      .Property("mute", &AudioSource::SetMute)
      .Property("playOnAwake", &AudioSource::SetPlayOnAwake);
}

// What layouts read from texts and images: their natural size.
void RegisterLayoutSizes() {
  // Returning false means that this provider has no size for the node, which covers a missing as
  // well as a disabled Text. Axis 0 is the width and any other value the height. Only the
  // preferred size is written; the other fields of out stay as they came in.
  LayoutUtility::AddProvider([](const Node& node, int axis, LayoutSizes& out) {
    Text* text = node.GetComponent<Text>();
    if (!text || !text->enabled()) return false;
    out.preferred = axis == 0 ? text->preferredWidth() : text->preferredHeight();
    return true;
  });
  LayoutUtility::AddProvider([](const Node& node, int axis, LayoutSizes& out) {
    Image* image = node.GetComponent<Image>();
    // An image without a sprite has no natural size, so it is treated like a missing one. The test
    // also has to come before the sprite is dereferenced below.
    if (!image || !image->enabled() || !image->sprite()) return false;
    const Vector2 s = image->sprite()->size();
    // For a sprite of size 64 by 32 this gives 64 on axis 0 and 32 on axis 1.
    out.preferred = axis == 0 ? s.x : s.y;
    return true;
  });
}

}  // namespace

// The component registrations run again on each call, whereas the size providers are added on the
// first call only.
void RegisterBuiltinComponents() {
  RegisterLayout();
  RegisterScrolling();
  RegisterDrawing();
  RegisterText();
  RegisterEffects();
  DemoController::Register();
  // A function-local static is initialised once, so later calls do not add the same two providers
  // again. The comma expression is there because RegisterLayoutSizes returns void and the static
  // needs a value.
  static const bool sizesOnce = (RegisterLayoutSizes(), true);
  (void)sizesOnce;
}

}  // namespace Engine
