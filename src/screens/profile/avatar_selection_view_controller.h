#pragma once
// Choosing and buying avatars and frames: two tabs over the avatar area and
// the frame area (the shown area takes full opacity and touches, the other
// none; the avatar tab first), a preview of the choice in its frame and the
// player's display name.
#include <vector>

#include "engine/canvas_group.h"
#include "engine/text.h"
#include "frame/event_list.h"
#include "screens/profile/avatar_area.h"
#include "screens/profile/avatar_widget.h"
#include "screens/profile/frame_area.h"
#include "screens/profile/tab_button.h"
#include "ui/button_controller.h"
#include "ui/view/popup_view_controller.h"

namespace Lorvane::Screens {

class AvatarSelectionViewController : public UI::View::PopupViewController {
 public:
  // ---- bound from the template ----
  std::vector<Engine::Handle<UI::AvatarSelection::TabButton>> tabButtons;
  std::vector<Engine::Handle<Engine::CanvasGroup>> areas;
  Engine::Handle<UI::AvatarSelection::AvatarArea> avatarArea;
  Engine::Handle<UI::AvatarSelection::FrameArea> frameArea;
  Engine::Handle<UI::AvatarSelection::AvatarWidget> previewWidget;
  Engine::Handle<Engine::Text> textName;
  Engine::Handle<Engine::Text> textGems;  // optional

  int CurrentTab() const { return currentTab; }
  void SelectTab(int index);

  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  int currentTab = -1;
  std::vector<GameFramework::Connection> connections;
};

}  // namespace Lorvane::Screens
