/*
 * Registers the achievement components and their view controller under the names templates use,
 * tying each field name to the member it fills. The fields marked Need::Optional may be left out
 * of a template, and the code that uses them checks for that or falls back to something else. It
 * has to run before a template that names these types is instantiated.
 */
#include "engine/component_registry.h"
#include "engine/controller_registry.h"
#include "screens/achievement/achievement_button.h"
#include "screens/achievement/achievement_item.h"
#include "screens/achievement/achievement_level_icon.h"
#include "screens/achievement/achievement_view_controller.h"
#include "screens/achievement/level_icon_animation.h"
#include "screens/feature_screens.h"

namespace Lorvane::Screens {

void RegisterAchievementScreens() {
  using Engine::Need;
  // Without imageExperience the experience flight starts from the row's own node, and without
  // layoutElement a resize changes the row's scale but not its height in the list. Missing
  // rewardSprites leave the template's picture in place.
  Engine::ComponentRegistry::Register<AchievementItem>("AchievementItem")
      .Field("imageReward", &AchievementItem::imageReward)
      .Field("rewardSprites", &AchievementItem::rewardSprites, Need::Optional)
      .Field("textReward", &AchievementItem::textReward)
      .Field("textMessage", &AchievementItem::textMessage)
      .Field("progressBar", &AchievementItem::progressBar)
      .Field("textProgress", &AchievementItem::textProgress)
      .Field("claimButton", &AchievementItem::claimButton)
      .Field("goButton", &AchievementItem::goButton)
      .Field("doneMark", &AchievementItem::doneMark)
      .Field("imageExperience", &AchievementItem::imageExperience, Need::Optional)
      .Field("layoutElement", &AchievementItem::layoutElement, Need::Optional);
  // Registered as a component of its own, because AchievementLevelIcon refers to it through its
  // animation field.
  Engine::ComponentRegistry::Register<LevelIconAnimation>("LevelIconAnimation")
      .Field("content", &LevelIconAnimation::content, Need::Optional)
      .Field("light", &LevelIconAnimation::light, Need::Optional)
      .Field("floating", &LevelIconAnimation::floating, Need::Optional)
      .Field("textStar", &LevelIconAnimation::textStar, Need::Optional);
  // The order of contents matters: UpdateContent uses the level type as the index. Without
  // animation the level-up still runs, but swaps the badge with no hide or show.
  Engine::ComponentRegistry::Register<AchievementLevelIcon>("AchievementLevelIcon")
      .Field("contents", &AchievementLevelIcon::contents)
      .Field("group", &AchievementLevelIcon::group, Need::Optional)
      .Field("animation", &AchievementLevelIcon::animation, Need::Optional)
      .Field("star", &AchievementLevelIcon::star, Need::Optional);
  Engine::ComponentRegistry::Register<AchievementButton>("AchievementButton")
      .Field("badge", &AchievementButton::badge);
  // AddItem gives up without listContent or itemTemplate, so the list would stay empty. A level-up
  // needs animationLayer and levelIconPlace together with levelIcon; if one is missing, the header
  // changes to the new level at once with no animation.
  UI::View::ViewElementController::Register<AchievementViewController>("AchievementViewController")
      .Field("textLevelName", &AchievementViewController::textLevelName, Need::Optional)
      .Field("levelIcon", &AchievementViewController::levelIcon)
      .Field("levelIconPlace", &AchievementViewController::levelIconPlace, Need::Optional)
      .Field("animationLayer", &AchievementViewController::animationLayer, Need::Optional)
      .Field("levelUpPlace", &AchievementViewController::levelUpPlace, Need::Optional)
      .Field("backdrop", &AchievementViewController::backdrop, Need::Optional)
      .Field("banner", &AchievementViewController::banner, Need::Optional)
      .Field("textCurrentName", &AchievementViewController::textCurrentName, Need::Optional)
      .Field("textNextName", &AchievementViewController::textNextName, Need::Optional)
      .Field("progressBar", &AchievementViewController::progressBar, Need::Optional)
      .Field("textProgress", &AchievementViewController::textProgress, Need::Optional)
      .Field("listContent", &AchievementViewController::listContent)
      .Field("itemTemplate", &AchievementViewController::itemTemplate)
      .Field("experienceSprite", &AchievementViewController::experienceSprite, Need::Optional)
      .Field("barOffset", &AchievementViewController::barOffset)
      .Field("goButton", &AchievementViewController::goButton, Need::Optional)
      .Field("interactableArea", &AchievementViewController::interactableArea, Need::Optional);
}

}  // namespace Lorvane::Screens
