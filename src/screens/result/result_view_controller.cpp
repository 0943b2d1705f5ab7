/*
 * Holds what the result screens share: paging through questions, blocking clicks, running reveal
 * sequences, showing and hiding parts, and paying out gems. Initialization hides the child parts
 * and wires the paging buttons, after which a derived screen can set its questions and start
 * sequences. Each sequence is wrapped in Tracked, which keeps a count per screen and one shared by
 * all screens, and AnyBusy reads the shared one. Signal connections gather in one list that
 * OnDestroy clears.
 */
#include "screens/result/result_view_controller.h"

#include <algorithm>
#include <string>

#include "frame/system_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/gem_spawner.h"
#include "gameplay/player_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "progression/winning_streak/winning_streak_manager.h"
#include "screens/game/game_view_controller.h"
#include "leaderboard/fake_score_list.h"
#include "leaderboard/leaderboard_manager.h"
#include "screens/result/question_panel.h"
#include "screens/result/rank_change_panel.h"
#include "screens/result/result_links.h"
#include "screens/result/result_rating_widget.h"
#include "screens/result/result_text.h"
#include "screens/screen_utility.h"
#include "ui/framework/i_visible_element.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::Screens {

using GameFramework::UI::VisibleElementState;

void ResultViewController::OnInitialize() {
  UI::View::ViewElementController::OnInitialize();
  // Every part the reveal shows starts hidden, whatever its template drew.
  std::vector<GameFramework::UI::UIElementController*> parts;
  node().GetComponentsInChildren(parts, true);
  for (auto* part : parts) {
    // The view is an element controller too and may be among the results; it must not initialize
    // or hide itself from here.
    if (part == this) continue;
    part->Initialize();
    if (auto* v = part->VisibleElement()) v->Hide(true);
  }
  Engine::Handle<ResultViewController> self(this);
  Bind(previousButton, [self] {
    if (self) self->PreviousView();
  });
  Bind(nextButton, [self] {
    if (self) self->NextView();
  });
}

// ---- question review ----

void ResultViewController::SetQuestions(std::vector<LevelAnswer> answers, int revealed) {
  // The answers are stored before ShowPage reads them. Questions with an index below revealed are
  // passed on as revealed: with 2, those are questions 0 and 1.
  reviewAnswers = std::move(answers);
  reviewRevealed = revealed;
  ShowPage(0);
}

// Either all questions fit at once or each gets its own page: 5 panels for 3 questions make 1
// page, 2 panels for 3 questions make 3. No panels or no questions make 0.
int ResultViewController::PageCount() const {
  const int panels = static_cast<int>(questionPanels.size());
  const int questions = static_cast<int>(reviewAnswers.size());
  if (panels == 0 || questions == 0) return 0;
  return panels >= questions ? 1 : questions;
}

void ResultViewController::ShowPage(int index) {
  const int pages = PageCount();
  // With no pages the clamp is skipped, because its upper bound would be -1, below the lower one,
  // which std::clamp does not allow. Otherwise an index past an end stays there: with 3 pages, 3
  // becomes 2.
  page = pages == 0 ? 0 : std::clamp(index, 0, pages - 1);
  const int panels = static_cast<int>(questionPanels.size());
  const bool paged = pages > 1;
  for (int i = 0; i < panels; ++i) {
    QuestionPanel* panel = questionPanels[static_cast<std::size_t>(i)].Get();
    if (!panel) continue;
    // When paged, the first panel alone carries the current page and -1 switches the others off.
    // Otherwise panel i shows question i.
    const int question = paged ? (i == 0 ? page : -1) : i;
    const bool used = question >= 0 && question < static_cast<int>(reviewAnswers.size());
    panel->node().SetActive(used);
    if (used) {
      const auto& [text, answer] = reviewAnswers[static_cast<std::size_t>(question)];
      panel->SetQuestion(text, answer, question < reviewRevealed);
    }
  }
  if (UI::ButtonController* b = previousButton.Get()) {
    b->node().SetActive(paged);
    b->SetInteractable(page > 0);
  }
  if (UI::ButtonController* b = nextButton.Get()) {
    b->node().SetActive(paged);
    b->SetInteractable(page < pages - 1);
  }
  if (Engine::Text* t = textPage.Get()) {
    t->node().SetActive(paged);
    ResultText::SetPlain(t, std::to_string(page + 1) + "/" + std::to_string(pages));
  }
}

void ResultViewController::PreviousView() { ShowPage(page - 1); }

void ResultViewController::NextView() { ShowPage(page + 1); }

void ResultViewController::OnDestroy() {
  // A sequence still running when the screen goes may never reach the decrements in Tracked.
  // Taking this screen's share off here keeps AnyBusy from staying true for good.
  busyScreens -= busy;
  busy = 0;
  connections.clear();
  UI::View::ViewElementController::OnDestroy();
}

bool ResultViewController::AnyBusy() { return busyScreens > 0; }

// ---- clicks ----

void ResultViewController::BlockClicks() {
  // A delayed unblock that is still waiting would turn raycasts on again in the middle of the new
  // block, so it is stopped first.
  if (unblockPending) StopRoutine(unblockRoutine);
  unblockPending = false;
  if (Engine::CanvasGroup* g = interactableArea.Get()) g->SetBlocksRaycasts(false);
}

void ResultViewController::UnblockClicks() {
  if (unblockPending) StopRoutine(unblockRoutine);
  unblockPending = false;
  if (Engine::CanvasGroup* g = interactableArea.Get()) g->SetBlocksRaycasts(true);
}

bool ResultViewController::ClicksBlocked() const {
  const Engine::CanvasGroup* g = interactableArea.Get();
  // Without an interactableArea nothing can be blocked, so the answer is false.
  return g && !g->blocksRaycasts();
}

void ResultViewController::StartWaitEnableClickButton() {
  // A second call restarts the delay instead of leaving two routines waiting.
  if (unblockPending) StopRoutine(unblockRoutine);
  unblockPending = true;
  unblockRoutine = StartRoutine(WaitUnblock());
}

Engine::Routine ResultViewController::WaitUnblock() {
  co_await Engine::WaitSeconds{unblockDelay};
  unblockPending = false;
  if (Engine::CanvasGroup* g = interactableArea.Get()) g->SetBlocksRaycasts(true);
}

// ---- sequences ----

void ResultViewController::StartSequence(Engine::Routine routine) { StartRoutine(Tracked(std::move(routine))); }

// Both counts rise before the routine's result is awaited and fall once it has finished. The
// routine is taken by value so that the coroutine's frame owns it while suspended.
Engine::Routine ResultViewController::Tracked(Engine::Routine routine) {
  ++busy;
  ++busyScreens;
  co_await std::move(routine);
  --busy;
  --busyScreens;
}

// ---- elements ----

void ResultViewController::Show(const Element& element, bool immediate) {
  GameFramework::UI::UIElementController* e = element.Get();
  if (!e) return;
  e->Initialize();
  // The node is activated before Show, so a part that RemoveFromLayout switched off comes back.
  e->node().SetActive(true);
  if (auto* v = e->VisibleElement()) v->Show(immediate);
}

void ResultViewController::Hide(const Element& element, bool immediate) {
  GameFramework::UI::UIElementController* e = element.Get();
  if (!e) return;
  e->Initialize();
  if (auto* v = e->VisibleElement()) v->Hide(immediate);
}

bool ResultViewController::IsShown(const Element& element) {
  GameFramework::UI::UIElementController* e = element.Get();
  if (!e || !e->node().activeInHierarchy()) return false;
  auto* v = e->VisibleElement();
  // A part still on its way in already counts as shown; one under an inactive parent does not,
  // whatever its own state.
  return v && (v->VisibleState() == VisibleElementState::Shown || v->VisibleState() == VisibleElementState::Showing);
}

void ResultViewController::RemoveFromLayout(const Element& element) {
  if (GameFramework::UI::UIElementController* e = element.Get()) e->node().SetActive(false);
}

void ResultViewController::Widen(const std::vector<Engine::Handle<Engine::LayoutElement>>& elements, float by) {
  for (const auto& h : elements)
    if (Engine::LayoutElement* e = h.Get()) {
      e->SetPreferredWidth(e->preferredWidth() + by);
      // A negative minimum width is kept as it is: adding 40 to -1 would give 39, a real minimum
      // the element did not have.
      e->SetMinWidth(e->minWidth() < 0 ? e->minWidth() : e->minWidth() + by);
    }
}

void ResultViewController::Bind(const Engine::Handle<UI::ButtonController>& button, std::function<void()> onClick) {
  UI::ButtonController* b = button.Get();
  if (!b) return;
  // The connection is kept in the list because OnDestroy drops them all together.
  connections.push_back(b->OnClick().Connect(std::move(onClick)));
}

void ResultViewController::BindVideo(const Engine::Handle<Ads::RewardVideoButton>& button,
                                     std::function<void()> onFinish) {
  Ads::RewardVideoButton* b = button.Get();
  if (!b) return;
  connections.push_back(b->onRewardVideoCloseAndFinish().Connect(std::move(onFinish)));
  Engine::Handle<ResultViewController> self(this);
  // Clicks are blocked when onClickVideoLoaded fires and freed again, after the delay, when
  // onRewardVideoClose does.
  connections.push_back(b->onRewardVideoClose().Connect([self] {
    if (self) self->StartWaitEnableClickButton();
  }));
  connections.push_back(b->onClickVideoLoaded().Connect([self] {
    if (self) self->BlockClicks();
  }));
}

// ---- gems ----

void ResultViewController::SpawnGems(const Engine::Node* from, int value, int count) {
  if (value <= 0 || count <= 0) return;
  if (auto* spawner = GemSpawner::Instance()) {
    spawner->Spawn(from ? ScreenUtility::SpawnerPosition(*from) : Engine::Vector2{}, value, count);
    return;
  }
  // Here value is the worth of one piece, so value 2 with count 5 adds 10 gems. This direct credit
  // is used only when there is no spawner.
  if (auto* player = Player()) player->AddGem(value * count);
}

void ResultViewController::SpawnReward(const Engine::Node* from, int total, int count) {
  if (total <= 0 || count <= 0) return;
  if (auto* spawner = GemSpawner::Instance()) {
    spawner->SpawnReward(from ? ScreenUtility::SpawnerPosition(*from) : Engine::Vector2{}, total, count);
    return;
  }
  // Here total is the whole payout and is not multiplied: total 10 with count 5 adds 10 gems.
  if (auto* player = Player()) player->AddGem(total);
}

void ResultViewController::IgnoreGameShownCheck() {
  if (auto* game = GameViewController::Current()) game->SetIgnoreShownCheck(true);
}

// ---- managers ----

void ResultViewController::ShowRating(const Engine::Handle<ResultRatingWidget>& widget,
                                      const Engine::Handle<Engine::Node>& image) {
  Strategy::Rating::RatingScore score;
  auto* game = Game();
  if (game && game->TryGetRatingScore(score)) {
    if (ResultRatingWidget* w = widget.Get()) w->SetScore(score);
  } else {
    // Without a game or a score to show, both the picture and the widget are switched off, so no
    // empty rating remains.
    if (Engine::Node* i = image.Get()) i->SetActive(false);
    if (ResultRatingWidget* w = widget.Get()) w->node().SetActive(false);
  }
}

void ResultViewController::ShowRankChange(RankChangePanel& panel, bool update) {
  panel.Initialize();
  std::shared_ptr<Leaderboard::FakeScoreList> list;
  if (auto* board = ResultLinks::Current().Leaderboard()) {
    list = board->GetFakeScoreList(Lorvane::Game::GameplayLinks::Current().CurrentLanguage());
    if (list) list->Load();
  }
  // The list is loaded before the panel gets it. It stays null when there is no leaderboard, and
  // the panel is given that null as well.
  panel.SetScoreList(list, update);
}

Lorvane::Game::GameManager* ResultViewController::Game() {
  auto* registry = SystemManager::Current();
  // Like Player and Streak below, this returns null while the registry or the manager is not
  // there, so callers have to test the result.
  return registry && registry->gameSystemManager ? &registry->gameSystemManager->Game() : nullptr;
}

Lorvane::Player::PlayerManager* ResultViewController::Player() {
  auto* registry = SystemManager::Current();
  return registry ? registry->playerManager.get() : nullptr;
}

Strategy::WinningStreak::WinningStreakManager* ResultViewController::Streak() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? &registry->strategyManager->WinningStreak() : nullptr;
}

void ResultViewController::SetText(const Engine::Handle<Engine::Text>& text, const std::string& key,
                                   const std::vector<std::string>& values) {
  ResultText::Set(text.Get(), key, values);
}

void ResultViewController::SetPlainText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
  ResultText::SetPlain(text.Get(), value);
}

UI::View::ViewElementSystem* ResultViewController::Views() const {
  // The view's own system comes first; the shared lookup serves only when none is set.
  return viewElementSystem ? viewElementSystem : ScreenUtility::Views();
}

}  // namespace Lorvane::Screens
