/*
 * Runs the home screen: it shows the player's level, locks or hides mode buttons, and starts games
 * through the game system. OnInitialize makes the first refresh and then connects the signals and
 * clicks that drive the rest. UpdateLevelText and UpdateButtons pull current values each time, so
 * they can be called in any order and repeatedly. Showing comes before shown: the first may start
 * a game by itself, and the second then skips its prompt and banner.
 */
#include "screens/home/home_view_controller.h"

#include <string>

#include "content/game/level_collection_manager.h"
#include "engine/tweens.h"
#include "frame/const_value.h"
#include "frame/system_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/player_manager.h"
#include "localization/framework/localization_system.h"
#include "progression/strategy/game/game_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/game/game_texts.h"
#include "screens/loading/loading_view_controller.h"
#include "screens/screen_links.h"
#include "screens/screen_utility.h"
#include "ui/toast.h"

namespace Lorvane::Screens {

using GameFramework::Localization::LocalizationSystem;
using UI::View::ViewType;

namespace {
// Null when either the registry or the manager is absent, so callers must test the result. The two
// lookups below follow the same pattern.
Player::PlayerManager* Player() {
  auto* registry = SystemManager::Current();
  return registry && registry->playerManager ? registry->playerManager.get() : nullptr;
}

Lorvane::Game::GameSystemManager* GameSystem() {
  auto* registry = SystemManager::Current();
  return registry && registry->gameSystemManager ? registry->gameSystemManager.get() : nullptr;
}

Strategy::StrategyManager* Strategy() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? registry->strategyManager.get() : nullptr;
}

// Without a player the level is 0, which stays under any positive unlock threshold and so keeps
// the mode locked.
int NormalUnlockLevel() {
  auto* player = Player();
  return player ? player->GetLevelData(GameMode::Normal).unlockLevel : 0;
}
}  // namespace

void HomeViewController::OnInitialize() {
  ViewElementController::OnInitialize();
  // Duration 0 moves the logo at once and yields no tween, so the result can be dropped.
  if (auto* l = logo.Get(); l && logoTarget) LoadingViewController::PlaceLogo(*l, *logoTarget, 0);
  UpdateLevelText();
  // The flag is static, so the fade and the open ad run for the first home screen and not for
  // later ones, unless SetFirstEnter(true) rearms them.
  if (firstEnter) {
    if (auto* group = contentGroup.Get()) {
      group->SetAlpha(0);
      Engine::Tweens::Fade(*group, 1.0f, kContentFadeDuration)->SetEase(Engine::Ease::InOutSine);
    }
    ScreenLinks::Call(ScreenLinks::Current().showOpenAd);
    firstEnter = false;
  }
  // The handlers capture this, and their connections are kept in the member list together with the
  // button clicks.
  if (auto* player = Player())
    connections.push_back(player->OnCurrentLevelChanged().Connect([this](GameMode) {
      UpdateLevelText();
      UpdateButtons();
    }));
  if (auto* localization = LocalizationSystem::Instance())
    connections.push_back(localization->OnLanguageChanged().Connect(
        [this](LocalizationSystem*, const GameFramework::Localization::LanguageInfo&) {
          UpdateLevelText();
          UpdateButtons();
        }));
  // Comes after the subscription above, so a level change announced by this call already reaches
  // the handler. The explicit UpdateButtons below covers the case where nothing is announced.
  if (auto* player = Player()) player->UpdateCurrentLevel(GameMode::Normal);
  UpdateButtons();

  if (auto* b = playButton.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickPlay(); }));
  if (auto* b = riddlesButton.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickRiddles(); }));
  if (auto* b = dailyChallengeButton.Get())
    connections.push_back(b->OnClick().Connect([this] { OnClickDailyChallenge(); }));
  // The inner handler copies the view type and holds no reference to this or to the helper's
  // arguments, which are gone by the time of a click. A button missing from the template is
  // skipped.
  auto enter = [this](Engine::Handle<UI::ButtonController>& button, ViewType type) {
    if (auto* b = button.Get()) connections.push_back(b->OnClick().Connect([type] { ScreenUtility::EnterView(type); }));
  };
  enter(settingsButton, ViewType::Settings);
  enter(profileButton, ViewType::Profile);
  enter(achievementButton, ViewType::Achievement);
  enter(leaderboardButton, ViewType::Leaderboard);
}

void HomeViewController::UpdateLevelText() {
  auto* player = Player();
  // Without a player the card falls back to level "1" and, below, to index 0.
  const std::string level = player ? player->GetCurrentLevelName(GameMode::Normal) : "1";
  if (auto* t = textLevel.Get()) t->SetInsertValues({level});
  if (auto* t = textChapter.Get()) {
    const int index = player ? player->GetCurrentLevel(GameMode::Normal) : 0;
    // Integer division turns the zero-based level index into a one-based chapter: indices 0 to
    // chapterLevelCount - 1 give 1, and index chapterLevelCount gives 2.
    t->SetInsertValues({std::to_string(index / ConstValue::chapterLevelCount + 1)});
  }
}

// The comparison is strict, so an unlock level equal to the threshold already opens the mode.
bool HomeViewController::IsRiddlesLocked() const { return NormalUnlockLevel() < ConstValue::riddlesUnlockLevel; }

void HomeViewController::UpdateButtons() {
  const auto language = GameTexts::CurrentLanguage();
  auto* game = GameSystem();
  if (auto* b = bibleButton.Get()) {
    // Filled by the lookup but not read; the returned bool alone decides whether the button
    // appears.
    std::shared_ptr<const Core::Collection> bible;
    b->SetActive(game && game->Level().TryGetBibleCollection(language, bible));
  }
  if (auto* b = riddlesButton.Get()) {
    // Two separate states: a language without Riddles hides the whole button, while a player below
    // the threshold sees it greyed with its lock.
    const bool offered = game && game->Level().GetGameModes(language).contains(GameMode::Riddles);
    b->node().SetActive(offered);
    const bool locked = IsRiddlesLocked();
    if (auto* lock = riddlesLock.Get()) lock->SetActive(locked);
    const Engine::Color tint = locked ? Engine::Color(0.5f, 0.5f, 0.5f, 1) : Engine::Color::White();
    for (auto& g : riddlesGraphics)
      if (auto* graphic = g.Get()) graphic->SetColor(tint);
  }
  if (auto* lock = dailyChallengeLock.Get()) lock->SetActive(!ScreenLinks::Current().IsDailyChallengeEnable());
  if (auto* b = achievementButton.Get()) {
    const auto& enabled = ScreenLinks::Current().isAchievementEnable;
    // An unset link counts as enabled, so the button is hidden just when a link exists and answers
    // no for this language.
    b->node().SetActive(!enabled || enabled(language));
  }
}

void HomeViewController::OnVisibleShowing() {
  ViewElementController::OnVisibleShowing();
  auto* strategy = Strategy();
  if (strategy && strategy->Game().IsAutoEnterGame()) {
    // Set before play starts, so that OnVisibleShown sees it and opens nothing over the starting
    // game.
    autoStarted = true;
    OnClickPlay();
  }
}

void HomeViewController::OnVisibleShown() {
  ViewElementController::OnVisibleShown();
  if (autoStarted) return;
  OpenPrompt();
  ScreenLinks::Call(ScreenLinks::Current().showBannerIfAllowed);
}

void HomeViewController::OpenPrompt() {
  auto& links = ScreenLinks::Current();
  // The first condition that holds wins and the later ones are not even asked, so the order of the
  // branches is the priority.
  if (ScreenLinks::Ask(links.isAppUpdateDue)) {
    ScreenUtility::EnterView(ViewType::AppUpdate);
  } else if (ScreenLinks::Ask(links.isDailyRewardDue)) {
    ScreenLinks::Call(links.showDailyReward);
  } else if (ScreenLinks::Ask(links.needShowCalendar)) {
    ScreenLinks::Call(links.showCalendar);
  } else if (ScreenLinks::Ask(links.hasLeaderboardReward)) {
    ScreenUtility::EnterView(ViewType::LeaderboardReward);
  }
}

void HomeViewController::OnClickPlay() {
  auto* game = GameSystem();
  auto* player = Player();
  if (!game) return;
  // A missing player starts level index 0, whereas a missing game system makes the click do
  // nothing.
  game->Game().StartGame(GameMode::Normal, player ? player->GetCurrentLevel(GameMode::Normal) : 0, 0, false, true);
}

void HomeViewController::OnClickRiddles() {
  // The lock only changes how the button looks; it still receives clicks, so the rule is checked
  // again here.
  if (IsRiddlesLocked()) {
    if (auto* toast = UI::Toast::Instance())
      toast->Show(UI::Toast::Position::Low, "Unlocked after completing level {0}.",
                  {std::to_string(kLockedToastValue)});
    return;
  }
  auto* game = GameSystem();
  auto* player = Player();
  if (!game) return;
  game->Game().StartGame(GameMode::Riddles, player ? player->GetCurrentLevel(GameMode::Riddles) : 0, 0, false, true);
}

void HomeViewController::OnClickDailyChallenge() {
  auto& links = ScreenLinks::Current();
  if (!links.IsDailyChallengeEnable()) {
    if (auto* toast = UI::Toast::Instance())
      toast->Show(UI::Toast::Position::High, "Unlocked after completing level {0}.",
                  {std::to_string(kLockedToastValue)});
    return;
  }
  auto* strategy = Strategy();
  // Read once and passed to both links below, so the completion check and the start cannot fall on
  // different days around midnight. Without a strategy manager it is the minimum date.
  const Engine::DateTime now = strategy ? strategy->StrategyTime() : Engine::DateTime::MinValue();
  // A finished challenge leads to the calendar instead of a replay; an unset link counts as not
  // finished.
  if (links.isTodayChallengeComplete && links.isTodayChallengeComplete(now)) {
    ScreenLinks::Call(links.showCalendar);
    return;
  }
  ScreenLinks::Call(links.startTodayChallenge, now);
  if (auto* game = GameSystem()) game->Game().StartDailyChallenge(false);
}

void HomeViewController::OnEscapeKeyDown() { ScreenUtility::EnterView(ViewType::Quit); }

}  // namespace Lorvane::Screens
