#pragma once
// Something a routine can wait on: it keeps the routine waiting while
// keepWaiting() is true (resource loads, worker tasks, web requests).
namespace Engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool keepWaiting() const = 0;
  bool isDone() const { return !keepWaiting(); }
};

}  // namespace Engine
