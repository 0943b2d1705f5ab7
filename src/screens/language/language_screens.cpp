/*
 * Makes the language row and the language dialog known to the engine by name, pairing each
 * template field name with the C++ member that receives it.
 */
#include "engine/controller_registry.h"
#include "screens/feature_screens.h"
#include "screens/language/language_button.h"
#include "screens/language/language_view_controller.h"

namespace Lorvane::Screens {

void RegisterLanguageScreens() {
  using Engine::Need;
  // The member order does not matter here, but each string has to match the name used by the
  // template. The focus frame is optional because a row can be drawn without it.
  Engine::ControllerRegistry::Register<LanguageButton>("LanguageButton")
      .Field("button", &LanguageButton::button)
      .Field("imageFlag", &LanguageButton::imageFlag)
      .Field("textName", &LanguageButton::textName)
      .Field("imageHighlight", &LanguageButton::imageHighlight)
      .Field("imageBorder", &LanguageButton::imageBorder)
      .Field("imageSpinner", &LanguageButton::imageSpinner)
      .Field("focus", &LanguageButton::focus, Need::Optional);
  // LanguageViewController::BuildButtons() makes its rows from buttonTemplate, so without that
  // template the dialog has no rows to show.
  UI::View::PopupViewController::Register<LanguageViewController>("LanguageViewController")
      .Field("scrollRect", &LanguageViewController::scrollRect)
      .Field("content", &LanguageViewController::content)
      .Field("marker", &LanguageViewController::marker)
      .Field("buttonTemplate", &LanguageViewController::buttonTemplate, Need::Required)
      .Field("flags", &LanguageViewController::flags)
      .Field("rowHeight", &LanguageViewController::rowHeight)
      .Field("rowSpacing", &LanguageViewController::rowSpacing)
      .Field("contentPadding", &LanguageViewController::contentPadding);
}

}  // namespace Lorvane::Screens
