/*
 * Keeps the alignment found in Awake and sets either it or its mirror on each layout update.
 * Working from the kept value, not the text's present one, stops a second right-to-left update
 * from swapping it back.
 */
#include "localization/localization_text_alignment.h"

#include "engine/node.h"
#include "engine/text.h"

namespace Lorvane::Localization {

using Engine::TextAnchor;

void LocalizationTextAlignment::Awake() {
  text = node().GetComponent<Engine::Text>();
  if (text) alignment = text->alignment();
}

TextAnchor LocalizationTextAlignment::Mirrored(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft: return TextAnchor::UpperRight;
    case TextAnchor::UpperRight: return TextAnchor::UpperLeft;
    case TextAnchor::MiddleLeft: return TextAnchor::MiddleRight;
    case TextAnchor::MiddleRight: return TextAnchor::MiddleLeft;
    case TextAnchor::LowerLeft: return TextAnchor::LowerRight;
    case TextAnchor::LowerRight: return TextAnchor::LowerLeft;
    // Centred anchors have no side to swap, so they come back unchanged.
    default: return a;
  }
}

void LocalizationTextAlignment::UpdateLayout() {
  if (text) text->SetAlignment(IsRightToLeft() ? Mirrored(alignment) : alignment);
}

}  // namespace Lorvane::Localization
