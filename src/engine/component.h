#pragma once
// Behaviour attached to a node. The lifecycle is fixed and the same for every
// component: Awake (once, when first active) -> OnEnable -> Start (once, before
// the first Update) -> Update / LateUpdate each frame -> OnDisable ->
// OnDestroy. Routines started by a component stop when it is disabled or
// destroyed.
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace Engine {

class Node;
class RectTransform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  Node& node() const { return *node_; }
  RectTransform& rectTransform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on a node that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  // Runs `routine` up to its first wait now, then once per frame after Update.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;
  std::size_t RunningRoutineCount() const {
    std::size_t n = 0;
    for (const auto& r : routines_) n += r.stopped ? 0 : 1;
    return n;
  }

  // Lifecycle hooks; the defaults do nothing.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Scene;

  void Attach(Node& node) { node_ = &node; }
  // Lifecycle plumbing driven by the node and the scene.
  void NotifyActivation(bool active);
  void RunStart();
  void TickRoutines();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool destroyed_ = false;
  struct Running {
    RoutineId id;
    Routine routine;
    bool stopped = false;
  };
  // Steps one routine; a routine that stops itself (or disables its owner)
  // while running is only marked, and its frame is freed after it returns.
  bool StepRoutine(std::size_t index);
  std::vector<Running> routines_;
  RoutineId nextRoutineId_ = 0;
  RoutineId stepping_ = 0;
};

}  // namespace Engine
