/*
 * Feeds frame time to top-level tweens. New ones wait in Pending until the next Update moves them
 * into List, so a callback that creates a tween does not grow the vector being walked.
 */
#include "engine/tween_manager.h"

#include <algorithm>

#include "engine/time.h"

namespace Engine {

std::vector<TweenPtr>& TweenManager::List() {
  static std::vector<TweenPtr> list;
  return list;
}

std::vector<TweenPtr>& TweenManager::Pending() {
  static std::vector<TweenPtr> pending;
  return pending;
}

void TweenManager::Add(const TweenPtr& tween) {
  if (tween) Pending().push_back(tween);
}

void TweenManager::Update() {
  auto& list = List();
  // Tweens created during this frame start on the next one.
  auto& pending = Pending();
  list.insert(list.end(), pending.begin(), pending.end());
  pending.clear();
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenPtr t = list[i];
    // A tween can be marked nested after it was added, so it is skipped here and dropped below.
    if (!t->IsActive() || t->nested()) continue;
    // Checked before advancing, because setters may hold raw pointers into the target.
    if (t->TargetLost()) {
      t->Kill(false);
      continue;
    }
    t->Advance(t->unscaled() ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  std::erase_if(list, [](const TweenPtr& t) { return !t->IsActive() || t->nested(); });
}

void TweenManager::KillAll() {
  // Both lists are emptied first, so a tween added by an OnKill callback lands in the fresh
  // Pending list and survives this call.
  auto list = std::move(List());
  List().clear();
  auto pending = std::move(Pending());
  Pending().clear();
  for (auto& t : list) t->Kill(false);
  for (auto& t : pending) t->Kill(false);
}

std::size_t TweenManager::ActiveCount() {
  std::size_t n = 0;
  for (auto& t : List()) n += t->IsActive() && !t->nested();
  for (auto& t : Pending()) n += t->IsActive() && !t->nested();
  return n;
}

void TweenManager::ForEachActive(const std::function<void(const Tween&)>& visit) {
  for (auto& t : List())
    if (t->IsActive() && !t->nested()) visit(*t);
  for (auto& t : Pending())
    if (t->IsActive() && !t->nested()) visit(*t);
}

}  // namespace Engine
