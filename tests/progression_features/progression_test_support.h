#pragma once
// Shared set-up of the progression feature tests: a feature clock driven by
// the injectable wall clock, and small Normal collections.
#include <memory>
#include <string>

#include "content/core/collection.h"
#include "content/core/common_question.h"
#include "engine/clock.h"
#include "engine/date_time.h"
#include "frame/event_list.h"
#include "progression/strategy/strategy_manager.h"

namespace ProgressionTest {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using TimeChangedData = Lorvane::Strategy::StrategyManager::TimeChangedData;

// Raises the clock events the way the strategy manager does, from the
// previous reading of the wall clock to the new one.
class FeatureClock {
 public:
  GameFramework::Event<const TimeChangedData&> onTimeChanged;

  ~FeatureClock() { Engine::Clock::UseSystemClock(); }

  static DateTime Local(int y, int mo, int d, int h = 12, int mi = 0) {
    return DateTime::FromCivil(y, mo, d, h, mi, 0, 0, DateTimeKind::Local);
  }
  // The first event after install: from the minimum date, every flag set.
  void Start(DateTime local) {
    Engine::Clock::Set(local.ToUniversalTime());
    Raise();
  }
  void Advance(TimeSpan span) {
    Engine::Clock::Advance(span);
    Raise();
  }
  void AdvanceDays(int days) { Advance(TimeSpan::FromDays(days)); }
  DateTime Now() const { return now; }

 private:
  void Raise() {
    const DateTime next = Engine::Clock::Now();
    onTimeChanged(Lorvane::Strategy::StrategyManager::MakeTimeChangedData(now, next, launch));
    launch = false;
    now = next;
  }
  DateTime now = DateTime::MinValue();
  bool launch = true;
};

// `count` questions, three to a level and four levels to a chapter; `tag`
// gives each question's first tag ("" for none).
template <class Tag>
std::shared_ptr<Lorvane::Core::Collection> MakeCollection(int count, Tag tag) {
  auto collection = std::make_shared<Lorvane::Core::Collection>();
  for (int i = 0; i < count; ++i) {
    if (i % 12 == 0) collection->Chapters().emplace_back();
    auto& chapter = collection->Chapters().back();
    if (i % 3 == 0) chapter.Levels().emplace_back();
    auto question = std::make_shared<Lorvane::Core::CommonQuestion>();
    question->SetText("Question " + std::to_string(i));
    const std::string t = tag(i);
    if (!t.empty()) question->Tags().push_back(t);
    chapter.Levels().back().Questions().push_back(question);
  }
  return collection;
}

inline std::shared_ptr<Lorvane::Core::Collection> MakeCollection(int count) {
  return MakeCollection(count, [](int) { return std::string(); });
}

}  // namespace ProgressionTest
