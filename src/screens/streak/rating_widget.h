#pragma once
// The level's rating on the win and failure screens: the total, the grade's
// badge, and behind a tap on the score a pop-up with the five parts. The
// tip button opens the view that explains the rules. The pop-up is drawn
// above the rest of the screen (SetPopupParent) and any press hides it.
#include <memory>
#include <vector>

#include "engine/image.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frame/event_list.h"
#include "frame/game_framework_behaviour.h"
#include "progression/rating/rating_score.h"

namespace Lorvane::UI {
class ButtonController;
}

namespace Lorvane::Strategy::Rating {

class ScoreWidget;

class RatingWidget : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float popupDuration = 0.4f;

  // Bound from the template; all optional.
  Engine::Handle<Engine::Text> textTotal;
  Engine::Handle<Engine::Image> imageGrade;
  Engine::Handle<Engine::Text> textGrade;
  // One picture per grade, F to S.
  std::vector<std::shared_ptr<Engine::Sprite>> gradeSprites;
  std::vector<Engine::Handle<ScoreWidget>> scoreWidgets;
  Engine::Handle<Engine::Node> popup;
  Engine::Handle<UI::ButtonController> scoreButton;
  Engine::Handle<UI::ButtonController> tipButton;

  // "Score:" and the total; the grade's picture unless it is F (which keeps
  // the picture shown before); the five parts in the pop-up.
  void SetScore(const RatingScore& score);
  // Moves the pop-up under `parent` (the screen's top) so it draws above the rest.
  void SetPopupParent(Engine::Node& parent);
  void ShowPopup();
  void HidePopup();
  bool IsPopupShow() const { return isPopupShow; }
  // Opens the rules (the RatingTip view).
  void OnClickTip();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ScalePopup(float end, Engine::Ease ease);

  bool isPopupShow = false;
  // The pop-up was just opened by this press; the same press must not close it.
  int openedFrame = -1;
  bool wasPressed = false;
  bool hiddenByPress = false;
  Engine::TweenPtr sequence;
  GameFramework::Connection scoreConnection, tipConnection, clickConnection;
};

}  // namespace Lorvane::Strategy::Rating
