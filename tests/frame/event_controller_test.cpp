/*
 * Checks a queue that takes actions from other threads and runs them on the main thread when a
 * frame is stepped, including delays, nested queueing and exceptions.
 */
#include "frame/event_controller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "frame_fixture.h"

using Lorvane::Event::EventController;

class EventControllerTest : public FrameTest {
 protected:
  EventController& Make() {
    auto& ec = Engine::Scene::Current().CreateRoot("Events").AddComponent<EventController>();
    ec.Initialize();
    return ec;
  }
};

TEST_F(EventControllerTest, ActionsFromManyThreadsAllRunOnMainThread) {
  auto& ec = Make();
  const auto mainThread = std::this_thread::get_id();
  std::atomic<int> wrongThread{0};
  // Plain int, as only the main thread should touch it; wrongThread is atomic because it counts
  // the cases where that fails.
  int ran = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i)
        ec.AddAction([&] {
          if (std::this_thread::get_id() != mainThread) ++wrongThread;
          ++ran;
        });
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(ran, 0);
  Frame();
  EXPECT_EQ(ran, 2000);
  EXPECT_EQ(wrongThread, 0);
}

TEST_F(EventControllerTest, DelayCountsGameTimeFromTheDequeueFrame) {
  auto& ec = Make();
  bool ran = false;
  std::thread([&] { ec.AddAction([&] { ran = true; }, 0.5f); }).join();
  Engine::Time::SetTimeScale(0.5f);
  Frames(59);  // 59 real frames = 0.49 s of game time
  EXPECT_FALSE(ran);
  // 62 frames at half speed make 0.517 s, past the delay even if the dequeue frame is not counted.
  Frames(3);
  EXPECT_TRUE(ran);
}

TEST_F(EventControllerTest, ActionsQueuedWhileDrainingRunSameFrame) {
  auto& ec = Make();
  std::vector<int> order;
  ec.AddAction([&] {
    order.push_back(1);
    // Queueing from inside a running action must not deadlock.
    ec.AddAction([&] { order.push_back(2); });
  });
  Frame();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(EventControllerTest, ThrowingActionLeavesTheRestForNextFrame) {
  auto& ec = Make();
  int after = 0;
  ec.AddAction([] { throw std::runtime_error("boom"); });
  ec.AddAction([&] { ++after; });
  Frame();
  EXPECT_EQ(after, 0);
  // The throwing action must already be off the queue, or it would throw again here and `after`
  // would stay 0.
  Frame();
  EXPECT_EQ(after, 1);
}
