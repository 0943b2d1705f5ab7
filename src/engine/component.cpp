/*
 * Drives a component's lifecycle flags and its routines. Activation changes arrive through
 * NotifyActivation, which pairs each OnEnable with one OnDisable by means of live_. Routines sit
 * in one vector that may grow or be marked while one of them runs, so stopping only flags an
 * entry, and entries are erased when no routine is being stepped.
 */
#include "engine/component.h"

#include <algorithm>

#include "engine/debug.h"
#include "engine/node.h"

namespace Engine {

Component::~Component() { routines_.clear(); }

RectTransform& Component::rectTransform() const { return node_->rectTransform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && node_ && node_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive node only the flag changes; NotifyActivation reads it when the node becomes
  // active.
  if (node_ && node_->activeInHierarchy() && !destroyed_) NotifyActivation(enabled);
}

void Component::NotifyActivation(bool active) {
  if (destroyed_) return;
  if (active) {
    // Awake does not depend on enabled_, so a disabled component on an active node still gets it.
    if (!awake_) {
      awake_ = true;
      Awake();
    }
    // Tested after Awake because Awake may disable the component, deactivate the node, or already
    // have caused OnEnable through SetEnabled.
    if (enabled_ && !live_ && node_->activeInHierarchy()) {
      live_ = true;
      OnEnable();
    }
  } else if (live_) {
    // Cleared before the hook runs, so a nested deactivation from OnDisable does not call it
    // twice.
    live_ = false;
    StopAllRoutines();
    OnDisable();
  }
}

void Component::RunStart() {
  // A component that is not live keeps its Start for a later call.
  if (started_ || !live_) return;
  started_ = true;
  Start();
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!routine.Valid()) return 0;
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("Routine not started: its component is inactive (" + (node_ ? node_->Path() : std::string("?")) +
                      ")");
    // Ids are counted from 1, so 0 means that nothing was started.
    return 0;
  }
  const RoutineId id = ++nextRoutineId_;
  // Like the engine we stand in for, a routine runs synchronously up to its
  // first wait, so work before the first co_await happens in this frame.
  routines_.push_back({id, std::move(routine)});
  StepRoutine(routines_.size() - 1);
  // Skipped while another routine is being stepped, since erasing would shift the indexes
  // TickRoutines is looping over.
  if (stepping_ == 0) std::erase_if(routines_, [](const Running& r) { return r.stopped; });
  return id;
}

bool Component::StepRoutine(std::size_t index) {
  const RoutineId id = routines_[index].id;
  // The handle is copied out because a routine that starts another may reallocate the vector and
  // invalidate references into it.
  const Routine::Handle h = routines_[index].routine.handle();
  // Steps can nest when a routine starts another, so the outer id is put back afterwards.
  const RoutineId outer = stepping_;
  stepping_ = id;
  const bool done = Routine::StepHandle(h);
  stepping_ = outer;
  // The vector may have grown while the routine ran; find the entry again
  // (usually still at its index).
  std::size_t at = index < routines_.size() && routines_[index].id == id ? index : routines_.size();
  for (std::size_t i = 0; at == routines_.size() && i < routines_.size(); ++i)
    if (routines_[i].id == id) at = i;
  if (at < routines_.size()) {
    Running& r = routines_[at];
    if (done) {
      if (auto e = h.promise().exception) {
        try {
          std::rethrow_exception(e);
        } catch (const std::exception& ex) {
          Debug::LogError(std::string("Routine failed: ") + ex.what());
        } catch (...) {
          Debug::LogError("Routine failed with an unknown exception");
        }
      }
      r.stopped = true;
    }
    // The routine has returned by now, so its frame can be released even if it stopped itself.
    if (r.stopped) r.routine = Routine();
  }
  return done;
}

void Component::StopRoutine(RoutineId id) {
  for (auto& r : routines_) {
    if (r.id != id) continue;
    r.stopped = true;
    // The routine being stepped is only marked, because destroying its frame would pull it from
    // under the running code; StepRoutine releases it later.
    if (id != stepping_) r.routine = Routine();
  }
  if (stepping_ == 0) std::erase_if(routines_, [](const Running& r) { return r.stopped; });
}

void Component::StopAllRoutines() {
  for (auto& r : routines_) {
    r.stopped = true;
    if (r.id != stepping_) r.routine = Routine();
  }
  if (stepping_ == 0) std::erase_if(routines_, [](const Running& r) { return r.stopped; });
}

bool Component::IsRoutineRunning(RoutineId id) const {
  // A stopped entry can remain in the vector until the next clean-up, so the flag is checked as
  // well as the id.
  return std::any_of(routines_.begin(), routines_.end(), [id](const Running& r) { return r.id == id && !r.stopped; });
}

void Component::TickRoutines() {
  // Index loop: a routine may start new routines on this component while it
  // runs; those wait for the next frame.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
    // A routine may disable this component, which ends the pass for those after it.
    if (!live_) break;
    if (routines_[i].stopped) continue;
    StepRoutine(i);
  }
  std::erase_if(routines_, [](const Running& r) { return r.stopped; });
}

}  // namespace Engine
