#pragma once
// The screens' part of the automation script: `answer right|wrong|timeout`
// on the game screen (right and wrong tap an option as a player would;
// timeout runs the question's clock out), and the busy check that makes
// every command wait while the loading screen works, a question changes,
// the end of a level is waited out or a video stand-in plays. Register
// before the script is loaded.
namespace Engine {
class ScriptDriver;
}

namespace Lorvane::Screens {

class ScreenScriptCommands {
 public:
  static void Register(Engine::ScriptDriver& driver);
  // What the busy check reports.
  static bool IsBusy();
};

}  // namespace Lorvane::Screens
