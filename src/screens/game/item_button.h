#pragma once
// One button of the game screen's item row (more time, eraser, answer) or
// its video button. It shows what a tap costs: the count owned ("×2"), or
// the price in gems when none is owned, or the reward of the video ("+50").
#include <memory>

#include "engine/image.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "frame/event_list.h"
#include "frame/game_framework_behaviour.h"
#include "ui/button_controller.h"

namespace Lorvane::Screens {

class ItemButton : public GameFramework::GameFrameworkBehaviour {
 public:
  // ---- bound from the template ----
  Engine::Handle<UI::ButtonController> button;
  Engine::Handle<Engine::Image> imageBackground;
  Engine::Handle<Engine::Image> imageIcon;
  Engine::Handle<Engine::Image> imageGem;
  Engine::Handle<Engine::Text> textCount;
  std::shared_ptr<Engine::Sprite> interactableSprite;
  std::shared_ptr<Engine::Sprite> notInteractableSprite;
  Engine::Color enableImageColor = Engine::Color::White();
  Engine::Color disableImageColor = Engine::Color::FromHex(0xA0A4B8);
  Engine::Color enableTextColor = Engine::Color::FromHex(0x1F2340);
  Engine::Color disableTextColor = Engine::Color::FromHex(0x575C7C);

  int Price() const { return price; }
  void SetPrice(int value);
  int Count() const { return count; }
  void SetCount(int value);
  int Reward() const { return reward; }
  void SetReward(int value);
  bool EnableIconColor() const { return enableIconColor; }
  // While false the icon stays grey whatever the state.
  void SetEnableIconColor(bool value);
  bool Interactable() const;
  void SetInteractable(bool value);
  // The label as drawn ("×2", "120", "+50").
  std::string Label() const;

  // Raised on every tap the button takes.
  GameFramework::Event<>& OnClick();

  void OnEnable() override { UpdateUI(); }

 protected:
  void OnInitialize() override;

 private:
  void UpdateUI();

  int price = 0;
  int count = 0;
  int reward = 0;
  bool enableIconColor = true;
  GameFramework::Event<> fallbackClick;
  GameFramework::Connection stateConnection;
};

}  // namespace Lorvane::Screens
