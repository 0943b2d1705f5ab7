/*
 * Lays out the payment sheet and steps it from idle through paying to ended. Build must come
 * first, since it creates the buttons and sets the payment time. Buy enters the paying state,
 * where Update adds up game time until the payment is done; Cancel works only before that. Both
 * outcomes go through End, which reports to onEnd a single time.
 */
#include "services/purchase/store_overlay.h"

#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/node.h"
#include "services/overlay_parts.h"
#include "engine/resources.h"
#include "engine/sprite.h"
#include "engine/time.h"
#include "ui/button_animation_controller.h"
#include "ui/button_controller.h"

namespace Lorvane::Purchase {

namespace {

using Services::OverlayParts::Label;
using Services::OverlayParts::Place;
using Services::OverlayParts::SpriteAt;

UI::ButtonController& Button(Engine::Node& parent, const char* name, Engine::Vector2 position, const char* sprite,
                             const std::string& label, Engine::Color labelColor) {
  Engine::Node& n = Place(parent, name, {0.5f, 0.5f}, position, {340, 130});
  auto& image = n.AddComponent<Engine::Image>();
  image.SetSprite(SpriteAt(sprite));
  image.SetType(Engine::Image::Type::Sliced);
  auto& button = n.AddComponent<UI::ButtonController>();
  n.AddComponent<UI::ButtonAnimationController>();
  Engine::Node& text = n.AddChild("Label");
  text.rectTransform().Stretch();
  text.rectTransform().SetAnchoredPosition({0, 5});
  text.rectTransform().SetSizeDelta({0, -10});
  // Label turns off its own raycast target, so the text does not take touches meant for the
  // button.
  Label(text, label, 48, true, labelColor);
  return button;
}

}  // namespace

void StoreOverlay::Build(const std::string& productId, const std::string& priceText, float seconds) {
  confirmSeconds = seconds;
  Engine::Node& root = node();
  root.rectTransform().Stretch();
  root.AddComponent<Engine::CanvasGroup>();
  // The backdrop takes every touch, so nothing under the sheet can be tapped.
  auto& backdrop = root.AddComponent<Engine::Image>();
  backdrop.SetSprite(Engine::Sprite::White());
  backdrop.SetColor(Engine::Color::FromHex(0x0F1126).WithAlpha(0.85f));

  Engine::Node& sheet = Place(root, "Sheet", {0.5f, 0}, {0, 380}, {1000, 700});
  auto& sheetImage = sheet.AddComponent<Engine::Image>();
  sheetImage.SetSprite(SpriteAt("Lorvane/Sprites/UI/card"));
  sheetImage.SetType(Engine::Image::Type::Sliced);
  // Touches on the sheet itself are left to the backdrop behind it.
  sheetImage.SetRaycastTarget(false);
  const Engine::Color text = Engine::Color::FromHex(0x1F2340);
  const Engine::Color muted = Engine::Color::FromHex(0x5C6080);
  Label(Place(sheet, "Title", {0.5f, 1}, {0, -90}, {900, 80}), "Simulated store", 52, true, text);
  Label(Place(sheet, "Product", {0.5f, 1}, {0, -200}, {900, 60}), productId, 40, false, muted);
  Label(Place(sheet, "Price", {0.5f, 1}, {0, -300}, {900, 90}), priceText, 72, true, text);
  status = &Label(Place(sheet, "Status", {0.5f, 0}, {0, 110}, {900, 80}), "", 44, false, muted);

  // The row and the status line both sit at the bottom of the sheet, 140 and 110 up, so Buy hides
  // the one as it fills the other.
  Engine::Node& row = Place(sheet, "Buttons", {0.5f, 0}, {0, 140}, {900, 140});
  buttons = &row;
  // The click handlers go through a handle, so a click that arrives after this component is gone
  // does nothing.
  Engine::Handle<StoreOverlay> self(this);
  // The button centres are 380 apart and each button is 340 wide, which leaves a gap of 40.
  buyConnection = Button(row, "Buy", {190, 0}, "Lorvane/Sprites/UI/button_primary", "Buy", Engine::Color::White())
                      .OnClick()
                      .Connect([self] {
                        if (self) self->Buy();
                      });
  cancelConnection =
      Button(row, "Cancel", {-190, 0}, "Lorvane/Sprites/UI/button_secondary", "Cancel", Engine::Color::FromHex(0x4A3CC0))
          .OnClick()
          .Connect([self] {
            if (self) self->Cancel();
          });
}

void StoreOverlay::Buy() {
  if (ended || paying) return;
  paying = true;
  if (Engine::Node* row = buttons.Get()) row->SetActive(false);
  if (Engine::Text* t = status.Get()) t->SetText("Processing payment...");
  // With no time to wait the payment ends within this call, not at the next Update.
  if (confirmSeconds <= 0) End(true);
}

void StoreOverlay::Cancel() {
  // A started payment cannot be cancelled, even by a direct call while the buttons are hidden.
  if (paying) return;
  End(false);
}

void StoreOverlay::Update() {
  if (ended || !paying) return;
  // With a time of 1 second and frames of 0.4, the sum goes 0.4, 0.8, 1.2 and the payment
  // completes on the third frame.
  elapsed += Engine::Time::deltaTime();
  if (elapsed >= confirmSeconds) End(true);
}

void StoreOverlay::End(bool paid) {
  if (ended) return;
  // Set before the callback, so a Buy, Cancel or Update that comes from inside it has no effect.
  ended = true;
  // The callback may destroy this node; take it first.
  auto callback = std::move(onEnd);
  onEnd = nullptr;
  // Nothing may touch a member after this call, as the component may be gone.
  if (callback) callback(paid);
}

void StoreOverlay::OnDestroy() {
  buyConnection.Reset();
  cancelConnection.Reset();
}

}  // namespace Lorvane::Purchase
