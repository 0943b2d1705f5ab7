#pragma once
// One tab of the avatar selection screen: its picture and label colour
// follow whether it is the selected tab.
#include <memory>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/math_types.h"
#include "engine/node.h"
#include "engine/text.h"

namespace Lorvane::UI::AvatarSelection {

class TabButton : public Engine::Component {
 public:
  Engine::Handle<Engine::Image> image;
  Engine::Handle<Engine::Text> text;
  std::shared_ptr<Engine::Sprite> selectedSprite;
  std::shared_ptr<Engine::Sprite> normalSprite;
  Engine::Color selectedTextColor = Engine::Color::White();
  Engine::Color normalTextColor = Engine::Color::White();

  void SetSelectedSprite(std::shared_ptr<Engine::Sprite> s) { selectedSprite = std::move(s); }
  void SetNormalSprite(std::shared_ptr<Engine::Sprite> s) { normalSprite = std::move(s); }
  void SetSelectedTextColor(Engine::Color c) { selectedTextColor = c; }
  void SetNormalTextColor(Engine::Color c) { normalTextColor = c; }

  bool IsSelected() const { return isSelected; }
  void SetIsSelected(bool value);

 private:
  bool isSelected = false;
};

}  // namespace Lorvane::UI::AvatarSelection
