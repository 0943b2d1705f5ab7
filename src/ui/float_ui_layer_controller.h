#pragma once
// The floating shop and back buttons that stay over the views. Each view's
// settings say whether they show, whether the shop button takes touches and
// where the shop button sits. The shop button shows the gem balance and
// holds the icon that flying gems aim at.
#include "engine/canvas_group.h"
#include "engine/math_types.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frame/event_list.h"
#include "frame/singleton_behaviour.h"
#include "ui/framework/ui_element_controller.h"

namespace Lorvane::UI {

namespace View {
class ViewElementSystem;
}
class ButtonController;

class FloatUILayerController : public GameFramework::SingletonBehaviour<FloatUILayerController> {
 public:
  // How far both buttons sit below their template positions.
  static constexpr float kTopOffset = 20;
  static constexpr float kMoveDuration = 0.25f;

  // Bound from the template.
  Engine::Handle<ButtonController> shopButton;
  Engine::Handle<ButtonController> backButton;
  Engine::Handle<GameFramework::UI::UIElementController> shopElementController;
  Engine::Handle<GameFramework::UI::UIElementController> backElementController;
  Engine::Handle<Engine::Node> shop;
  Engine::Handle<Engine::Node> back;
  Engine::Handle<Engine::Node> gemTransform;
  Engine::Handle<Engine::Text> gemText;
  Engine::Handle<Engine::CanvasGroup> layerCanvasGroup;
  Engine::Handle<Engine::CanvasGroup> shopCanvasGroup;

  void SetShopShow(bool show, bool immediate);
  void SetBackShow(bool show, bool immediate);
  // Whether the shop button takes touches.
  void SetShopEnable(bool enable);
  // Moves the shop button to its home position plus `offset` (0.25 s,
  // in-out sine), replacing a move under way.
  void MoveShopButton(Engine::Vector2 offset);
  // Whether the whole layer takes touches.
  void EnableInteractable();
  void DisableInteractable();
  void SetGemCount(int gems);

  ButtonController* ShopButton() const { return shopButton.Get(); }
  Engine::Node* Shop() const { return shop.Get(); }
  Engine::Node* GemTransform() const { return gemTransform.Get(); }
  Engine::Vector2 ShopHomePosition() const { return shopHomePosition; }

  // The view system the buttons act on; UISystemManager's when unset.
  void SetViewElementSystem(View::ViewElementSystem* system) { viewElementSystem = system; }

  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  View::ViewElementSystem* ViewSystem() const;
  void ShopClicked();
  void BackClicked();
  static void SetShow(GameFramework::UI::UIElementController* element, bool show, bool immediate);

  Engine::Vector2 shopHomePosition;
  Engine::TweenPtr moveTween;
  View::ViewElementSystem* viewElementSystem = nullptr;
  GameFramework::Connection shopClick, backClick, gemChanged;
};

}  // namespace Lorvane::UI
