#pragma once
// Multi-frame routines as C++20 coroutines. A routine is started by a
// component (Component::StartRoutine), runs to its first wait at once, and is
// then stepped once per frame after Update until it ends or its owner is
// disabled or destroyed. Inside a routine:
//   co_await NextFrame{};           co_await WaitSeconds{0.5f};
//   co_await WaitRealSeconds{1};    co_await WaitUntil{[&]{ return ready; }};
//   co_await someTween;             co_await asyncOperation;   (or a shared_ptr to one)
//   co_await OtherRoutine();        (nested; its exception reaches the caller)
// GCC 12 destroys the temporaries of a co_await expression twice: build a
// predicate whose captures own anything (strings, shared_ptr) as a named
// variable before the co_await; [&] and [this] captures are fine inline.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async_operation.h"

namespace Engine {

class Tween;
using RoutineId = unsigned long;

struct NextFrame {};
struct WaitSeconds {
  float seconds;
};
struct WaitRealSeconds {
  float seconds;
};
// The predicate is held behind a plain pointer that the awaiting routine
// takes over: GCC 12 destroys temporaries of a co_await expression twice, so
// these awaitables keep a trivial destructor.
struct WaitUntil {
  template <class F>
  explicit WaitUntil(F&& f) : predicate(new std::function<bool()>(std::forward<F>(f))) {}
  std::function<bool()>* predicate;
};
struct WaitWhile {
  template <class F>
  explicit WaitWhile(F&& f) : predicate(new std::function<bool()>(std::forward<F>(f))) {}
  std::function<bool()>* predicate;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    std::function<bool()> wait;  // resume once this returns true
    Handle child;                // nested routine being awaited (owned)
    std::exception_ptr exception;
    std::exception_ptr childException;

    ~promise_type() {
      if (child) child.destroy();
    }
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    struct PredicateAwaiter {
      std::function<bool()> predicate;
      bool await_ready() const noexcept { return false; }
      void await_suspend(Handle h) { h.promise().wait = std::move(predicate); }
      void await_resume() const noexcept {}
    };
    struct NestedAwaiter {
      Handle nested;
      Handle parent{};
      NestedAwaiter(Handle n) : nested(n) {}
      NestedAwaiter(NestedAwaiter&& o) noexcept : nested(std::exchange(o.nested, {})), parent(o.parent) {}
      NestedAwaiter(const NestedAwaiter&) = delete;
      ~NestedAwaiter();
      bool await_ready() const noexcept { return !nested; }
      bool await_suspend(Handle h);
      void await_resume();
    };

    PredicateAwaiter await_transform(const NextFrame&);
    PredicateAwaiter await_transform(const WaitSeconds& w);
    PredicateAwaiter await_transform(const WaitRealSeconds& w);
    PredicateAwaiter await_transform(WaitUntil&& w);
    PredicateAwaiter await_transform(WaitWhile&& w);
    NestedAwaiter await_transform(Routine&& nested);
    PredicateAwaiter await_transform(AsyncOperation& op);
    template <class Op>
      requires std::is_base_of_v<AsyncOperation, Op>
    PredicateAwaiter await_transform(const std::shared_ptr<Op>& op) {
      std::shared_ptr<AsyncOperation> keep = op;
      return {[keep] { return !keep || !keep->keepWaiting(); }};
    }
    PredicateAwaiter await_transform(const std::shared_ptr<Tween>& tween);
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  // Resumes the innermost waiting routine if its wait is over; true when the
  // whole routine has finished.
  bool Step() { return handle_ ? StepHandle(handle_) : true; }
  static bool StepHandle(Handle h);
  // The exception that ended the routine, if any.
  std::exception_ptr Exception() const { return handle_ ? handle_.promise().exception : nullptr; }

 private:
  void Destroy() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }
  Handle handle_;
};

}  // namespace Engine
