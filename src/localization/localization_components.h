#pragma once
// Registers the localization components with the ComponentRegistry so view
// templates can name them:
//   {"type": "LocalizationText", "key": "Level {index}", "insertValues": ["1"],
//    "textType": "ToUpper"}
//   {"type": "LocalizationImage", "key": "logo"}
//   {"type": "LocalizationImageFlip"}, {"type": "LocalizationLayout"},
//   {"type": "LocalizationRectTransform"}, {"type": "LocalizationTextAlignment"}
// Call once at start-up (and in tests) before loading templates; calling
// again is harmless.
namespace Lorvane::Localization {

class LocalizationComponents {
 public:
  static void Register();
};

}  // namespace Lorvane::Localization
