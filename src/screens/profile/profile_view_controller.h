#pragma once
// The player's profile: the avatar in its frame, the gem balance, the
// nickname line, levels passed, the best winning streak and the rank on the
// real leaderboard (loaded when signed in; otherwise a sign-in area), with
// buttons to the avatar selection, the new-name dialog and the shop.
#include <memory>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/text.h"
#include "frame/event_list.h"
#include "screens/profile/avatar_widget.h"
#include "ui/button_controller.h"
#include "ui/view/popup_view_controller.h"

namespace Lorvane::Screens {

class ProfileViewController : public UI::View::PopupViewController {
 public:
  // ---- bound from the template ----
  Engine::Handle<UI::AvatarSelection::AvatarWidget> avatarWidget;
  Engine::Handle<Engine::Text> textGems;
  Engine::Handle<Engine::Text> textId;
  Engine::Handle<Engine::Text> labelLevelPassed;
  Engine::Handle<Engine::Text> textLevelPassed;
  Engine::Handle<Engine::Text> labelWinningStreak;
  Engine::Handle<Engine::Text> textWinningStreak;
  Engine::Handle<Engine::Text> labelRank;
  Engine::Handle<Engine::Text> textRank;
  Engine::Handle<Engine::CanvasGroup> rankLoading;   // optional
  Engine::Handle<Engine::Node> signInArea;           // optional
  Engine::Handle<UI::ButtonController> signInButton;  // optional
  Engine::Handle<UI::ButtonController> avatarButton;
  Engine::Handle<UI::ButtonController> idButton;
  Engine::Handle<UI::ButtonController> shopButton;

  void OnClickAvatar();
  void OnClickId();
  void OnClickShop();
  void OnClickSignIn();
  bool IsLoadingRank() const { return loadingRank; }

  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  void UpdateId();
  void UpdateLabels();
  void UpdateRankArea();
  void ShowRank(int rank);
  Engine::Routine LoadRank();

  bool loadingRank = false;
  bool signingIn = false;
  std::vector<GameFramework::Connection> connections;
};

}  // namespace Lorvane::Screens
