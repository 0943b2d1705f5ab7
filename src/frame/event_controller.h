#pragma once
// The main-thread work queue: the one structure other threads touch. Platform
// callbacks (sign-in, ads, store) hand their work over with AddAction; the
// queue drains every frame on the main thread.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "frame/singleton_behaviour.h"

namespace Lorvane::Event {

class EventController : public GameFramework::SingletonBehaviour<EventController> {
 public:
  using Action = std::function<void()>;

  // Callable from any thread.
  void AddAction(Action action);
  // Runs `action` on the main thread `delay` seconds of game time after the
  // frame that takes it from the queue. Callable from any thread.
  void AddAction(Action action, float delay);

  void Update() override;
  std::size_t PendingCount() const;

 protected:
  void OnInitialize() override;

 private:
  Engine::Routine WaitAction(Action action, float delay);

  static inline std::mutex lockObj;
  std::unique_ptr<std::deque<Action>> actions;
};

}  // namespace Lorvane::Event
