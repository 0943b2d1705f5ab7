/*
 * Switches between the tab areas and drives the loading of the service board. OnInitialize wires
 * the buttons, gives the fake panel its list and keeps the service content hidden until
 * LoadScoreList runs, either at once when the manager is already authenticated or later from the
 * sign-in callback. OnClickLogin and LoadScoreList both turn the loading indicator on, and the
 * callback given to the panel turns it off. Both callbacks reach the controller through a handle,
 * so an answer that comes after the screen is gone does nothing.
 */
#include "screens/leaderboard/leaderboard_view_controller.h"

#include "engine/tweens.h"
#include "frame/system_manager.h"
#include "leaderboard/fake_score_list.h"
#include "leaderboard/leaderboard_links.h"
#include "leaderboard/leaderboard_manager.h"
#include "leaderboard/score_list.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/leaderboard/leaderboard_panel.h"

namespace Lorvane::Screens {

// Null while the registry or its strategy manager is missing, so callers have to test the result
// before using it.
Leaderboard::LeaderboardManager* LeaderboardViewController::Manager() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? &registry->strategyManager->Leaderboard() : nullptr;
}

void LeaderboardViewController::OnInitialize() {
  ViewElementController::OnInitialize();
  for (std::size_t i = 0; i < tabButtons.size(); ++i)
    if (auto* b = tabButtons[i].Get())
      connections.push_back(b->OnClick().Connect([this, i] { OnClickButton(static_cast<int>(i)); }));
  if (auto* b = loginButton.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickLogin(); }));

  OnClickButton(0);
  auto* manager = Manager();
  if (auto* panel = fakeLeaderboardPanel.Get()) {
    panel->Initialize();
    if (manager)
      panel->SetScoreList(manager->GetFakeScoreList(Leaderboard::LeaderboardLinks::Current().CurrentLanguage()), false);
  }
  if (auto* panel = leaderboardPanel.Get()) panel->Initialize();
  if (auto* c = content.Get()) {
    c->SetAlpha(0);
    c->SetBlocksRaycasts(false);
    c->SetInteractable(false);
  }
  if (auto* e = emptyArea.Get()) e->SetActive(false);
  if (auto* l = loading.Get()) {
    l->SetAlpha(0);
    l->SetBlocksRaycasts(false);
  }
  if (manager && manager->IsAuthenticated()) LoadScoreList();
}

void LeaderboardViewController::OnClickButton(int index) {
  // The limit is the longer of the two lists: with 2 buttons and 3 areas, index 2 is still
  // accepted. An index outside it leaves the selected tab as it was.
  if (index < 0 || index >= static_cast<int>(std::max(tabButtons.size(), areas.size()))) return;
  selectedTab = index;
  for (std::size_t i = 0; i < tabImages.size(); ++i)
    if (auto* image = tabImages[i].Get()) {
      auto& sprite = static_cast<int>(i) == index ? selectedSprite : plainSprite;
      if (sprite) image->SetSprite(sprite);
    }
  for (std::size_t i = 0; i < tabTexts.size(); ++i)
    if (auto* text = tabTexts[i].Get()) text->SetColor(static_cast<int>(i) == index ? selectedTextColor : plainTextColor);
  for (std::size_t i = 0; i < areas.size(); ++i)
    if (auto* area = areas[i].Get()) {
      const bool selected = static_cast<int>(i) == index;
      // Areas are hidden by alpha and stay active, so raycasts and interaction must be switched
      // off with it, or an invisible area would still take touches.
      area->SetAlpha(selected ? 1.0f : 0.0f);
      area->SetBlocksRaycasts(selected);
      area->SetInteractable(selected);
    }
}

void LeaderboardViewController::OnClickLogin() {
  auto* manager = Manager();
  if (!manager) return;
  ShowLoading(true);
  Engine::Handle<LeaderboardViewController> self(this);
  // A failed sign-in leaves the indicator and the prompt (the manager toasts why).
  manager->Authenticate([self] {
    if (self) self->LoadScoreList();
  });
}

void LeaderboardViewController::LoadScoreList() {
  auto* manager = Manager();
  LeaderboardPanel* panel = leaderboardPanel.Get();
  if (!manager || !panel) return;
  ShowLoading(true);
  panel->node().SetActive(true);
  if (auto* l = loginArea.Get()) l->SetActive(false);
  if (auto* c = content.Get()) {
    c->SetAlpha(1);
    c->SetBlocksRaycasts(true);
    c->SetInteractable(true);
  }
  panel->HideWeekAndTime();
  if (auto* e = emptyArea.Get()) e->SetActive(false);
  Engine::Handle<LeaderboardViewController> self(this);
  std::shared_ptr<Leaderboard::ScoreListBase> list = manager->GetScoreList();
  // The callback holds the list weakly and so does not keep it alive; a list that is gone by then
  // counts as empty and shows emptyArea.
  std::weak_ptr<Leaderboard::ScoreListBase> weak = list;
  panel->SetScoreList(list, false, [self, weak] {
    if (!self) return;
    self->ShowLoading(false);
    auto loaded = weak.lock();
    if (auto* e = self->emptyArea.Get()) e->SetActive(!loaded || loaded->ScoreInfos().empty());
  });
}

void LeaderboardViewController::ShowLoading(bool show) {
  loadingShown = show;
  auto* group = loading.Get();
  if (!group) return;
  // The running fade is stopped first, or two tweens would pull the same alpha in different
  // directions. Raycasts switch at once and do not wait for the fade.
  if (loadingTween) loadingTween->Kill(false);
  group->SetBlocksRaycasts(show);
  loadingTween = Engine::Tweens::Fade(*group, show ? 1.0f : 0.0f, loadingFadeDuration);
  loadingTween->SetEase(Engine::Ease::InOutSine);
}

}  // namespace Lorvane::Screens
