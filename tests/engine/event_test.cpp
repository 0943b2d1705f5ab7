/*
 * Checks the order of event callbacks, changes to the list while it is being called, and the
 * lifetime of connections.
 */
#include "engine/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Event;

TEST(Event, CallsInOrderAdded) {
  Event<int> e;
  std::vector<std::string> calls;
  e.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
  e.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
  e.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Event, RemovalDuringCallSkipsLaterButFinishesCurrent) {
  Event<> e;
  std::vector<int> calls;
  Event<>::Id second = 0;
  e.Add([&] {
    calls.push_back(1);
    // The id is captured by reference because it is assigned only after this callback has been
    // added.
    e.Remove(second);
  });
  second = e.Add([&] { calls.push_back(2); });
  e.Add([&] { calls.push_back(3); });
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  calls.clear();
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(Event, CallbackAddedDuringCallRunsNextTime) {
  Event<> e;
  int added = 0;
  // Each Invoke adds another inner callback, but the second runs only the one left by the first,
  // so the count is 1.
  e.Add([&] { e.Add([&] { ++added; }); });
  e.Invoke();
  EXPECT_EQ(added, 0);
  e.Invoke();
  EXPECT_EQ(added, 1);
}

TEST(Event, ConnectionEndsSubscriptionWhenDestroyed) {
  Event<> e;
  int calls = 0;
  {
    auto c = e.Connect([&] { ++calls; });
    e.Invoke();
  }
  e.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(e.Empty());
}

TEST(Event, ConnectionOutlivingEventIsHarmless) {
  Engine::Connection c;
  {
    Event<> e;
    // Moving the connection to the outer scope lets it survive its event.
    c = e.Connect([] {});
  }
  c.Reset();  // must not touch the destroyed event
  SUCCEED();
}
