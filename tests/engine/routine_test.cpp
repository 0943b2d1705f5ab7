/*
 * Checks coroutines that run as routines owned by a component: when they resume, what they can
 * wait for, how exceptions travel and when they are stopped. Each test starts a routine on a fresh
 * host, advances frames and reads the variables the routine writes by reference.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/tweens.h"
#include "engine_fixture.h"

// Routine lambdas are named so their captures outlive the coroutine frame:
// a temporary lambda's captures die at the end of the statement.

namespace {
// An empty component that serves only as the owner of routines.
class Host : public Engine::Component {};
}  // namespace

class RoutineTest : public EngineTest {
 protected:
  Host& MakeHost() { return Engine::Scene::Current().CreateRoot("Host").AddComponent<Host>(); }
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
  auto& host = MakeHost();
  std::vector<int> steps;
  auto body = [&]() -> Engine::Routine {
    steps.push_back(0);
    co_await Engine::NextFrame{};
    steps.push_back(1);
    co_await Engine::NextFrame{};
    steps.push_back(2);
  };
  host.StartRoutine(body());
  // The first step is there before any frame has run, so the body starts inside StartRoutine.
  EXPECT_EQ(steps, (std::vector<int>{0}));
  Frame();
  EXPECT_EQ(steps, (std::vector<int>{0, 1}));
  Frame();
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, WaitSecondsFollowsScaledTimeAndRealSecondsDoNot) {
  auto& host = MakeHost();
  bool scaledDone = false, realDone = false;
  auto routine1 = [&]() -> Engine::Routine {
    co_await Engine::WaitSeconds{1.0f};
    scaledDone = true;
  };
  host.StartRoutine(routine1());
  auto routine2 = [&]() -> Engine::Routine {
    co_await Engine::WaitRealSeconds{1.0f};
    realDone = true;
  };
  host.StartRoutine(routine2());
  // Both waits have already begun, so the new scale has to reach a wait in progress.
  Engine::Time::SetTimeScale(0.5f);
  Frames(60, 1.0f / 60);  // one real second, half a game second
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(scaledDone);
  // That makes 121 frames, or about 1.008 game seconds at half speed; the odd frame keeps rounding
  // from leaving the wait just short of 1.
  Frames(61, 1.0f / 60);
  EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, NestedRoutineExceptionReachesCaller) {
  auto& host = MakeHost();
  std::string caught;
  auto inner = []() -> Engine::Routine {
    co_await Engine::NextFrame{};
    throw std::runtime_error("broken file");
  };
  auto routine3 = [&]() -> Engine::Routine {
    try {
      // The inner routine throws only after it has been suspended and resumed by a frame, so the
      // exception has to be passed on to the waiting routine and not straight up the call stack.
      co_await inner();
    } catch (const std::exception& e) {
      caught = e.what();
    }
  };
  host.StartRoutine(routine3());
  Frame();
  Frame();
  EXPECT_EQ(caught, "broken file");
}

TEST_F(RoutineTest, StoppedWhenOwnerDisabledOrDestroyed) {
  auto& host = MakeHost();
  int ticks = 0;
  auto loop = [&]() -> Engine::Routine {
    for (;;) {
      ++ticks;
      co_await Engine::NextFrame{};
    }
  };
  host.StartRoutine(loop());
  Frame();
  // One tick comes from StartRoutine and one from the frame.
  EXPECT_EQ(ticks, 2);
  host.node().SetActive(false);
  Frames(3);
  EXPECT_EQ(ticks, 2);
  // Disabling the node removes the routine from its owner; it is not merely paused.
  EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineMayDisableItsOwnNode) {
  auto& host = MakeHost();
  bool after = false;
  auto routine4 = [&]() -> Engine::Routine {
    co_await Engine::NextFrame{};
    host.node().SetActive(false);  // stops this very routine while it runs
    // Stopping takes effect at the next co_await, so the rest of this step still runs and the
    // coroutine frame must stay alive until then. The last assignment is never reached, which
    // leaves the flag true.
    after = true;
    co_await Engine::NextFrame{};
    after = false;
  };
  host.StartRoutine(routine4());
  Frames(3);
  EXPECT_TRUE(after);
}

TEST_F(RoutineTest, WaitsForTweenAndUntil) {
  auto& host = MakeHost();
  float value = 0;
  bool tweenDone = false, untilDone = false;
  auto routine5 = [&]() -> Engine::Routine {
    co_await Engine::Tweens::Float(0, 1, 0.5f, [&](float v) { value = v; });
    tweenDone = true;
    // The tween ends at 1, so the condition cannot hold until the test itself sets the value to 3.
    co_await Engine::WaitUntil{[&] { return value > 2; }};
    untilDone = true;
  };
  host.StartRoutine(routine5());
  Frames(29);
  EXPECT_FALSE(tweenDone);
  Frames(3);
  EXPECT_TRUE(tweenDone);
  EXPECT_FALSE(untilDone);
  value = 3;
  Frame();
  EXPECT_TRUE(untilDone);
}

TEST_F(RoutineTest, WaitUntilWithHeavyCaptureIsFreedOnce) {
  // Guards a compiler fault: GCC 12 destroys temporaries of a co_await
  // expression twice, so the awaitable is trivially destructible and a
  // predicate with owning captures is named before the co_await.
  auto& host = MakeHost();
  auto flag = std::make_shared<bool>(false);
  // 64 characters are more than common string implementations store inline, so the capture owns
  // heap memory and a double destruction would be a double free.
  std::string big(64, 'x');
  bool done = false;
  auto routine = [&]() -> Engine::Routine {
    auto ready = [flag, big] { return *flag && big.size() == 64; };
    co_await Engine::WaitUntil{ready};
    done = true;
  };
  host.StartRoutine(routine());
  Frames(2);
  EXPECT_FALSE(done);
  *flag = true;
  Frames(2);
  EXPECT_TRUE(done);
  // Only the test's own pointer remains: every copy of the predicate has released its share.
  EXPECT_EQ(flag.use_count(), 1);
}
