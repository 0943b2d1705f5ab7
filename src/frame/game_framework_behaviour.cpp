/*
 * Implements one-time initialisation and the stopping of tweens and sequences.
 */
#include "frame/game_framework_behaviour.h"

namespace GameFramework {

void GameFrameworkBehaviour::Initialize() {
  if (isInitialize) return;
  OnInitialize();
  // Set last, so an OnInitialize that throws is run again by the next Initialize call.
  isInitialize = true;
}

Engine::SequencePtr GameFrameworkBehaviour::ResetSequence(Engine::SequencePtr& sequence) {
  if (sequence && sequence->IsActive()) sequence->Kill(false);
  // Replaces the caller's own pointer as well as returning the new sequence.
  sequence = Engine::Sequence::Create();
  return sequence;
}

void GameFrameworkBehaviour::KillTween(const Engine::TweenPtr& tween) {
  if (tween && tween->IsActive()) tween->Kill(false);
}

}  // namespace GameFramework
