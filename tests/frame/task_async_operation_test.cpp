/*
 * Checks that work handed to a task operation can be polled through keepWaiting() until it ends,
 * and that its value, error or completion can then be read.
 */
#include "frame/task_async_operation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "frame/log_manager.h"

using GameFramework::TaskAsyncOperation;

namespace {
// Waits (bounded) for the worker; the operation itself never blocks.
template <class Op>
bool Settle(Op& op) {
  // At most 2000 sleeps of 1 ms, so a task that hangs fails the test after a few seconds instead
  // of blocking the run.
  for (int i = 0; i < 2000 && op.keepWaiting(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return !op.keepWaiting();
}
}  // namespace

TEST(TaskAsyncOperation, ResultPublishedWhenFinished) {
  auto op = TaskAsyncOperation<std::string>::RunFunction([] { return std::string("parsed"); });
  ASSERT_TRUE(Settle(*op));
  EXPECT_FALSE(op->Failed());
  EXPECT_EQ(op->Result(), "parsed");
}

TEST(TaskAsyncOperation, ThrowingTaskCompletesWithItsError) {
  // Emptied so that an entry from an earlier test cannot satisfy the search below.
  GameFramework::LogManager::Clear();
  auto op = TaskAsyncOperation<int>::RunFunction([]() -> int { throw std::runtime_error("bad padding"); });
  ASSERT_TRUE(Settle(*op));
  EXPECT_TRUE(op->Failed());
  EXPECT_EQ(op->Error(), "bad padding");
  bool logged = false;
  for (const auto& e : GameFramework::LogManager::Messages()) logged |= e.text.find("bad padding") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST(TaskAsyncOperation, VoidActionReportsCompletion) {
  // Atomic because the action may run on another thread.
  std::atomic<bool> ran{false};
  auto op = TaskAsyncOperation<void>::RunAction([&] { ran = true; });
  ASSERT_TRUE(Settle(*op));
  EXPECT_TRUE(ran);
  EXPECT_FALSE(op->Failed());
}
