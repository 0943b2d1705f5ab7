/*
 * Advances coroutines one step at a time by polling. Each co_await is turned into a predicate, or
 * into a nested routine owned by the waiting one, and StepHandle resumes a routine only once that
 * wait is over. A nested routine's exception is carried to its parent and thrown there at the
 * co_await.
 */
#include "engine/routine.h"

#include "engine/time.h"
#include "engine/tween.h"

namespace Engine {

// Returns true once the routine has finished. A child is stepped first and its parent stays
// suspended until it is done; its exception is saved before its frame is destroyed.
bool Routine::StepHandle(Handle h) {
  if (h.done()) return true;
  auto& p = h.promise();
  if (p.child) {
    if (!StepHandle(p.child)) return false;
    p.childException = p.child.promise().exception;
    std::exchange(p.child, {}).destroy();
  } else if (p.wait) {
    if (!p.wait()) return false;
  }
  // Cleared before resuming, because the resumed code may store its next wait here.
  p.wait = nullptr;
  h.resume();
  return h.done();
}

Routine::promise_type::PredicateAwaiter Routine::promise_type::await_transform(const NextFrame&) {
  const long frame = Time::frameCount();
  return PredicateAwaiter{[frame] { return Time::frameCount() > frame; }};
}

// Both conditions must hold, so even a wait of zero seconds lasts until a later frame.
Routine::promise_type::PredicateAwaiter Routine::promise_type::await_transform(const WaitSeconds& w) {
  const long frame = Time::frameCount();
  const double until = Time::time() + w.seconds;
  return PredicateAwaiter{[frame, until] { return Time::frameCount() > frame && Time::time() >= until; }};
}

Routine::promise_type::PredicateAwaiter Routine::promise_type::await_transform(const WaitRealSeconds& w) {
  const long frame = Time::frameCount();
  const double until = Time::unscaledTime() + w.seconds;
  return PredicateAwaiter{[frame, until] { return Time::frameCount() > frame && Time::unscaledTime() >= until; }};
}

Routine::promise_type::PredicateAwaiter Routine::promise_type::await_transform(WaitUntil&& w) {
  std::shared_ptr<std::function<bool()>> pred(std::exchange(w.predicate, nullptr));
  return PredicateAwaiter{[pred] { return !pred || !*pred || (*pred)(); }};
}

// A missing predicate ends the wait at once, here as in WaitUntil, rather than blocking forever.
Routine::promise_type::PredicateAwaiter Routine::promise_type::await_transform(WaitWhile&& w) {
  std::shared_ptr<std::function<bool()>> pred(std::exchange(w.predicate, nullptr));
  return PredicateAwaiter{[pred] { return !pred || !*pred || !(*pred)(); }};
}

// Keeps only a pointer, so the operation must outlive the wait.
Routine::promise_type::PredicateAwaiter Routine::promise_type::await_transform(AsyncOperation& op) {
  AsyncOperation* o = &op;
  return PredicateAwaiter{[o] { return !o->keepWaiting(); }};
}

// The weak reference does not keep the tween alive; one that is gone counts as finished.
Routine::promise_type::PredicateAwaiter Routine::promise_type::await_transform(const std::shared_ptr<Tween>& tween) {
  std::weak_ptr<Tween> weak = tween;
  return PredicateAwaiter{[weak] {
    auto t = weak.lock();
    return !t || !t->IsActive();
  }};
}

using NestedAwaiter = Routine::promise_type::NestedAwaiter;

// Steps the nested routine at once. If it finishes, the parent carries on without suspending;
// otherwise ownership moves to the parent's promise, and StepHandle drives it from there.
bool NestedAwaiter::await_suspend(Routine::Handle h) {
  parent = h;
  if (Routine::StepHandle(nested)) return false;  // finished within this frame
  h.promise().child = std::exchange(nested, {});
  return true;
}

void NestedAwaiter::await_resume() {
  std::exception_ptr e;
  if (nested) {  // finished synchronously; we still own it
    e = nested.promise().exception;
    std::exchange(nested, {}).destroy();
  } else if (parent) {
    e = std::exchange(parent.promise().childException, nullptr);
  }
  if (e) std::rethrow_exception(e);
}

NestedAwaiter::~NestedAwaiter() {
  if (nested) nested.destroy();
}

NestedAwaiter Routine::promise_type::await_transform(Routine&& r) { return NestedAwaiter(std::exchange(r.handle_, {})); }

}  // namespace Engine
