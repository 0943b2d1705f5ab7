/*
 * Ties the names used in templates to the members of the loading, home and game screens' types,
 * and connects the gameplay code to the view system. Each registration names a type and then
 * chains one Field call per bound member; the strings are the link to the template data, so a name
 * has to change on both sides together. Types go to one of three places: the component registry,
 * the controller registry, or the view controllers' own registration. RegisterScreens fills these
 * tables first, then calls the other features' registration functions, and sets the gameplay links
 * last.
 */
#include "screens/register_screens.h"

#include "engine/component_registry.h"
#include "engine/controller_registry.h"
#include "gameplay/gameplay_links.h"
#include "localization/framework/localization_system.h"
#include "screens/feature_screens.h"
#include "screens/game/correct_count_area.h"
#include "screens/game/game_area.h"
#include "screens/game/game_view_controller.h"
#include "screens/game/item_button.h"
#include "screens/game/option_button.h"
#include "screens/game/question_area.h"
#include "screens/game/timer.h"
#include "screens/home/home_view_controller.h"
#include "screens/loading/loading_view_controller.h"
#include "screens/screen_utility.h"

namespace Lorvane::Screens {

namespace {

using Engine::Need;

// Five types go to ComponentRegistry, while GameArea goes to ControllerRegistry. A Field call
// without a Need argument takes the registry's default, so a new member that a template may lack
// has to be marked Need::Optional here, and the code using it has to cope with an unbound value.
void RegisterGameParts() {
  // warningColor is the one field here that is not marked optional; the four before it may be left
  // out of a template.
  Engine::ComponentRegistry::Register<Timer>("Timer")
      .Field("segments", &Timer::segments, Need::Optional)
      .Field("ring", &Timer::ring, Need::Optional)
      .Field("light", &Timer::light, Need::Optional)
      .Field("numberTemplate", &Timer::numberTemplate, Need::Optional)
      .Field("warningColor", &Timer::warningColor);
  // The objects and sprites are optional, while the four colours, an enabled and a disabled one
  // each for image and text, take the default need.
  Engine::ComponentRegistry::Register<ItemButton>("ItemButton")
      .Field("button", &ItemButton::button, Need::Optional)
      .Field("imageBackground", &ItemButton::imageBackground, Need::Optional)
      .Field("imageIcon", &ItemButton::imageIcon, Need::Optional)
      .Field("imageGem", &ItemButton::imageGem, Need::Optional)
      .Field("textCount", &ItemButton::textCount, Need::Optional)
      .Field("interactableSprite", &ItemButton::interactableSprite, Need::Optional)
      .Field("notInteractableSprite", &ItemButton::notInteractableSprite, Need::Optional)
      .Field("enableImageColor", &ItemButton::enableImageColor)
      .Field("disableImageColor", &ItemButton::disableImageColor)
      .Field("enableTextColor", &ItemButton::enableTextColor)
      .Field("disableTextColor", &ItemButton::disableTextColor);
  // Everything up to invalidMarkSprite is optional; the three text colours are not marked so.
  Engine::ComponentRegistry::Register<OptionButton>("OptionButton")
      .Field("button", &OptionButton::button, Need::Optional)
      .Field("imageBackground", &OptionButton::imageBackground, Need::Optional)
      .Field("textIndex", &OptionButton::textIndex, Need::Optional)
      .Field("textOption", &OptionButton::textOption, Need::Optional)
      .Field("imageMark", &OptionButton::imageMark, Need::Optional)
      .Field("normalSprite", &OptionButton::normalSprite, Need::Optional)
      .Field("validSprite", &OptionButton::validSprite, Need::Optional)
      .Field("invalidSprite", &OptionButton::invalidSprite, Need::Optional)
      .Field("disabledSprite", &OptionButton::disabledSprite, Need::Optional)
      .Field("validMarkSprite", &OptionButton::validMarkSprite, Need::Optional)
      .Field("invalidMarkSprite", &OptionButton::invalidMarkSprite, Need::Optional)
      .Field("enableTextColor", &OptionButton::enableTextColor)
      .Field("disableTextColor", &OptionButton::disableTextColor)
      .Field("markedTextColor", &OptionButton::markedTextColor);
  // The two text colours and the three size limits are the fields without Need::Optional; the
  // texts, the image and its sprites may be missing.
  Engine::ComponentRegistry::Register<QuestionArea>("QuestionArea")
      .Field("textIndex", &QuestionArea::textIndex, Need::Optional)
      .Field("textContent", &QuestionArea::textContent, Need::Optional)
      .Field("imageBackground", &QuestionArea::imageBackground, Need::Optional)
      .Field("normalSprite", &QuestionArea::normalSprite, Need::Optional)
      .Field("validSprite", &QuestionArea::validSprite, Need::Optional)
      .Field("invalidSprite", &QuestionArea::invalidSprite, Need::Optional)
      .Field("normalTextColor", &QuestionArea::normalTextColor)
      .Field("markedTextColor", &QuestionArea::markedTextColor)
      .Field("questionMaxSize", &QuestionArea::questionMaxSize)
      .Field("questionMinSize", &QuestionArea::questionMinSize)
      .Field("resultMaxSize", &QuestionArea::resultMaxSize);
  Engine::ComponentRegistry::Register<CorrectCountArea>("CorrectCountArea")
      .Field("textLeft", &CorrectCountArea::textLeft, Need::Optional)
      .Field("textRight", &CorrectCountArea::textRight, Need::Optional)
      .Field("barLeft", &CorrectCountArea::barLeft, Need::Optional)
      .Field("barRight", &CorrectCountArea::barRight, Need::Optional);
  // questionArea and optionButtons are the two fields not marked optional; a template may do
  // without the title, the options layout and the correct count area.
  Engine::ControllerRegistry::Register<GameArea>("GameArea")
      .Field("questionArea", &GameArea::questionArea)
      .Field("imageTitle", &GameArea::imageTitle, Need::Optional)
      .Field("optionButtons", &GameArea::optionButtons)
      .Field("optionsLayout", &GameArea::optionsLayout, Need::Optional)
      .Field("correctCountArea", &GameArea::correctCountArea, Need::Optional);
}

// Screens register through ViewElementController::Register instead of the two registries used
// above. In each entry the name string equals the class name.
void RegisterViews() {
  using UI::View::ViewElementController;
  // All four fields are optional, so the controller has to check each one before using it.
  ViewElementController::Register<LoadingViewController>("LoadingViewController")
      .Field("logo", &LoadingViewController::logo, Need::Optional)
      .Field("logoTarget", &LoadingViewController::logoTarget, Need::Optional)
      .Field("progressBar", &LoadingViewController::progressBar, Need::Optional)
      .Field("progressElement", &LoadingViewController::progressElement, Need::Optional);
  // Only textLevel and playButton lack Need::Optional here. The other buttons, the locks and the
  // logo parts may be absent, so a reduced home template can still bind.
  ViewElementController::Register<HomeViewController>("HomeViewController")
      .Field("logo", &HomeViewController::logo, Need::Optional)
      .Field("logoTarget", &HomeViewController::logoTarget, Need::Optional)
      .Field("contentGroup", &HomeViewController::contentGroup, Need::Optional)
      .Field("textLevel", &HomeViewController::textLevel)
      .Field("textChapter", &HomeViewController::textChapter, Need::Optional)
      .Field("playButton", &HomeViewController::playButton)
      .Field("bibleButton", &HomeViewController::bibleButton, Need::Optional)
      .Field("riddlesButton", &HomeViewController::riddlesButton, Need::Optional)
      .Field("riddlesLock", &HomeViewController::riddlesLock, Need::Optional)
      .Field("riddlesGraphics", &HomeViewController::riddlesGraphics, Need::Optional)
      .Field("homeContent", &HomeViewController::homeContent, Need::Optional)
      .Field("profileButton", &HomeViewController::profileButton, Need::Optional)
      .Field("dailyChallengeButton", &HomeViewController::dailyChallengeButton, Need::Optional)
      .Field("dailyChallengeLock", &HomeViewController::dailyChallengeLock, Need::Optional)
      .Field("achievementButton", &HomeViewController::achievementButton, Need::Optional)
      .Field("settingsButton", &HomeViewController::settingsButton, Need::Optional)
      .Field("leaderboardButton", &HomeViewController::leaderboardButton, Need::Optional);
  // The timer, addTime, hint, hintAnswer and gameAreaContent are not marked optional. textLevel is
  // optional here, although the home screen's field of the same name is not.
  ViewElementController::Register<GameViewController>("GameViewController")
      .Field("timer", &GameViewController::timer)
      .Field("addTime", &GameViewController::addTime)
      .Field("hint", &GameViewController::hint)
      .Field("hintAnswer", &GameViewController::hintAnswer)
      .Field("video", &GameViewController::video, Need::Optional)
      .Field("gameAreaContent", &GameViewController::gameAreaContent)
      .Field("textLevel", &GameViewController::textLevel, Need::Optional)
      .Field("interactableArea", &GameViewController::interactableArea, Need::Optional)
      .Field("celebrationEffects", &GameViewController::celebrationEffects, Need::Optional)
      .Field("buttonLayout", &GameViewController::buttonLayout, Need::Optional)
      .Field("pauseButton", &GameViewController::pauseButton, Need::Optional);
}

// Fills two callbacks of the shared GameplayLinks object, through which gameplay code reaches
// views and the language without calling the screens directly. Neither lambda captures anything,
// so they hold no object that could go out of date.
void WireGameplayLinks() {
  auto& links = Lorvane::Game::GameplayLinks::Current();
  // Assigned without a check, so this replaces any changeView set earlier; a different handler has
  // to be set after RegisterScreens.
  links.changeView = [](UI::View::ViewType type, bool immediately, const std::string& style) {
    ScreenUtility::ChangeView(type, immediately, style);
  };
  // Set only when empty, so a language source provided before start-up registration is kept.
  if (!links.currentLanguage)
    links.currentLanguage = [] {
      // The system is looked up on each call, not when the link is set. It may therefore be
      // created later, and a change of language is seen at the next call; until an instance exists
      // the answer is English.
      auto* system = GameFramework::Localization::LocalizationSystem::Instance();
      return system ? system->CurrentLanguage() : GameFramework::Localization::Language::English;
    };
}

}  // namespace

// The first two calls cover the types bound in this source; the next eight hand over to one
// function per feature. A new feature's function belongs in this list, or its templates will find
// no registered types.
void RegisterScreens() {
  RegisterGameParts();
  RegisterViews();
  RegisterLanguageScreens();
  RegisterDialogScreens();
  RegisterCalendarScreens();
  RegisterAchievementScreens();
  RegisterDailyRewardScreens();
  RegisterProfileScreens();
  RegisterLeaderboardScreens();
  RegisterStreakScreens();
  WireGameplayLinks();
}

}  // namespace Lorvane::Screens
