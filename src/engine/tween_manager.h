#pragma once
// Plays every top-level tween once per frame (after routines, before
// LateUpdate) and drops finished ones and those whose target is gone.
#include <functional>
#include <vector>

#include "engine/tween.h"

namespace Engine {

class TweenManager {
 public:
  // Registers a tween to play; factories call this.
  static void Add(const TweenPtr& tween);
  static void Update();
  // Kills every tween, without completing them (tests, shutdown).
  static void KillAll();
  static std::size_t ActiveCount();
  // Visits every active top-level tween (the script driver tells endless loops from work in progress).
  static void ForEachActive(const std::function<void(const Tween&)>& visit);

 private:
  static std::vector<TweenPtr>& List();
  static std::vector<TweenPtr>& Pending();
};

}  // namespace Engine
