#pragma once
// One step of the login ladder on the daily reward pop-up; which step it
// shows is its type, set in the template. It looks its step up in the
// manager, captions itself ("Day N" with the number highlighted, "×gems")
// and takes one of three looks: waiting, collectable (the only tappable
// one) or collected.
#include "content/configure/daily_reward_info.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/text.h"
#include "frame/event_list.h"
#include "localization/framework/localization_text.h"
#include "ui/button_controller.h"

namespace Lorvane::Strategy::DailyReward {
class DailyRewardManager;
}

namespace Lorvane::Screens {

class DailyRewardButton : public Engine::Component {
 public:
  using DailyRewardType = Strategy::DailyReward::DailyRewardType;
  using DailyRewardInfo = Configure::Configures::DailyRewardInfo;
  enum class State { CanNotCollect = 0, CanCollect = 1, Collected = 2 };

  static constexpr float kRightToLeftIconShift = 40;
  static constexpr const char* kDayKey = "Day {0}";

  // ---- bound from the template ----
  DailyRewardType type = DailyRewardType::Day1;
  Engine::Handle<UI::ButtonController> button;
  Engine::Handle<GameFramework::Localization::LocalizationText> textDay;
  Engine::Handle<Engine::Text> textValue;
  Engine::Handle<Engine::Node> highlight;
  Engine::Handle<Engine::Node> icon;
  Engine::Handle<Engine::Node> collectedMark;

  // Takes the step from `manager`; false (and the button stays waiting)
  // when the ladder has no step for this button.
  bool Initialize(Strategy::DailyReward::DailyRewardManager& manager);
  const DailyRewardInfo& Info() const { return info; }
  bool IsConfigured() const { return configured; }

  State ButtonState() const { return state; }
  // Nothing when unchanged.
  void SetButtonState(State value);

  // A tap on the collectable button.
  GameFramework::Event<DailyRewardButton&>& OnClick() { return onClick; }

  void Start() override;

 private:
  void Apply();
  Engine::Routine ShiftIconForRightToLeft();

  DailyRewardInfo info;
  bool configured = false;
  bool applied = false;
  State state = State::CanNotCollect;
  GameFramework::Event<DailyRewardButton&> onClick;
  GameFramework::Connection clickConnection;
};

}  // namespace Lorvane::Screens
