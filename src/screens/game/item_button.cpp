/*
 * Turns four inputs (price, owned count, reward and the button's interactable state) into one
 * look. Each setter stores its value and calls UpdateUI, which recomputes the whole look from the
 * current fields, so the setters can be called in any order. State changes of the wrapped button
 * reach the same redraw through an event.
 */
#include "screens/game/item_button.h"

#include <string>

#include "engine/node.h"
#include "localization/framework/localization_text.h"

namespace Lorvane::Screens {

using GameFramework::Localization::LocalizationText;

void ItemButton::OnInitialize() {
  GameFrameworkBehaviour::OnInitialize();
  if (!button) button = node().GetComponentInChildren<UI::ButtonController>(true);
  if (auto* b = button.Get())
    stateConnection = b->OnStateChanged().Connect([this](UI::ButtonController&, UI::ButtonController::ButtonState) {
      UpdateUI();
    });
  UpdateUI();
}

// Without a bound button, callers still get a valid event to connect to. A handler connected then
// stays on fallbackClick and is not moved when a button is found later.
GameFramework::Event<>& ItemButton::OnClick() {
  if (auto* b = button.Get()) return b->OnClick();
  return fallbackClick;
}

void ItemButton::SetPrice(int value) {
  price = value;
  UpdateUI();
}

void ItemButton::SetCount(int value) {
  count = value;
  UpdateUI();
}

void ItemButton::SetReward(int value) {
  reward = value;
  UpdateUI();
}

void ItemButton::SetEnableIconColor(bool value) {
  enableIconColor = value;
  UpdateUI();
}

bool ItemButton::Interactable() const { return button && button->Interactable(); }

void ItemButton::SetInteractable(bool value) {
  if (auto* b = button.Get()) b->SetInteractable(value);
  UpdateUI();
}

// A reward wins over a count, and a count over the price: reward 50 gives "+50" even with items
// owned, count 0 with price 120 gives "120".
std::string ItemButton::Label() const {
  if (reward > 0) return LocalizationText::GetLayoutText({"+", std::to_string(reward)});
  if (count <= 0) return std::to_string(price);
  return LocalizationText::GetLayoutText({"\xC3\x97", std::to_string(count)});
}

void ItemButton::UpdateUI() {
  const bool interactable = Interactable();
  if (auto* t = textCount.Get()) {
    t->SetText(Label());
    t->SetColor(interactable ? enableTextColor : disableTextColor);
  }
  if (auto* gem = imageGem.Get()) {
    // The gem shows exactly when Label() is an amount of gems, a reward or a price, and hides for
    // an owned count.
    gem->node().SetActive(reward > 0 || count <= 0);
    gem->SetColor(interactable ? Engine::Color::White() : disableImageColor);
  }
  if (auto* bg = imageBackground.Get()) {
    const auto& sprite = interactable ? interactableSprite : notInteractableSprite;
    // A missing sprite leaves the current one in place; the tint below still marks the state.
    if (sprite) bg->SetSprite(sprite);
    bg->SetColor(interactable ? enableImageColor : disableImageColor);
  }
  if (auto* icon = imageIcon.Get()) {
    if (!enableIconColor)
      icon->SetColor(Engine::Color(0.3f, 0.3f, 0.3f, 1));
    else
      icon->SetColor(interactable ? Engine::Color::White() : disableImageColor);
  }
}

}  // namespace Lorvane::Screens
