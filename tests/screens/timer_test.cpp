// The question timer (the recovery offer uses it too): how it counts, stops,
// takes extra time and empties its ring.
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine_fixture.h"
#include "engine/image.h"
#include "screens/game/timer.h"

using Lorvane::Screens::Timer;

namespace {

class TimerTest : public EngineTest {
 protected:
  Timer& Make(float total, int segmentCount = 0) {
    Engine::Node& root = Engine::Scene::Current().CreateRoot("Timer");
    for (int i = 0; i < segmentCount; ++i)
      segments.push_back(&root.AddChild("Segment").AddComponent<Engine::Image>());
    Timer& t = root.AddComponent<Timer>();
    for (auto* s : segments) t.segments.emplace_back(s);
    t.SetTotalTime(total);
    t.OnTimeNumberChanged().Add([this](int n) { numbers.push_back(n); });
    t.OnComplete().Add([this] { ++completed; });
    t.Initialize();
    return t;
  }
  // Whole seconds of play at 60 frames a second.
  static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  std::vector<Engine::Image*> segments;
  std::vector<int> numbers;
  int completed = 0;
};

}  // namespace

TEST_F(TimerTest, CountsDownEveryWholeSecondAndCompletesOnce) {
  Timer& t = Make(5);
  t.Restart();
  Seconds(5.2f);
  EXPECT_EQ(numbers, (std::vector<int>{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsStart());
  EXPECT_EQ(t.TimeNumber(), 0);
  Seconds(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(TimerTest, PauseHoldsTheTimeAndAStopHoldsItUntilReset) {
  Timer& t = Make(25);
  t.Restart();
  Seconds(2);
  t.Pause(false);
  const float held = t.Time();
  Seconds(3);
  EXPECT_FLOAT_EQ(t.Time(), held);
  t.Restart();
  Seconds(1);
  EXPECT_NEAR(t.Time(), held - 1, 0.05f);

  t.Pause(true);
  t.Restart();  // the question ended: no restart
  Seconds(2);
  EXPECT_FALSE(t.IsStart());
  t.ResetTimer();
  t.Restart();
  EXPECT_TRUE(t.IsStart());
  EXPECT_FLOAT_EQ(t.Value(), 1);
}

TEST_F(TimerTest, AddedTimeRoundsHalvesToEvenAndClampsTheRing) {
  struct Case {
    float total, value, add;
    int number;
    float valueAfter;
  };
  const Case cases[] = {
      {25, 0.5f, 0, 12, 0.5f},     // 12.5 s: halves go to the even number
      {25, 0.3f, 0, 8, 0.3f},      // 7.5 s
      {25, 0.5f, 20, 32, 1.0f},    // more than the ring holds: the number says it, the ring is full
      {50, 0.0f, 10, 10, 0.2f},
  };
  for (const auto& c : cases) {
    Engine::Scene::Current().Clear();
    Timer& t = Make(c.total);
    t.SetValue(c.value);
    t.AddTime(c.add);
    EXPECT_EQ(t.TimeNumber(), c.number) << c.total << " " << c.value << " " << c.add;
    EXPECT_FLOAT_EQ(t.Value(), c.valueAfter);
  }
}

TEST_F(TimerTest, TimeAndValueAreClamped) {
  Timer& t = Make(25);
  t.SetTime(40);
  EXPECT_FLOAT_EQ(t.Value(), 1);
  t.SetTime(-3);
  EXPECT_FLOAT_EQ(t.Value(), 0);
  t.SetValue(2);
  EXPECT_FLOAT_EQ(t.Time(), 25);
}

TEST_F(TimerTest, RingEmptiesSegmentBySegment) {
  Timer& t = Make(25, 5);
  t.SetTime(18);  // 7 of 25 seconds gone: the first piece is out, the second 40 % gone
  t.ForceUpdate();
  EXPECT_NEAR(segments[0]->alpha(), 0, 1e-4);
  EXPECT_NEAR(segments[1]->alpha(), 0.6f, 1e-4);
  EXPECT_NEAR(segments[2]->alpha(), 1, 1e-4);
  EXPECT_NEAR(segments[4]->alpha(), 1, 1e-4);
}
