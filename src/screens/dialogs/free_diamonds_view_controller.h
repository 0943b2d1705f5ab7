#pragma once
// The free-gems offer that follows the shop while a video is ready: watch
// one to the end for 50 gems, flown from the dialog as 5 icons of 10. While
// the video plays the dialog's buttons take no touches; they take them
// again half a second after it closed.
#include "engine/routine.h"
#include "frame/canvas_group_controller.h"
#include "frame/event_list.h"
#include "localization/framework/localization_text.h"
#include "services/ads/reward_video_button.h"
#include "ui/view/popup_view_controller.h"

namespace Lorvane::Screens {

class FreeDiamondsViewController : public UI::View::PopupViewController {
 public:
  static constexpr int gemIconCount = 5;
  static constexpr float enableDelay = 0.5f;

  // Bound from the template; all optional.
  Engine::Handle<GameFramework::Localization::LocalizationText> textMessage;
  Engine::Handle<GameFramework::CanvasGroupController> buttonGroup;
  Engine::Handle<Ads::RewardVideoButton> videoButton;

  // The video was watched to its end.
  void RewardVideoCloseAndFinish();
  // The buttons take touches.
  bool ButtonsEnabled() const;

  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  void DisableButtons();
  void EnableButtons();
  Engine::Routine EnableLater();

  bool rewarded = false;
  Engine::RoutineId enableRoutine{};
  bool enablePending = false;
  std::vector<GameFramework::Connection> connections;
};

}  // namespace Lorvane::Screens
