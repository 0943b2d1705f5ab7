/*
 * Ties the type names used in view templates to the component classes and lists which of their
 * members a template may fill. The fields are registered as member pointers, so reading a template
 * only stores values and the components act on them later. The strings here have to match the
 * templates exactly, including the names of the text's case values.
 */
#include "localization/localization_components.h"

#include "engine/component_registry.h"
#include "localization/framework/localization_image.h"
#include "localization/framework/localization_text.h"
#include "localization/localization_image_flip.h"
#include "localization/localization_layout.h"
#include "localization/localization_rect_transform.h"
#include "localization/localization_text_alignment.h"

namespace Lorvane::Localization {

void LocalizationComponents::Register() {
  using GameFramework::Localization::LocalizationImage;
  using GameFramework::Localization::LocalizationText;
  using GameFramework::Localization::TextType;
  using Engine::ComponentRegistry;
  // Fields, not setters: the text is written once the component is enabled,
  // after the whole template (and its Text) exists.
  ComponentRegistry::Register<LocalizationText>("LocalizationText")
      .Field("key", &LocalizationText::key)
      .Field("insertValues", &LocalizationText::insertValues)
      .EnumField("textType", &LocalizationText::textType,
                 {{"Normal", TextType::Normal}, {"ToUpper", TextType::ToUpper}, {"ToLower", TextType::ToLower}});
  ComponentRegistry::Register<LocalizationImage>("LocalizationImage").Field("key", &LocalizationImage::key);
  // These four have no template fields: each takes what it needs from its own node in Awake.
  ComponentRegistry::Register<LocalizationImageFlip>("LocalizationImageFlip");
  ComponentRegistry::Register<LocalizationLayout>("LocalizationLayout");
  ComponentRegistry::Register<LocalizationRectTransform>("LocalizationRectTransform");
  ComponentRegistry::Register<LocalizationTextAlignment>("LocalizationTextAlignment");
}

}  // namespace Lorvane::Localization
