#pragma once
// The daily challenge's month: a grid of the month's days (today marked,
// completed days checked), a bar of completed days carrying the month's three
// gem gifts, and a play button that starts today's challenge, or the next
// Normal level once today's challenge is done. The calendar follows the
// feature clock while it is open, so a new day or month shows at once and a
// gift of a month that has ended can no longer be collected.
#include <memory>
#include <vector>

#include "engine/date_time.h"
#include "engine/grid_layout_group.h"
#include "engine/math_types.h"
#include "engine/template.h"
#include "frame/event_list.h"
#include "localization/framework/localization_text.h"
#include "progression/daily_challenge/calendar_view_data.h"
#include "screens/calendar/day_item.h"
#include "screens/calendar/gift_box.h"
#include "ui/button_controller.h"
#include "ui/progress_bar.h"
#include "ui/view/popup_view_controller.h"

namespace Lorvane::Strategy::DailyChallenge {
class DailyChallengeManager;
}

namespace Lorvane::Screens {

class CalendarViewController : public UI::View::PopupViewController {
 public:
  static constexpr int kGiftGemCount = 5;

  // ---- bound from the template ----
  Engine::Handle<GameFramework::Localization::LocalizationText> textTitle;
  Engine::Handle<Engine::GridLayoutGroup> dayGrid;
  std::shared_ptr<Engine::Template> dayItemTemplate;
  Engine::Handle<UI::ProgressBar> progressBar;
  std::vector<Engine::Handle<UI::Calendar::GiftBox>> giftBoxes;
  Engine::Handle<UI::ButtonController> playButton;
  Engine::Handle<GameFramework::Localization::LocalizationText> textPlay;

  // Lays the calendar out again from the month record and the feature clock.
  void Rebuild();
  // A tap on gift `index`: collects it when it can be collected and flies its gems.
  void OnClickGift(int index);
  void OnClickPlay();

  // What is on show (tests).
  const Strategy::DailyChallenge::CalendarViewData& ViewData() const { return viewData; }
  const std::vector<Engine::Handle<UI::Calendar::DayItem>>& DayItems() const { return dayItems; }

  void OnDestroy() override;

 protected:
  void OnInitialize() override;
  void OnClickClose() override;

 private:
  static Strategy::DailyChallenge::DailyChallengeManager* DailyChallenge();
  static Engine::DateTime Now();
  void BuildGrid();
  // Shrinks the panel by the grid rows this month does not need.
  void FitBox();

  Strategy::DailyChallenge::CalendarViewData viewData;
  // The month on show, so a tap after a roll-over is not taken for the new month.
  Engine::DateTime shownMonth = Engine::DateTime::MinValue();
  std::vector<Engine::Handle<Engine::Node>> cells;
  std::vector<Engine::Handle<UI::Calendar::DayItem>> dayItems;
  bool sizesCaptured = false;
  Engine::Vector2 boxSizeDelta{};
  Engine::Vector2 gridSizeDelta{};
  bool leaving = false;
  std::vector<GameFramework::Connection> connections;
};

}  // namespace Lorvane::Screens
