#pragma once
// A bot that plays levels through the real screens, tapping as a player
// would: the play button on the home screen, an option on the game screen
// (the right one with probability `accuracy`, drawn from the seeded global
// generator), Next on the win screen and Try Again on the failure screen; it
// uses no item and takes no recovery (the recovery offer runs out). One line
// per finished level goes to the script's output:
//   level 3 Normal win rating 41 gems 420
// It is the script command `autoplay N [ACCURACY]`; the app runs
// `--autoplay N` as a one-line script. Register before the script is loaded.
#include <string>

namespace Engine {
class ScriptDriver;
}

namespace Lorvane::Screens {

class Autoplay {
 public:
  static constexpr double kDefaultAccuracy = 0.8;
  // Game seconds on one screen without progress before the run fails.
  static constexpr double kStuckSeconds = 120;

  static void Register(Engine::ScriptDriver& driver);
  // The script that plays `levels` levels.
  static std::string Script(int levels, double accuracy = kDefaultAccuracy);
};

}  // namespace Lorvane::Screens
