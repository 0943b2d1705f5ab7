#pragma once
// One cell of the avatar or frame grid: the picture in its frame, and the
// selected, locked and sign-in looks at full or no opacity; the in-use mark
// fills over 0.25 s (at once when the cell is made).
#include "engine/component.h"
#include "engine/event.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "screens/profile/avatar_widget.h"
#include "ui/button_controller.h"

namespace Lorvane::UI::AvatarSelection {

class ViewContentAvatarItem : public Engine::Component {
 public:
  static constexpr float kUsedFillDuration = 0.25f;

  Engine::Handle<AvatarWidget> avatarWidget;
  Engine::Handle<UI::ButtonController> button;
  Engine::Handle<Engine::Graphic> selected;
  Engine::Handle<Engine::Graphic> locked;
  Engine::Handle<Engine::Graphic> login;    // optional (the sign-in item only)
  Engine::Handle<Engine::Image> used;       // filled mark

  bool IsSelected() const { return isSelected; }
  void SetIsSelected(bool value);
  bool IsLocked() const { return isLocked; }
  void SetIsLocked(bool value);
  bool IsLogin() const { return isLogin; }
  void SetIsLogin(bool value);
  bool IsUsed() const { return isUsed; }
  void SetIsUsed(bool value, bool immediate = false);

  void OnDestroy() override;

 private:
  static void SetOpacity(const Engine::Handle<Engine::Graphic>& graphic, bool on);

  bool isSelected = false;
  bool isLocked = false;
  bool isLogin = false;
  bool isUsed = false;
  Engine::TweenPtr usedFill;
};

}  // namespace Lorvane::UI::AvatarSelection
