#pragma once
// Everything the calendar pop-up shows, worked out from the month record and
// the feature clock, so the view only lays it out: the title key, the empty
// cells before day 1, each day's look, the progress bar, the gift boxes and
// the play button.
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "storage/types/month_info.h"

namespace Lorvane::Strategy::DailyChallenge {

class CalendarViewData {
 public:
  struct Day {
    int day = 0;
    int background = 0;  // 0 past, 1 today, 2 future
    int numberColour = 0;  // 0 past and today, 1 future
    bool checked = false;  // the challenge was completed that day
  };
  struct Gift {
    int boxIndex = 0;
    int day = 0;
    int reward = 0;
    MonthInfo::State state = MonthInfo::State::NeedCollect;
    float position = 0;       // x as a fraction of the bar's width
    std::string rewardText;   // "×{reward}"
    bool lit = false;         // the lit picture instead of the closed one
    float tint = 1;           // 0.5 grey once collected
    float mark = 0;           // check mark fill
    bool buttonEnabled = false;
  };
  enum class PlayAction { PlayChallenge, PlayNormalLevel };

  std::string titleKey;             // English month name
  int emptyCellCount = 0;           // weekday of day 1, Sunday 0
  std::vector<std::string> emptyCellNames;  // "DayObject {n}"
  std::vector<Day> days;
  float progress = 0;               // completed days / days of the month
  std::vector<Gift> gifts;
  PlayAction playAction = PlayAction::PlayChallenge;
  std::string playKey;              // "Play" or "Level {index}"
  std::string playLevelName;        // the insert of "Level {index}"

  // `month` is the stored calendar, `now` the feature clock's local time.
  static CalendarViewData Build(const MonthInfo& month, Engine::DateTime now, bool todayComplete,
                                const std::string& currentLevelName);
  static Gift BuildGift(int boxIndex, const MonthInfo::CollectInfo& info, int daysInMonth);
  static const char* MonthKey(int month);
};

}  // namespace Lorvane::Strategy::DailyChallenge
