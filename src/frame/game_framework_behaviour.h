#pragma once
// Base of every scene component of the game. Components are initialised
// explicitly by their owner (never by the engine), exactly once.
#include <memory>

#include "engine/component.h"
#include "engine/sequence.h"
#include "frame/event_list.h"
#include "frame/i_initialize.h"

namespace GameFramework {

class GameFrameworkBehaviour : public Engine::Component, public IInitialize {
 public:
  // Runs OnInitialize the first time only; the flag is set after it returns.
  void Initialize() override;
  bool IsInitialize() const { return isInitialize; }

  // Initialises `target` when it is a live behaviour; returns it unchanged.
  template <class T>
  static T* InitializeObject(T* target) {
    if (auto* b = dynamic_cast<GameFrameworkBehaviour*>(target)) b->Initialize();
    return target;
  }
  // The event list in `field`; event lists are created on first use, so
  // reading one never yields nothing.
  template <class E>
  static E& GetEventList(std::unique_ptr<E>& field) {
    if (!field) field = std::make_unique<E>();
    return *field;
  }
  // Stops `sequence` without completing it and replaces it with a new empty one.
  static Engine::SequencePtr ResetSequence(Engine::SequencePtr& sequence);
  // Stops an active tween without completing it.
  static void KillTween(const Engine::TweenPtr& tween);

 protected:
  virtual void OnInitialize() {}

 private:
  bool isInitialize = false;
};

}  // namespace GameFramework
