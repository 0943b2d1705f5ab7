#pragma once
// One day of the calendar grid: its tile (past, today or future), its number
// and the check mark of a completed challenge.
#include <memory>
#include <vector>

#include "engine/image.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "frame/game_framework_behaviour.h"
#include "progression/daily_challenge/calendar_view_data.h"

namespace Lorvane::UI::Calendar {

class DayItem : public GameFramework::GameFrameworkBehaviour {
 public:
  // Bound from the template.
  Engine::Handle<Engine::Image> imageBackground;
  Engine::Handle<Engine::Text> textDay;
  Engine::Handle<Engine::Node> check;
  // Tiles for past days, today and future days, in that order.
  std::vector<std::shared_ptr<Engine::Sprite>> backgroundSprites;
  // Number colours: past days and today, then future days.
  std::vector<Engine::Color> numberColors;

  void UpdateUI(const Strategy::DailyChallenge::CalendarViewData::Day& day);
  int Day() const { return day; }
  int Background() const { return background; }
  bool Checked() const;

 private:
  int day = 0;
  int background = 0;
};

}  // namespace Lorvane::UI::Calendar
