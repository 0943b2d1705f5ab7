/*
 * Turns a stored month and a clock reading into plain display values in one pass and keeps no
 * state between calls. Build takes the shape of the grid from `now` alone, so the days are laid
 * out whatever the record holds. Checks, progress and gifts come from the record, and only while
 * it covers the same month as `now`. BuildGift then maps each gift's state to its look and to
 * whether it can be pressed.
 */
#include "progression/daily_challenge/calendar_view_data.h"

#include "frame/date_time_extension.h"
#include "progression/daily_challenge/daily_challenge_manager.h"

namespace Lorvane::Strategy::DailyChallenge {

using FrameworkTools::System::DateTimeExtension;

const char* CalendarViewData::MonthKey(int month) {
  static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  // Months count from 1 and the table from 0; a number outside 1 to 12 gives an empty key instead
  // of reading past the table.
  return month >= 1 && month <= 12 ? kMonths[month - 1] : "";
}

CalendarViewData::Gift CalendarViewData::BuildGift(int boxIndex, const MonthInfo::CollectInfo& info, int daysInMonth) {
  Gift gift;
  gift.boxIndex = boxIndex;
  gift.day = info.day;
  gift.reward = info.reward;
  gift.state = info.state;
  // A gift for day 15 of a 30-day month sits at 0.5, and the gift for the last day at 1, the end
  // of the bar.
  gift.position = daysInMonth > 0 ? static_cast<float>(info.day) / static_cast<float>(daysInMonth) : 0;
  gift.rewardText = "\u00d7" + std::to_string(info.reward);
  gift.lit = info.state == MonthInfo::State::CanCollect;
  gift.tint = info.state == MonthInfo::State::Collected ? 0.5f : 1.0f;
  gift.mark = info.state == MonthInfo::State::Collected ? 1.0f : 0.0f;
  gift.buttonEnabled = info.state == MonthInfo::State::CanCollect;
  return gift;
}

CalendarViewData CalendarViewData::Build(const MonthInfo& month, Engine::DateTime now, bool todayComplete,
                                         const std::string& currentLevelName) {
  CalendarViewData view;
  view.titleKey = MonthKey(now.Month());
  const Engine::DateTime first = DateTimeExtension::ToDate(now, 1);
  // A month that begins on a Wednesday gives 3 empty cells, which puts day 1 in the fourth column.
  view.emptyCellCount = static_cast<int>(first.DayOfWeek());
  for (int i = 0; i < view.emptyCellCount; ++i) view.emptyCellNames.push_back("DayObject " + std::to_string(i));

  const int daysInMonth = DateTimeExtension::DaysInMonth(now);
  // A stored month that is not this one (the roll-over has not run yet)
  // shows no progress rather than last month's.
  const bool sameMonth = DailyChallengeManager::IsInMonth(month, now);
  for (int d = 1; d <= daysInMonth; ++d) {
    Day day;
    day.day = d;
    day.background = d < now.Day() ? 0 : (d == now.Day() ? 1 : 2);
    day.numberColour = d <= now.Day() ? 0 : 1;
    // Day d is kept in slot d - 1; the size check leaves days beyond a shorter record unchecked.
    day.checked = sameMonth && d - 1 < static_cast<int>(month.dayInfos.size()) && month.dayInfos[d - 1].isCompleted;
    view.days.push_back(day);
  }
  const int completed = sameMonth ? DailyChallengeManager::CompletedDayCount(month) : 0;
  view.progress = daysInMonth > 0 ? static_cast<float>(completed) / static_cast<float>(daysInMonth) : 0;
  if (sameMonth)
    for (int i = 0; i < static_cast<int>(month.collectInfos.size()); ++i)
      view.gifts.push_back(BuildGift(i, month.collectInfos[i], daysInMonth));

  if (todayComplete) {
    view.playAction = PlayAction::PlayNormalLevel;
    view.playKey = "Level {index}";
    view.playLevelName = currentLevelName;
  } else {
    view.playAction = PlayAction::PlayChallenge;
    view.playKey = "Play";
  }
  return view;
}

}  // namespace Lorvane::Strategy::DailyChallenge
