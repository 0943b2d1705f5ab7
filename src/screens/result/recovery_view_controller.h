#pragma once
// The offer to continue a lost level: 8 seconds to pay 80 gems (or, when a
// video is ready, to watch one) and carry on with the same question. Letting
// the time run out or declining leads to the failure screen, and for a new
// level breaks the winning streak (or fails the daily challenge). The
// countdown holds while another view (the shop) or a video is over it.
#include <set>

#include "engine/routine.h"
#include "engine/text.h"
#include "frame/event_list.h"
#include "screens/game/timer.h"
#include "screens/result/result_view_controller.h"

namespace Lorvane::Screens {

class RecoveryViewController : public ResultViewController {
 public:
  enum class PauseSource { Background = 0, Video = 1 };

  static constexpr float declineDelay = 1.0f;
  static constexpr int countdownSoundFrom = 5;

  // Bound from the template; all optional but the timer.
  Engine::Handle<Timer> timer;
  Element timeUIController;
  Element recoveryUIController;
  Engine::Handle<Ads::RewardVideoButton> recoveryButton;
  Engine::Handle<UI::ButtonController> gemRecoveryButton;
  Engine::Handle<Engine::Text> gemRecoveryText;
  Element noUIController;
  Engine::Handle<UI::ButtonController> noButton;
  Engine::Handle<Engine::Text> textWinningStreakMessage;

  bool IsRewardLoaded() const { return isRewardLoaded; }
  // The first decision has been taken; the countdown will not run again.
  bool IsDecided() const { return decided; }

  void OnClickGemRecovery();
  // The video was watched to its end.
  void Recovery();
  // Declined, or the time ran out.
  void OnClickNo();

  void OnDestroy() override;

 protected:
  void OnInitialize() override;
  void OnViewElementBackground() override;
  void OnViewElementActive() override;
  void OnVisibleHiding() override;
  void OnEscapeKeyDown() override { OnClickNo(); }

 private:
  void PauseTimer(PauseSource source);
  void ResumeTimer(PauseSource source);
  void Decide();
  Engine::Routine ShowDecline();

  bool isRewardLoaded = false;
  bool decided = false;
  std::set<PauseSource> pauseFlag;
  std::vector<GameFramework::Connection> timerConnections;
};

}  // namespace Lorvane::Screens
