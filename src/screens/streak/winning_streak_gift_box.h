#pragma once
// One milestone box on the streak bar: a closed box until the count reaches
// its milestone, lit while its gift waits to be collected, and greyed with a
// check mark once collected, so the player sees at a glance what is left.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/image.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::Strategy::WinningStreak {

class WinningStreakGiftBox : public GameFramework::GameFrameworkBehaviour {
 public:
  enum class State { Normal = 0, CanCollect = 1, Collected = 2 };
  static constexpr float markDuration = 0.25f;

  // Bound from the template; all optional.
  Engine::Handle<Engine::Image> imageBox;
  Engine::Handle<Engine::Text> textNumber;
  Engine::Handle<Engine::Image> imageMark;
  std::vector<std::shared_ptr<Engine::Sprite>> normalSprites;
  std::vector<std::shared_ptr<Engine::Sprite>> litSprites;

  int Index() const { return index; }
  // Picks closed-box picture `i` (and the matching lit one when it can be collected).
  void SetIndex(int i);
  std::int32_t WinningStreak() const { return winningStreak; }
  void SetWinningStreak(std::int32_t n);
  State GetState() const { return state; }
  // Nothing when `s` is the current state; the mark fades in or out.
  void SetState(State s);

  void Awake() override;

 private:
  void ApplyPicture();
  void FadeMark(bool show);

  int index = 0;
  std::int32_t winningStreak = 0;
  State state = State::Normal;
  Engine::TweenPtr markTween;
};

}  // namespace Lorvane::Strategy::WinningStreak
