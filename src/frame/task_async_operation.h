#pragma once
// Work run on a worker thread that a routine can wait on. The result (or the
// failure) is handed back on the main thread: the worker only fills a shared
// slot, and the first main-thread look at keepWaiting() publishes it. A task
// that throws still completes, carrying its error, so nothing waits for ever.
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/async_operation.h"
#include "engine/worker_pool.h"
#include "frame/log_manager.h"

namespace GameFramework {

namespace detail {
template <class T>
struct TaskSlot {
  std::mutex mutex;
  bool finished = false;
  std::optional<T> value;
  std::string error;
};
template <>
struct TaskSlot<void> {
  std::mutex mutex;
  bool finished = false;
  std::string error;
};
}  // namespace detail

template <class T = void>
class TaskAsyncOperation : public Engine::AsyncOperation {
 public:
  using Function = std::function<T()>;

  explicit TaskAsyncOperation(Function task) : task_(std::move(task)), slot_(std::make_shared<detail::TaskSlot<T>>()) {}

  static std::shared_ptr<TaskAsyncOperation> RunFunction(Function f) {
    auto op = std::make_shared<TaskAsyncOperation>(std::move(f));
    op->Run();
    return op;
  }
  static std::shared_ptr<TaskAsyncOperation> RunAction(Function f) { return RunFunction(std::move(f)); }

  // Starts the task on the worker pool; returns the operation itself.
  TaskAsyncOperation& Run() {
    if (started_) return *this;
    started_ = true;
    auto slot = slot_;
    auto task = std::move(task_);
    Engine::WorkerPool::Shared().Submit([slot, task = std::move(task)] {
      std::string error;
      if constexpr (std::is_void_v<T>) {
        try {
          if (task) task();
        } catch (const std::exception& e) {
          error = e.what()[0] ? e.what() : "task failed";
        } catch (...) {
          error = "task failed with an unknown exception";
        }
        std::lock_guard lock(slot->mutex);
        slot->error = std::move(error);
        slot->finished = true;
      } else {
        std::optional<T> value;
        try {
          if (task) value = task();
        } catch (const std::exception& e) {
          error = e.what()[0] ? e.what() : "task failed";
        } catch (...) {
          error = "task failed with an unknown exception";
        }
        std::lock_guard lock(slot->mutex);
        slot->value = std::move(value);
        slot->error = std::move(error);
        slot->finished = true;
      }
    });
    return *this;
  }

  // Main thread: true until the task has finished; the first false publishes
  // the result and logs a failure.
  bool keepWaiting() const override {
    if (!isKeepWaiting) return false;
    std::lock_guard lock(slot_->mutex);
    if (!slot_->finished) return true;
    if constexpr (!std::is_void_v<T>) {
      if (slot_->value) result_ = std::move(*slot_->value);
    }
    error_ = slot_->error;
    isKeepWaiting = false;
    if (!error_.empty()) LogManager::LogError("Task failed: " + error_, true);
    return false;
  }

  // Valid once keepWaiting() has returned false.
  bool Failed() const { return !isKeepWaiting && !error_.empty(); }
  const std::string& Error() const { return error_; }
  template <class U = T>
    requires(!std::is_void_v<U>)
  const U& Result() const {
    return result_;
  }

 private:
  struct Empty {};
  using Stored = std::conditional_t<std::is_void_v<T>, Empty, T>;

  Function task_;
  std::shared_ptr<detail::TaskSlot<T>> slot_;
  bool started_ = false;
  mutable bool isKeepWaiting = true;
  mutable Stored result_{};
  mutable std::string error_;
};

}  // namespace GameFramework
