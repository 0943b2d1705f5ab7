/*
 * Runs the start-up work in parallel and leaves for the home screen when four flags are set:
 * levels, logo, update configuration and open ad. OnInitialize loads the texts, starts the level
 * load and the download, and launches IntroRoutine, which animates the logo and bar and then waits
 * on the flags. Each flag is set by a callback or directly when there is nothing to wait for, so a
 * missing service does not block the screen. Callbacks that touch the controller go through a
 * handle, because they may arrive after it is gone.
 */
#include "screens/loading/loading_view_controller.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "content/game/level_collection_manager.h"
#include "engine/time.h"
#include "engine/tweens.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/user_records.h"
#include "localization/framework/localization_system.h"
#include "localization/framework/localization_text.h"
#include "localization/localization_loader.h"
#include "progression/strategy/ads_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/screen_links.h"
#include "screens/screen_utility.h"
#include "storage/storage_datas/version_data.h"

namespace Lorvane::Screens {

using UI::View::ViewType;

namespace {
Engine::Handle<LoadingViewController>& CurrentHandle() {
  // Never destroyed: the controller may die with the scene after static
  // destruction has begun, and its destructor still clears this.
  static auto* current = new Engine::Handle<LoadingViewController>();
  return *current;
}
}  // namespace

LoadingViewController* LoadingViewController::Current() { return CurrentHandle().Get(); }

void LoadingViewController::OnInitialize() {
  ViewElementController::OnInitialize();
  // Registers this screen for Current(); OnDestroy takes the entry back.
  CurrentHandle() = this;
  if (auto* element = progressElement.Get()) element->SetActive(false);
  if (auto* bar = progressBar.Get()) bar->SetProgress(0);
  auto& links = ScreenLinks::Current();
  Engine::Handle<LoadingViewController> self(this);

  // Texts first: everything shown from here on is localized.
  if (auto* localization = GameFramework::Localization::LocalizationSystem::Instance()) {
    Localization::LocalizationLoader::LoadAll(*localization);
    // This screen's own labels woke before their tables existed.
    std::vector<GameFramework::Localization::LocalizationText*> labels;
    node().GetComponentsInChildren(labels);
    for (auto* label : labels) label->UpdateText();
  }
  ScreenLinks::Call(links.loadLeaderboardScores);
  ScreenLinks::Call(links.initializeProfileId);

  auto* registry = SystemManager::Current();
  if (registry && registry->gameSystemManager) {
    auto& levels = registry->gameSystemManager->Level();
    auto* localization = GameFramework::Localization::LocalizationSystem::Instance();
    const auto language =
        localization ? localization->CurrentLanguage() : GameFramework::Localization::Language::English;
    // Levels that are already complete, with no load still running, set the flag at once.
    // Otherwise a load is started and its callback sets the flag, which IntroRoutine needs before
    // it can finish.
    if (levels.IsLoadCompleted(language) && !levels.IsLoadRunning(language)) {
      isLevelCollectionLoaded = true;
    } else {
      levels.StartLoadLevelCollection(language, levels.GetLoadLanguages(), [self] {
        if (auto* screen = self.Get()) screen->isLevelCollectionLoaded = true;
      });
    }
  } else {
    // Nothing to load from: never hold the player on this screen for it.
    isLevelCollectionLoaded = true;
  }

  // Without a downloader the handler is called with an empty text, which still sets the
  // configuration flag and applies the stored configuration if there is one.
  if (links.downloadUpdateConfig)
    links.downloadUpdateConfig([self](const std::string& data) {
      if (auto* screen = self.Get()) screen->OnUpdateConfigDownloaded(data);
    });
  else
    OnUpdateConfigDownloaded({});

  StartNetworkProbe();
  StartRoutine(IntroRoutine());
  if (links.waitOpenAdLoaded)
    links.waitOpenAdLoaded([self] {
      if (auto* screen = self.Get()) screen->isOpenAdLoaded = true;
    });
}

void LoadingViewController::StartNetworkProbe() {
  auto& links = ScreenLinks::Current();
  if (!links.probeNetwork) {
    ScreenLinks::Call(links.logNetworkConnect, false);
    ScreenLinks::Call(links.logNetworkUsable, false);
    return;
  }
  // The callback captures nothing and looks the links up again, so it does not depend on this
  // screen still existing. The result is only logged; the intro does not wait for it.
  links.probeNetwork([](bool usable) {
    auto& l = ScreenLinks::Current();
    ScreenLinks::Call(l.logNetworkConnect, usable);
    ScreenLinks::Call(l.logNetworkUsable, usable);
  });
}

void LoadingViewController::OnUpdateConfigDownloaded(const std::string& data) {
  // Set before the data is looked at, so an empty or malformed download still lets the intro go
  // on.
  isUpdateConfigLoaded = true;
  auto* version = Game::UserRecords::Version();
  if (!data.empty() && version) {
    if (nlohmann::json::accept(data))
      version->SetUpdateConfigCache(data);
    else
      GameFramework::LogManager::LogError("Update configuration is not valid JSON; the stored one is kept.");
  }
  // Reads the text back from the version record, so after an empty or rejected download the
  // configuration stored earlier is the one applied.
  const std::string cache = version ? version->UpdateConfigCache() : data;
  if (!cache.empty()) ScreenLinks::Call(ScreenLinks::Current().applyUpdateConfig, cache);
}

Engine::TweenPtr LoadingViewController::PlaceLogo(Engine::Node& logo, const Engine::Node& target, float duration) {
  auto& rect = logo.rectTransform();
  const Engine::Vector2 targetWorld = target.rectTransform().worldRect().center();
  const Engine::Vector2 logoWorld = rect.worldRect().center();
  // From canvas units to the logo's parent units.
  const Engine::Vector2 parentScale = logo.parent() ? logo.parent()->rectTransform().lossyScale() : Engine::Vector2{1, 1};
  // With the logo's centre at x 100, the target's at 300 and a parent scale of 2, the logo has to
  // move 100 parent units. A scale of 0 is replaced by 1 to avoid dividing by zero.
  const Engine::Vector2 delta{(targetWorld.x - logoWorld.x) / (parentScale.x != 0 ? parentScale.x : 1),
                              (targetWorld.y - logoWorld.y) / (parentScale.y != 0 ? parentScale.y : 1)};
  const Engine::Vector2 end = rect.anchoredPosition() + delta;
  const float logoWidth = rect.worldRect().width;
  const float targetWidth = target.rectTransform().worldRect().width;
  // Only widths are compared, and the one factor scales the whole logo: a logo 400 wide with scale
  // 1 and a target 200 wide end at scale 0.5. A logo without width keeps its scale.
  const float factor = logoWidth > 0 ? targetWidth / logoWidth : 1.0f;
  const float endScale = rect.localScale().x * factor;
  // Null tells the caller that the logo is already in place and no completion will follow.
  if (duration <= 0) {
    rect.SetAnchoredPosition(end);
    rect.SetLocalScale(endScale);
    return nullptr;
  }
  auto move = Engine::Tweens::AnchorPos(logo, end, duration);
  move->SetEase(Engine::Ease::InOutSine);
  auto scale = Engine::Tweens::Scale(logo, endScale, duration);
  scale->SetEase(Engine::Ease::InOutSine);
  // The scale tween has the same duration and ease, so the end of the move stands for both.
  return move;
}

Engine::Routine LoadingViewController::IntroRoutine() {
  co_await Engine::WaitSeconds{kStartDelay};
  if (auto* l = logo.Get(); l && logoTarget) {
    auto move = PlaceLogo(*l, *logoTarget, kLogoDuration);
    Engine::Handle<LoadingViewController> self(this);
    if (move)
      move->OnComplete([self] {
        if (auto* screen = self.Get()) screen->isMoveLogeComplete = true;
      });
    else
      isMoveLogeComplete = true;
  } else {
    isMoveLogeComplete = true;
  }
  if (auto* bar = progressBar.Get(); bar && bar->mask) {
    bar->SetProgress(0);
    // The slow fill stops at 0.9 and leaves the last tenth for the finish, so the bar does not
    // look full while something is still pending.
    progressTween = Engine::Tweens::Fill(*bar->mask, kProgressTarget, kProgressDuration);
    progressTween->SetEase(Engine::Ease::Linear);
  }
  if (auto* element = progressElement.Get()) element->SetActive(true);

  auto* strategy = SystemManager::Current() && SystemManager::Current()->strategyManager
                       ? SystemManager::Current()->strategyManager.get()
                       : nullptr;
  // The wait is for an app-open ad that may still arrive; without an ad
  // service nothing can arrive, and a player would only stare at the bar.
  const bool adsCanShow = static_cast<bool>(ScreenLinks::Current().waitOpenAdLoaded);
  const float adWait = adsCanShow && strategy && strategy->Ads().IsEnableShowOpenAd() ? kOpenAdWait : 0.0f;
  if (adWait > 0) {
    // The wait ends at the ad callback or after kOpenAdWait, whichever comes first.
    const double until = Engine::Time::time() + adWait;
    co_await Engine::WaitUntil{[this, until] { return isOpenAdLoaded || Engine::Time::time() >= until; }};
  }
  // Needed after a timeout or a skipped wait, where no callback has set the flag; the wait below
  // would otherwise hang.
  isOpenAdLoaded = true;

  co_await Engine::WaitUntil{
      [this] { return isLevelCollectionLoaded && isMoveLogeComplete && isUpdateConfigLoaded && isOpenAdLoaded; }};
  ScreenLinks::Call(ScreenLinks::Current().checkPlayGamesAvatar);
  if (auto* bar = progressBar.Get(); bar && bar->mask) {
    // The slow fill may still be running: if the flags are all set 0.5 s into it, the bar stands
    // near 0.11 and runs to 1 in kFinishDuration. Two live tweens would fight over the mask.
    if (progressTween) progressTween->Kill();
    progressTween = Engine::Tweens::Fill(*bar->mask, 1.0f, kFinishDuration);
    progressTween->SetEase(Engine::Ease::Linear);
    // Holds the view change until the bar is visibly full.
    co_await progressTween;
  }
  ScreenUtility::ChangeView(ViewType::Home, true);
  ScreenLinks::Call(ScreenLinks::Current().playBackgroundMusic);
}

void LoadingViewController::OnDestroy() {
  if (progressTween) progressTween->Kill();
  // Clears the entry only if it is still this screen, so a newer loading screen that has
  // registered since stays reachable.
  if (CurrentHandle().Get() == this) CurrentHandle().Reset();
  ViewElementController::OnDestroy();
}

}  // namespace Lorvane::Screens
