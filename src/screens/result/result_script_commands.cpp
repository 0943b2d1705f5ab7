/*
 * Ties the result screens to the script driver through a check that reports running sequences and
 * videos as busy, and a command that queues text as input.
 */
#include "screens/result/result_script_commands.h"

#include "engine/input.h"
#include "engine/script_driver.h"
#include "screens/result/result_view_controller.h"
#include "services/ads/reward_video.h"

namespace Lorvane::Screens {

bool ResultScriptCommands::IsBusy() {
  if (ResultViewController::AnyBusy()) return true;
  // Without a video service nothing can be playing, so null counts as not busy.
  auto* video = Ads::RewardVideo::Current();
  return video && video->IsShowing();
}

void ResultScriptCommands::Register(Engine::ScriptDriver& driver) {
  driver.AddBusyCheck([] { return IsBusy(); });
  Engine::ScriptDriver::CommandDef type;
  type.name = "type";
  type.minArgs = 1;
  type.maxArgs = 1;
  // The text after the command is one argument, so args[0] exists.
  type.restOfLine = true;
  type.run = [](Engine::ScriptDriver&, const Engine::ScriptDriver::Command& c, int) {
    // Delivered as the window delivers typed text: read by the next frame.
    Engine::Input::AddText(c.args[0]);
    return Engine::ScriptDriver::Result::Done();
  };
  driver.RegisterCommand(std::move(type));
}

}  // namespace Lorvane::Screens
