#pragma once
// An animation that can be played, paused, rewound, completed and stopped,
// and tells every change of its state.
#include "frame/event_list.h"
#include "ui/framework/animation/animation_state.h"

namespace GameFramework::Animation {

class IAnimation {
 public:
  virtual ~IAnimation() = default;

  virtual AnimationState State() const = 0;
  // Raised with the new state after every change.
  virtual Event<IAnimation&, AnimationState>& OnStateChanged() = 0;

  // From the start, playing.
  virtual void Restart() = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void TogglePause() = 0;
  // Back to the start, not playing.
  virtual void Rewind() = 0;
  // Jumps to the end at once.
  virtual void Complete() = 0;
  // Ends it where it is.
  virtual void Stop() = 0;
};

}  // namespace GameFramework::Animation
