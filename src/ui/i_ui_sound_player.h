#pragma once
// Plays the interface's sounds; the audio service implements it (and honours
// the player's sound setting). Without one the interface is silent.
#include "ui/ui_sound.h"

namespace Lorvane::UI {

class IUISoundPlayer {
 public:
  virtual ~IUISoundPlayer() = default;
  virtual void PlaySound(UISound sound) = 0;
};

}  // namespace Lorvane::UI
