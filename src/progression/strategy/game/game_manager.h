#pragma once
// Whether a brand-new player is taken straight into the first level.
namespace Lorvane::Strategy::Game {

class GameManager {
 public:
  // The question tutorial is not done and this is the first or second launch.
  bool IsAutoEnterGame() const;
};

}  // namespace Lorvane::Strategy::Game
