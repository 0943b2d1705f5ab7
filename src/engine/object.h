#pragma once
// Liveness of scene objects. Nodes and components own a lifetime block that
// outlives them; `Handle<T>` holds the block weakly-by-flag, so a handle to a
// destroyed object reads as empty instead of dangling.
#include <memory>

namespace Engine {

namespace detail {
struct Lifetime {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object() : lifetime_(std::make_shared<detail::Lifetime>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { lifetime_->alive = false; }

  const std::shared_ptr<detail::Lifetime>& Lifetime() const { return lifetime_; }

 private:
  std::shared_ptr<detail::Lifetime> lifetime_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : ptr_(object), life_(object ? object->Lifetime() : nullptr) {}
  Handle(T& object) : Handle(&object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<detail::Lifetime> life_;
};

// True when `h` points at a live object (for raw pointers: non-null).
template <class T>
bool IsAlive(const Handle<T>& h) {
  return static_cast<bool>(h);
}

}  // namespace Engine
