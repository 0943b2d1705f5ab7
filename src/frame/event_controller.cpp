/*
 * Queues callbacks under a lock and runs them from Update in the order they were added. Delayed
 * ones pass through the same queue, then wait in a routine.
 */
#include "frame/event_controller.h"

#include <exception>

#include "frame/log_manager.h"

namespace Lorvane::Event {

void EventController::OnInitialize() {
  std::lock_guard lock(lockObj);
  // An AddAction that came earlier may have created the queue already; its entries must be kept.
  if (!actions) actions = std::make_unique<std::deque<Action>>();
}

void EventController::AddAction(Action action) {
  std::lock_guard lock(lockObj);
  if (!actions) actions = std::make_unique<std::deque<Action>>();
  actions->push_back(std::move(action));
}

void EventController::AddAction(Action action, float delay) {
  // The routine is started from the queue, so StartRoutine runs on the thread that calls Update,
  // whichever thread called here.
  AddAction([this, action = std::move(action), delay]() mutable { StartRoutine(WaitAction(std::move(action), delay)); });
}

// The action is taken by value because the lambda that starts this routine is gone before the wait
// ends.
Engine::Routine EventController::WaitAction(Action action, float delay) {
  co_await Engine::WaitSeconds{delay};
  if (action) action();
}

std::size_t EventController::PendingCount() const {
  std::lock_guard lock(lockObj);
  return actions ? actions->size() : 0;
}

void EventController::Update() {
  // Callbacks enqueued while draining run in the same frame; one that throws
  // ends this frame's draining and the rest wait for the next frame.
  for (;;) {
    Action next;
    {
      // Released before the action runs, since an action may call AddAction, which takes the same
      // non-recursive mutex.
      std::lock_guard lock(lockObj);
      if (!actions || actions->empty()) return;
      next = std::move(actions->front());
      actions->pop_front();
    }
    if (!next) continue;
    try {
      next();
    } catch (const std::exception& e) {
      GameFramework::LogManager::LogException(e, "Queued action failed");
      return;
    }
  }
}

}  // namespace Lorvane::Event
