#pragma once
// Typed multicast events: callbacks run in the order they were added, and a
// callback may add or remove subscriptions (its own included) while the event
// is being raised without disturbing the call in progress.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Ends a subscription when destroyed or reset, so a subscriber that can die
// before the event never leaves a dangling callback behind.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Reset();
      disconnect_ = std::exchange(other.disconnect_, nullptr);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Reset(); }

  // Ends the subscription now; harmless when already ended.
  void Reset() {
    if (disconnect_) std::exchange(disconnect_, nullptr)();
  }
  // Keeps the subscription for the life of the event.
  void Release() { disconnect_ = nullptr; }
  bool Connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  // Adds a callback for the life of the event; returns its id for Remove.
  Id Add(Callback callback) {
    const Id id = ++state_->nextId;
    state_->entries.push_back({id, std::move(callback), true});
    return id;
  }
  Event& operator+=(Callback callback) {
    Add(std::move(callback));
    return *this;
  }

  // Adds a callback that ends with the returned connection.
  [[nodiscard]] Connection Connect(Callback callback) {
    const Id id = Add(std::move(callback));
    std::weak_ptr<State> weak = state_;
    return Connection([weak, id] {
      if (auto s = weak.lock()) RemoveFrom(*s, id);
    });
  }

  void Remove(Id id) { RemoveFrom(*state_, id); }
  void Clear() {
    for (auto& e : state_->entries) e.live = false;
    Compact(*state_);
  }
  bool Empty() const {
    for (const auto& e : state_->entries)
      if (e.live) return false;
    return true;
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& e : state_->entries) n += e.live ? 1 : 0;
    return n;
  }

  // Calls every live callback that was present when the call began.
  void Invoke(Args... args) const {
    auto state = state_;  // keeps the list alive if a callback destroys the owner
    ++state->depth;
    const std::size_t n = state->entries.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!state->entries[i].live) continue;
      auto cb = state->entries[i].callback;  // a copy: the vector may grow
      if (cb) cb(args...);
    }
    --state->depth;
    Compact(*state);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    Id id;
    Callback callback;
    bool live;
  };
  struct State {
    std::vector<Entry> entries;
    Id nextId = 0;
    int depth = 0;
  };

  static void RemoveFrom(State& s, Id id) {
    for (auto& e : s.entries)
      if (e.id == id) e.live = false;
    Compact(s);
  }
  static void Compact(State& s) {
    if (s.depth > 0) return;
    std::erase_if(s.entries, [](const Entry& e) { return !e.live; });
  }

  std::shared_ptr<State> state_;
};

}  // namespace Engine
