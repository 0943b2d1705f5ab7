#pragma once
// The daily-challenge calendar of one month: which days were started and
// completed, and the month's three gifts.
#include <vector>

#include "engine/date_time.h"

namespace Lorvane::Strategy::DailyChallenge {

struct MonthInfo {
  enum class State { NeedCollect = 0, CanCollect = 1, Collected = 2 };

  struct DayInfo {
    bool isStart = false;
    bool isCompleted = false;
    template <class Self, class F>
    static void Members(Self& s, F&& field) {
      field("isStart", s.isStart);
      field("isCompleted", s.isCompleted);
    }
    bool operator==(const DayInfo&) const = default;
  };

  struct CollectInfo {
    int day = 0;     // completed days needed
    int reward = 0;  // gems
    State state = State::NeedCollect;
    template <class Self, class F>
    static void Members(Self& s, F&& field) {
      field("day", s.day);
      field("reward", s.reward);
      field("state", s.state);
    }
    bool operator==(const CollectInfo&) const = default;
  };

  Engine::DateTime time = Engine::DateTime::MinValue();  // first day of the month
  std::vector<DayInfo> dayInfos;                          // day 1 first
  std::vector<CollectInfo> collectInfos;

  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("time", s.time);
    field("dayInfos", s.dayInfos);
    field("collectInfos", s.collectInfos);
  }
  bool operator==(const MonthInfo& o) const {
    return time == o.time && time.Kind() == o.time.Kind() && dayInfos == o.dayInfos && collectInfos == o.collectInfos;
  }
};

}  // namespace Lorvane::Strategy::DailyChallenge
