#pragma once
// The prize for last week's top three: the cup of the place, the gems and
// items it is worth, and one collect button that pays them once (the gems
// fly to the counter) and leaves.
#include <memory>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/text.h"
#include "frame/event_list.h"
#include "ui/button_controller.h"
#include "ui/view/view_element_controller.h"

namespace Engine {
class Sprite;
}

namespace Lorvane::Screens {

class LeaderboardRewardViewController : public UI::View::ViewElementController {
 public:
  static constexpr float revealStep = 0.1f;
  static constexpr float fadeDuration = 0.25f;
  // Icons the collected gems fly as.
  static constexpr int gemIconCount = 10;

  // ---- bound from the template (all optional) ----
  Engine::Handle<Engine::Image> imageCup;
  std::vector<std::shared_ptr<Engine::Sprite>> cupSprites;
  Engine::Handle<Engine::CanvasGroup> cupGroup;
  Engine::Handle<Engine::CanvasGroup> rewardGroup;
  Engine::Handle<Engine::Node> gem;
  Engine::Handle<Engine::Node> addTime;
  Engine::Handle<Engine::Node> hint;
  Engine::Handle<Engine::Node> hintAnswer;
  Engine::Handle<Engine::Image> imageHint;
  std::vector<std::shared_ptr<Engine::Sprite>> hintSprites;
  // Its key takes the place ("1st", "2nd", "3rd") as its value.
  Engine::Handle<Engine::Text> textBanner;
  std::string bannerKey = "You finished {0} on last week's leaderboard!";
  Engine::Handle<UI::ButtonController> getButton;
  Engine::Handle<Engine::CanvasGroup> buttonGroup;

  void OnClickGetButton();
  int Rank() const { return rank; }
  bool Collected() const { return collected; }
  // "1st", "2nd", "3rd" for 1 to 3; empty otherwise.
  static const char* PlaceKey(int rank);

 protected:
  void OnInitialize() override;
  void OnEscapeKeyDown() override;

 private:
  Engine::Routine Reveal();
  void Show(const Engine::Handle<Engine::CanvasGroup>& group);

  int rank = 0;
  bool collected = false;
  std::vector<GameFramework::Connection> connections;
};

}  // namespace Lorvane::Screens
