#pragma once
// The leaderboard screen: a tab for this week's board of the player's
// language (simulated competitors, prizes and countdown) and a tab for the
// game service's board, which asks the player to sign in first.
#include <memory>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frame/event_list.h"
#include "ui/button_controller.h"
#include "ui/view/view_element_controller.h"

namespace Engine {
class Sprite;
}
namespace Lorvane::Leaderboard {
class LeaderboardManager;
}

namespace Lorvane::Screens {

class LeaderboardPanel;

class LeaderboardViewController : public UI::View::ViewElementController {
 public:
  static constexpr float loadingFadeDuration = 0.25f;

  // ---- bound from the template ----
  std::vector<Engine::Handle<UI::ButtonController>> tabButtons;
  std::vector<Engine::Handle<Engine::Image>> tabImages;                // optional
  std::shared_ptr<Engine::Sprite> selectedSprite;                       // optional
  std::shared_ptr<Engine::Sprite> plainSprite;                          // optional
  std::vector<Engine::Handle<Engine::Text>> tabTexts;                  // optional
  Engine::Color selectedTextColor{1, 1, 1, 1};
  Engine::Color plainTextColor{1, 1, 1, 1};
  // The area of each tab; only the selected one shows and takes touches.
  std::vector<Engine::Handle<Engine::CanvasGroup>> areas;
  Engine::Handle<LeaderboardPanel> fakeLeaderboardPanel;
  Engine::Handle<LeaderboardPanel> leaderboardPanel;                   // optional
  Engine::Handle<Engine::Node> loginArea;                              // optional
  Engine::Handle<UI::ButtonController> loginButton;                    // optional
  Engine::Handle<Engine::CanvasGroup> content;                         // optional
  Engine::Handle<Engine::CanvasGroup> loading;                         // optional
  // Shown over the service tab when its board came back without a row.
  Engine::Handle<Engine::Node> emptyArea;                              // optional

  void OnClickButton(int index);
  void OnClickLogin();
  int SelectedTab() const { return selectedTab; }
  bool IsLoadingShown() const { return loadingShown; }

 protected:
  void OnInitialize() override;

 private:
  void LoadScoreList();
  void ShowLoading(bool show);
  static Leaderboard::LeaderboardManager* Manager();

  int selectedTab = -1;
  bool loadingShown = false;
  Engine::TweenPtr loadingTween;
  std::vector<GameFramework::Connection> connections;
};

}  // namespace Lorvane::Screens
