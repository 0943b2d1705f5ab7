#pragma once
// One registered instance per type: the slot is set whenever a T is created
// (a second instance overwrites the first) and cleared only by tests.
#include "frame/game_framework_behaviour.h"

namespace GameFramework {

template <class T>
class SingletonBehaviour : public GameFrameworkBehaviour {
 public:
  static T* Instance() { return instance_; }
  // Tests only: forget the registered instance.
  static void ResetInstance() { instance_ = nullptr; }

  void Awake() override { SetInstance(); }

 protected:
  void SetInstance() { instance_ = dynamic_cast<T*>(this); }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace GameFramework
