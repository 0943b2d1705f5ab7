/*
 * Registers the step button and the pop-up under string names, each with a table that ties a
 * template field name to the member it fills. The strings are looked up as text, so renaming a
 * member leaves them untouched, while changing a string breaks templates that use it.
 */
#include "engine/component_registry.h"
#include "engine/controller_registry.h"
#include "screens/daily_reward/daily_reward_button.h"
#include "screens/daily_reward/daily_reward_view_controller.h"
#include "screens/feature_screens.h"

namespace Lorvane::Screens {

void RegisterDailyRewardScreens() {
  using Engine::Need;
  using Type = DailyRewardButton::DailyRewardType;
  // The template's dailyRewardType fills the member named type, which picks the step the button
  // later asks the manager for. The button handle is the one not marked optional, as taps arrive
  // through it.
  Engine::ComponentRegistry::Register<DailyRewardButton>("DailyRewardButton")
      .EnumField("dailyRewardType", &DailyRewardButton::type,
                 {{"Day1", Type::Day1},
                  {"Day2", Type::Day2},
                  {"Day3", Type::Day3},
                  {"Day4", Type::Day4},
                  {"Day5", Type::Day5},
                  {"Day6", Type::Day6},
                  {"Day7", Type::Day7}})
      .Field("button", &DailyRewardButton::button)
      .Field("textDay", &DailyRewardButton::textDay, Need::Optional)
      .Field("textValue", &DailyRewardButton::textValue, Need::Optional)
      .Field("highlight", &DailyRewardButton::highlight, Need::Optional)
      .Field("icon", &DailyRewardButton::icon, Need::Optional)
      .Field("collectedMark", &DailyRewardButton::collectedMark, Need::Optional);
  // The order of the buttons list matters: CollectableButton returns the first match in it.
  UI::View::PopupViewController::Register<DailyRewardViewController>("DailyRewardViewController")
      .Field("buttons", &DailyRewardViewController::buttons)
      .Field("videoUIController", &DailyRewardViewController::videoUIController, Need::Optional)
      .Field("videoButton", &DailyRewardViewController::videoButton, Need::Optional)
      .Field("textReward", &DailyRewardViewController::textReward, Need::Optional)
      .Field("textVideo", &DailyRewardViewController::textVideo, Need::Optional)
      .Field("collectButton", &DailyRewardViewController::collectButton, Need::Optional)
      .Field("closeUIController", &DailyRewardViewController::closeUIController, Need::Optional)
      .Field("interactableArea", &DailyRewardViewController::interactableArea, Need::Optional);
}

}  // namespace Lorvane::Screens
