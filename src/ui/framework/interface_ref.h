#pragma once
// A reference to an interface that a scene component implements (or that an
// owner shares): empty once the component is destroyed, so elements that
// outlive their view's node never reach a dead object.
#include <memory>

#include "engine/object.h"

namespace GameFramework::UI {

template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  // Watches the component behind `target` when it is a scene object.
  explicit InterfaceRef(I* target) : ptr(target) {
    if (auto* object = dynamic_cast<Engine::Object*>(target)) life = object->Lifetime();
  }
  // Shares ownership of a plain object.
  explicit InterfaceRef(std::shared_ptr<I> shared) : owned(std::move(shared)), ptr(owned.get()) {}

  I* Get() const {
    if (!ptr) return nullptr;
    if (life && !life->alive) return nullptr;
    return ptr;
  }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  std::shared_ptr<I> owned;
  I* ptr = nullptr;
  std::shared_ptr<Engine::detail::Lifetime> life;
};

}  // namespace GameFramework::UI
