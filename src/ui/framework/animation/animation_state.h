#pragma once
// Where an animation stands; Completed holds after the animation ended by
// reaching its end, until it is played again.
namespace GameFramework::Animation {

enum class AnimationState { Stopped = 0, Playing = 1, Paused = 2, Completed = 3 };

}  // namespace GameFramework::Animation
