#pragma once
// How a localized text's case is changed after it is formatted.
namespace GameFramework::Localization {

enum class TextType { Normal = 0, ToUpper = 1, ToLower = 2 };

}  // namespace GameFramework::Localization
