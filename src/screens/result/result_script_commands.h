#pragma once
// The result screens' and the letter board's part of the automation script:
// the busy check that makes every command wait while a result screen's
// reveal runs or a rewarded video plays, and `type TEXT`, which types
// letters on the letter board as the keyboard would. Register before the
// script is loaded.
namespace Engine {
class ScriptDriver;
}

namespace Lorvane::Screens {

class ResultScriptCommands {
 public:
  static void Register(Engine::ScriptDriver& driver);
  static bool IsBusy();
};

}  // namespace Lorvane::Screens
