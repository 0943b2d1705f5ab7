#pragma once
// A gift of the calendar's progress bar: which of the month's gifts it shows
// and that gift's state. Setting the gift rebuilds its look; a tap asks the
// calendar to collect it.
#include "engine/node.h"
#include "frame/event_list.h"
#include "frame/game_framework_behaviour.h"
#include "storage/types/month_info.h"
#include "ui/button_controller.h"

namespace Lorvane::UI::Calendar {

class GiftBoxBase : public GameFramework::GameFrameworkBehaviour {
 public:
  using CollectInfo = Strategy::DailyChallenge::MonthInfo::CollectInfo;

  // Bound from the template; optional.
  Engine::Handle<UI::ButtonController> button;

  int BoxIndex() const { return boxIndex; }
  // A copy: the month record may be replaced (a new month) while the box shows it.
  const CollectInfo& Info() const { return collectInfo; }
  void SetInfo(int index, const CollectInfo& info);

  // Raised with the box index when the player taps an enabled box.
  GameFramework::Event<int>& OnClick() { return onClick; }

  void OnDestroy() override;

 protected:
  void OnInitialize() override;
  virtual void Rebuild() = 0;

  int boxIndex = 0;
  CollectInfo collectInfo;

 private:
  GameFramework::Event<int> onClick;
  GameFramework::Connection clickConnection;
};

}  // namespace Lorvane::UI::Calendar
