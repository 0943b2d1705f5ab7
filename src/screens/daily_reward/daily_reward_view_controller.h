#pragma once
// The login reward pop-up: the seven steps of the ladder, today's step
// collectable by a tap on it, by the Collect button or by closing the
// pop-up, and tripled by a rewarded video. Each open pays its step at most
// once: a second tap, a close racing a video, or a video that ends after
// the step was taken pays nothing more.
#include <vector>

#include "engine/canvas_group.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/text.h"
#include "frame/event_list.h"
#include "localization/framework/localization_text.h"
#include "screens/daily_reward/daily_reward_button.h"
#include "services/ads/reward_video_button.h"
#include "ui/button_controller.h"
#include "ui/framework/ui_element_controller.h"
#include "ui/view/popup_view_controller.h"

namespace Lorvane::Screens {

class DailyRewardViewController : public UI::View::PopupViewController {
 public:
  using Element = Engine::Handle<GameFramework::UI::UIElementController>;

  static constexpr float kCloseDelay = 3;
  static constexpr float kUnblockDelay = 0.5f;
  static constexpr int kStepGemIcons = 5;
  static constexpr int kVideoGemIcons = 10;
  static constexpr const char* kRewardKey = "{0} Reward";

  // ---- bound from the template ----
  std::vector<Engine::Handle<DailyRewardButton>> buttons;
  // The part holding the video button and its captions; optional.
  Element videoUIController;
  Engine::Handle<Ads::RewardVideoButton> videoButton;
  // "3×" on the video button.
  Engine::Handle<GameFramework::Localization::LocalizationText> textReward;
  // "+" and three times the step's gems.
  Engine::Handle<Engine::Text> textVideo;
  Engine::Handle<UI::ButtonController> collectButton;
  // Shown a few seconds after the pop-up opens; optional.
  Element closeUIController;
  // The group whose raycasts hold the touches while a video is asked for.
  Engine::Handle<Engine::CanvasGroup> interactableArea;

  // The first collectable button in button order; null when none.
  DailyRewardButton* CollectableButton() const;
  // Today's step was taken in this pop-up.
  bool IsCollected() const { return collected; }

  // Takes the step of `button` plainly: its gems fly from `from`, then the
  // pop-up closes.
  void Collect(DailyRewardButton& button);
  // The video was watched to its end: twice the step flies from the video
  // button, then the step itself as with Collect.
  void OnVideoCloseAndFinish();

  void OnDestroy() override;

 protected:
  void OnInitialize() override;
  void OnVisibleShowing() override;
  // Closing collects the step left open, so it is never lost.
  void OnClickClose() override;

 private:
  void BlockTouches();
  void UnblockTouches();
  void StartWaitUnblock();
  Engine::Routine WaitUnblock();
  Engine::Routine ShowCloseLater();
  bool WaitingForVideo() const;

  bool collected = false;
  bool unblockPending = false;
  Engine::RoutineId unblockRoutine = 0;
  std::vector<GameFramework::Connection> connections;
};

}  // namespace Lorvane::Screens
