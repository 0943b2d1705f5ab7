/*
 * Shows the prize for last week's place and pays it once. OnInitialize reads the rank, fills in
 * cup, rewards and banner, hides the three groups and starts Reveal, which fades them in one after
 * another and enables the button last. The button and the back key both end in OnClickGetButton,
 * where the collected flag lets just the first call through to the payment and the exit.
 */
#include "screens/leaderboard/leaderboard_reward_view_controller.h"

#include "engine/tweens.h"
#include "frame/system_manager.h"
#include "gameplay/gem_spawner.h"
#include "gameplay/player_manager.h"
#include "leaderboard/leaderboard_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/leaderboard/leaderboard_top_item.h"
#include "screens/result/result_text.h"
#include "screens/screen_utility.h"
#include "storage/storage_datas/leaderboard_data.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::Screens {

namespace {
// The result belongs to the strategy manager and is null without one, so callers check it each
// time.
Leaderboard::LeaderboardManager* Manager() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? &registry->strategyManager->Leaderboard() : nullptr;
}

void Hide(const Engine::Handle<Engine::CanvasGroup>& group) {
  if (auto* g = group.Get()) {
    g->SetAlpha(0);
    g->SetBlocksRaycasts(false);
  }
}
}  // namespace

const char* LeaderboardRewardViewController::PlaceKey(int rank) {
  switch (rank) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    // An empty string rather than null, so that OnInitialize can test the first character
    // directly.
    default: return "";
  }
}

void LeaderboardRewardViewController::OnInitialize() {
  ViewElementController::OnInitialize();
  auto* manager = Manager();
  // Rank 0 stands for no known place: the cup keeps its template sprite and the banner gets an
  // empty value.
  rank = manager ? manager->Data().PreviousWeekRank() : 0;
  // Rank 2 takes cupSprites[1]; the upper bound guards against a template with fewer sprites than
  // places.
  if (auto* cup = imageCup.Get(); cup && rank >= 1 && rank <= static_cast<int>(cupSprites.size()))
    cup->SetSprite(cupSprites[rank - 1]);
  LeaderboardTopItem::ShowRewards(Leaderboard::LeaderboardManager::GetRewardCount(rank), gem.Get(), addTime.Get(),
                                  hint.Get(), hintAnswer.Get());
  if (auto* i = imageHint.Get(); i && hintSprites.size() > 1) i->SetSprite(hintSprites[1]);
  // An empty key is not looked up as a text.
  const std::string place = *PlaceKey(rank) ? ResultText::Get(PlaceKey(rank)) : std::string();
  ResultText::Set(textBanner.Get(), bannerKey, {place});

  Hide(cupGroup);
  Hide(rewardGroup);
  Hide(buttonGroup);
  if (auto* b = getButton.Get()) {
    b->SetInteractable(false);
    connections.push_back(b->OnClick().Connect([this] { OnClickGetButton(); }));
  }
  StartRoutine(Reveal());
}

void LeaderboardRewardViewController::Show(const Engine::Handle<Engine::CanvasGroup>& group) {
  if (auto* g = group.Get()) {
    g->SetBlocksRaycasts(true);
    // Touches are accepted from the start of the fade, not from its end.
    Engine::Tweens::Fade(*g, 1.0f, fadeDuration)->SetEase(Engine::Ease::InOutSine);
  }
}

// The steps are shorter than the fades, so these overlap: the groups start at about 0.1, 0.2 and
// 0.3 seconds and the last is fully visible at about 0.55.
Engine::Routine LeaderboardRewardViewController::Reveal() {
  co_await Engine::WaitSeconds{revealStep};
  Show(cupGroup);
  co_await Engine::WaitSeconds{revealStep};
  Show(rewardGroup);
  co_await Engine::WaitSeconds{revealStep};
  Show(buttonGroup);
  if (auto* b = getButton.Get()) b->SetInteractable(true);
}

void LeaderboardRewardViewController::OnClickGetButton() {
  // One payment per view, however often the button or the back key is hit.
  if (collected) return;
  // Set before the payment is asked for, so a second call made meanwhile already returns above.
  collected = true;
  if (auto* b = getButton.Get()) b->SetInteractable(false);
  if (auto* manager = Manager()) {
    // The callback captures this handle and not the controller, so it can run after the view has
    // closed; if the node is gone by then, a default position is used.
    Engine::Handle<Engine::Node> from = gem.Get();
    manager->Reward([from](int gems) {
      if (auto* spawner = GemSpawner::Instance()) {
        spawner->SpawnReward(from ? ScreenUtility::SpawnerPosition(*from) : Engine::Vector2{}, gems, gemIconCount);
        return;
      }
      // Without a spawner there is no flight, and the gems go straight to the player's account.
      auto* registry = SystemManager::Current();
      if (registry && registry->playerManager) registry->playerManager->AddGem(gems);
    });
  }
  if (viewElementSystem) viewElementSystem->TryQuitView(false);
}

// Leaving by the back key collects too: the prize is never lost by closing.
void LeaderboardRewardViewController::OnEscapeKeyDown() { OnClickGetButton(); }

}  // namespace Lorvane::Screens
