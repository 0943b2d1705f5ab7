/*
 * Gives the script driver the answer command and a busy check. The command's check turns down
 * unknown words, and its run acts on the current game screen: timeout empties the timer, an area
 * with options gets a tap, and one without them can only answer right. An expectation that is not
 * met ends the command with a Fail that names it.
 */
#include "screens/screen_script_commands.h"

#include <string>

#include "engine/node.h"
#include "engine/script_driver.h"
#include "screens/game/game_area.h"
#include "screens/game/game_view_controller.h"
#include "screens/game/rewarded_video_stand_in.h"
#include "screens/loading/loading_view_controller.h"

namespace Lorvane::Screens {

using Engine::ScriptDriver;

namespace {
// Picks the first enabled button, in the order of optionButtons, that holds an option other than
// the answer; null when there is none.
OptionButton* WrongButton(const GameArea& area) {
  for (const auto& handle : area.optionButtons)
    if (auto* b = handle.Get(); b && b->Enable() && b->Option() && !b->IsAnswer()) return b;
  return nullptr;
}
}  // namespace

bool ScreenScriptCommands::IsBusy() {
  if (LoadingViewController::Current()) return true;
  if (RewardedVideoStandIn::Showing()) return true;
  auto* game = GameViewController::Current();
  return game && game->IsBusy();
}

void ScreenScriptCommands::Register(ScriptDriver& driver) {
  driver.AddBusyCheck([] { return IsBusy(); });
  ScriptDriver::CommandDef answer;
  answer.name = "answer";
  answer.minArgs = 1;
  answer.maxArgs = 1;
  answer.check = [](const ScriptDriver::Command& c) -> std::string {
    // Relies on minArgs being 1 for this argument to exist.
    const std::string& a = c.args[0];
    return a == "right" || a == "wrong" || a == "timeout" ? std::string{} : "bad answer '" + a + "' (right, wrong or timeout)";
  };
  answer.run = [](ScriptDriver& d, const ScriptDriver::Command& c, int call) -> ScriptDriver::Result {
    auto* game = GameViewController::Current();
    if (!game) return ScriptDriver::Result::Fail("expected a game screen got none");
    const std::string& kind = c.args[0];
    // Asked on the first call only: once the tap is under way the screen may hold input itself,
    // and a later call must not fail for that.
    if (call == 0 && !game->IsInteractable())
      return ScriptDriver::Result::Fail("expected a game screen taking answers got one holding input");
    if (kind == "timeout") {
      auto* timer = game->timer.Get();
      if (!timer || !timer->IsStart()) return ScriptDriver::Result::Fail("expected a running timer got none");
      timer->SetValue(0);
      return ScriptDriver::Result::Done();
    }
    BaseGameArea* area = game->GetGameArea();
    if (!area) return ScriptDriver::Result::Fail("expected a game area got none");
    if (auto* choices = dynamic_cast<GameArea*>(area)) {
      // Only right or wrong gets here, since check refused other words and timeout has returned.
      OptionButton* button = kind == "right" ? choices->AnswerButton() : WrongButton(*choices);
      if (!button) return ScriptDriver::Result::Fail("expected a " + kind + " option got none");
      // The result is the tap's own, so Tap decides when the command is finished.
      return d.Tap(button->node(), "the " + kind + " option", call);
    }
    // Areas without options (the letter board) answer right through their hint.
    if (kind == "right") {
      area->TestHint();
      return ScriptDriver::Result::Done();
    }
    return ScriptDriver::Result::Fail("expected options to answer wrong got a game area without them");
  };
  driver.RegisterCommand(std::move(answer));
}

}  // namespace Lorvane::Screens
