/*
 * Shows the daily-challenge month as a grid of days, a progress bar with gift boxes along it, and
 * a play button. Rebuild is the single path from the records to the screen: it derives viewData
 * and then fills the title, grid, bar, gifts and button from it. It runs on opening, on a day or
 * month change, and when a gift is tapped after the month has turned over. Clicks act on the data
 * of the last rebuild, and the leaving flag stops them once the popup starts to close.
 */
#include "screens/calendar/calendar_view_controller.h"

#include <algorithm>
#include <string>

#include "engine/node.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/gem_spawner.h"
#include "gameplay/player_manager.h"
#include "progression/daily_challenge/daily_challenge_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/screen_links.h"
#include "screens/screen_utility.h"
#include "ui/toast.h"

namespace Lorvane::Screens {

using Strategy::DailyChallenge::CalendarViewData;
using Strategy::DailyChallenge::DailyChallengeManager;
using Strategy::DailyChallenge::MonthInfo;

namespace {
SystemManager* Registry() { return SystemManager::Current(); }

Strategy::StrategyManager* StrategyManager() {
  auto* registry = Registry();
  return registry && registry->strategyManager ? registry->strategyManager.get() : nullptr;
}

Player::PlayerManager* Player() {
  auto* registry = Registry();
  return registry && registry->playerManager ? registry->playerManager.get() : nullptr;
}

Lorvane::Game::GameManager* Game() {
  auto* registry = Registry();
  return registry && registry->gameSystemManager ? &registry->gameSystemManager->Game() : nullptr;
}
}  // namespace

DailyChallengeManager* CalendarViewController::DailyChallenge() {
  auto* strategy = StrategyManager();
  return strategy ? &strategy->DailyChallenge() : nullptr;
}

// Without a strategy manager this gives the minimum date, so callers get a defined value but not a
// real day.
Engine::DateTime CalendarViewController::Now() {
  auto* strategy = StrategyManager();
  return strategy ? strategy->StrategyTime() : Engine::DateTime::MinValue();
}

void CalendarViewController::OnInitialize() {
  PopupViewController::OnInitialize();
  for (auto& handle : giftBoxes)
    if (auto* gift = handle.Get()) {
      gift->Initialize();
      // The handlers capture this, so their connections are kept in the list that OnDestroy
      // clears.
      connections.push_back(gift->OnClick().Connect([this](int index) { OnClickGift(index); }));
    }
  if (auto* b = playButton.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickPlay(); }));
  if (auto* strategy = StrategyManager())
    connections.push_back(strategy->OnTimeChanged().Connect([this](const Strategy::StrategyManager::TimeChangedData& d) {
      // Other time changes are ignored, since a rebuild destroys and recreates every cell.
      if (d.isDayChanged || d.isMonthChanged) Rebuild();
    }));
  Rebuild();
}

void CalendarViewController::OnDestroy() {
  connections.clear();
  PopupViewController::OnDestroy();
}

void CalendarViewController::Rebuild() {
  // An empty month stands in when there is no manager. It is static so that the reference below
  // stays valid.
  static const MonthInfo kNoMonth;
  DailyChallengeManager* daily = DailyChallenge();
  const Engine::DateTime now = Now();
  const MonthInfo& month = daily ? daily->GetMonthInfo() : kNoMonth;
  const bool todayComplete = daily && daily->IsTodayComplete(now);
  auto* player = Player();
  viewData = CalendarViewData::Build(month, now, todayComplete,
                                     player ? player->GetCurrentLevelName(GameMode::Normal) : "1");
  // Remembered so that OnClickGift can tell whether the records have moved to another month since
  // this rebuild.
  shownMonth = month.time;

  if (auto* title = textTitle.Get()) title->SetKey(viewData.titleKey);
  BuildGrid();
  FitBox();

  if (auto* bar = progressBar.Get()) bar->SetProgress(viewData.progress);
  for (std::size_t i = 0; i < giftBoxes.size(); ++i) {
    auto* gift = giftBoxes[i].Get();
    if (!gift) continue;
    // A box needs both its view data and its record. Spare boxes are hidden, which also keeps both
    // index accesses below in range.
    const bool shown = i < viewData.gifts.size() && i < month.collectInfos.size();
    gift->node().SetActive(shown);
    if (!shown) continue;
    // Anchored at its share of the bar, so it sits at width x day / days whatever the bar's width.
    const float x = std::clamp(viewData.gifts[i].position, 0.0f, 1.0f);
    auto& rect = gift->node().rectTransform();
    const float y = rect.anchorMin().y;
    rect.SetAnchors({x, y}, {x, rect.anchorMax().y});
    gift->SetInfo(static_cast<int>(i), month.collectInfos[i]);
  }

  if (auto* play = textPlay.Get()) {
    play->SetKey(viewData.playKey);
    // Only the normal-level text takes a value; the empty list removes a level name left by an
    // earlier rebuild.
    play->SetInsertValues(viewData.playAction == CalendarViewData::PlayAction::PlayNormalLevel
                              ? std::vector<std::string>{viewData.playLevelName}
                              : std::vector<std::string>{});
  }
}

// Replaces all cells from viewData. The cells list holds blanks and days alike, so that the next
// rebuild can remove both, while dayItems holds only the days.
void CalendarViewController::BuildGrid() {
  for (auto& cell : cells)
    if (auto* node = cell.Get()) {
      // Out of the layout at once; the node itself goes at the end of the frame.
      node->SetActive(false);
      Engine::Node::Destroy(*node);
    }
  cells.clear();
  dayItems.clear();
  auto* grid = dayGrid.Get();
  if (!grid) return;
  Engine::Node& parent = grid->node();
  // Blanks go in first and push day 1 along the row: with three of them it lands in the fourth
  // column.
  for (const std::string& name : viewData.emptyCellNames) {
    Engine::Node& empty = parent.AddChild(name);
    cells.emplace_back(&empty);
  }
  if (!dayItemTemplate) return;
  for (const auto& day : viewData.days) {
    std::vector<Engine::TemplateError> errors;
    Engine::Node* node = dayItemTemplate->Instantiate(parent, errors);
    if (!node) {
      GameFramework::LogManager::LogError("Calendar: the day cell template failed: " +
                                          (errors.empty() ? std::string() : errors[0].ToString()));
      return;
    }
    node->SetName("Day " + std::to_string(day.day));
    // Recorded before the component test, so a node without a DayItem is still removed by the next
    // rebuild.
    cells.emplace_back(node);
    auto* item = node->GetComponent<UI::Calendar::DayItem>();
    if (!item) continue;
    item->Initialize();
    item->UpdateUI(day);
    dayItems.emplace_back(item);
  }
}

// Shrinks the grid and the panel by the height the month's rows leave unused. It reads the counts
// in viewData, so it must run after that has been built.
void CalendarViewController::FitBox() {
  auto* grid = dayGrid.Get();
  if (!grid) return;
  auto& gridRect = grid->node().rectTransform();
  Engine::Node* panel = box.Get();
  // The template sizes are captured once and restored before each fit. Measuring from an already
  // shrunk grid would add up the cuts, and a month with more rows could not grow back.
  if (!sizesCaptured) {
    gridSizeDelta = gridRect.sizeDelta();
    if (panel) boxSizeDelta = panel->rectTransform().sizeDelta();
    sizesCaptured = true;
  }
  gridRect.SetSizeDelta(gridSizeDelta);
  if (panel) panel->rectTransform().SetSizeDelta(boxSizeDelta);

  const int columns =
      grid->constraint() == Engine::GridLayoutGroup::Constraint::FixedColumnCount ? grid->constraintCount() : 7;
  const int count = viewData.emptyCellCount + static_cast<int>(viewData.days.size());
  // Rounds up to whole rows. With 7 columns, 3 blanks and 31 days give (34 + 6) / 7 = 5 rows,
  // while 5 blanks and 31 days give (36 + 6) / 7 = 6.
  const int rows = (count + columns - 1) / columns;
  const float needed = grid->padding().vertical() + static_cast<float>(rows) * grid->cellSize().y +
                       static_cast<float>(std::max(rows - 1, 0)) * grid->spacing().y;
  // Measured after the reset above. If 600 is available and 500 needed, grid and panel both lose
  // 100, which keeps the space around the grid. A month that fills or exceeds the grid keeps the
  // template sizes.
  const float unused = gridRect.rect().height - needed;
  if (unused <= 0) return;
  gridRect.SetSizeDelta({gridSizeDelta.x, gridSizeDelta.y - unused});
  if (panel) panel->rectTransform().SetSizeDelta({boxSizeDelta.x, boxSizeDelta.y - unused});
}

void CalendarViewController::OnClickGift(int index) {
  if (leaving) return;
  DailyChallengeManager* daily = DailyChallenge();
  if (!daily) return;
  MonthInfo& month = daily->GetMonthInfo();
  // The month turned over under the open calendar: show the new one instead
  // of paying a gift of the month that ended.
  if (month.time != shownMonth) {
    Rebuild();
    return;
  }
  if (index < 0 || index >= static_cast<int>(month.collectInfos.size())) return;
  MonthInfo::CollectInfo& info = month.collectInfos[static_cast<std::size_t>(index)];
  // A refused claim ends here, before anything is redrawn or paid.
  if (!daily->CollectReward(info)) return;
  UI::Calendar::GiftBox* gift =
      index < static_cast<int>(giftBoxes.size()) ? giftBoxes[static_cast<std::size_t>(index)].Get() : nullptr;
  if (gift) {
    // Drawn again from the same record after the claim, so the box shows its state as collected
    // before the animation starts.
    gift->SetInfo(index, info);
    gift->PlayCollectAnimation();
  }
  const int reward = info.reward;
  if (reward <= 0) return;
  // Just one branch runs, so the reward is handed over once: to the spawner if there is one,
  // otherwise straight to the player. Without a box the gems start from the zero position.
  if (auto* spawner = GemSpawner::Instance()) {
    spawner->SpawnReward(gift ? ScreenUtility::SpawnerPosition(gift->GemNode()) : Engine::Vector2{}, reward,
                         kGiftGemCount);
  } else if (auto* player = Player()) {
    player->AddGem(reward);
  }
}

void CalendarViewController::OnClickClose() {
  // Set before the base starts closing, so gift and play taps that arrive during the close are
  // ignored.
  leaving = true;
  PopupViewController::OnClickClose();
}

void CalendarViewController::OnClickPlay() {
  if (leaving) return;
  // The action comes from the last rebuild, so it matches the text on the button. The popup closes
  // first in every case, even when only the toast follows.
  const auto action = viewData.playAction;
  OnClickClose();
  auto* game = Game();
  if (action == CalendarViewData::PlayAction::PlayNormalLevel) {
    auto* player = Player();
    if (game) game->StartGame(GameMode::Normal, player ? player->GetCurrentLevel(GameMode::Normal) : 0, 0, false, true);
    return;
  }
  // The home screen's daily-challenge button, from the calendar.
  auto& links = ScreenLinks::Current();
  // The toast names the level before the unlock level: if that were 10, it would ask for level 9.
  if (!links.IsDailyChallengeEnable()) {
    if (auto* toast = UI::Toast::Instance())
      toast->Show(UI::Toast::Position::High, "Unlocked after completing level {0}.",
                  {std::to_string(DailyChallengeManager::unlockLevel - 1)});
    return;
  }
  const Engine::DateTime now = Now();
  // The link takes precedence when it is set; otherwise the manager starts the challenge directly.
  // Either way this comes before the game is told to start the daily challenge below.
  if (links.startTodayChallenge) {
    links.startTodayChallenge(now);
  } else if (auto* daily = DailyChallenge()) {
    daily->StartChallenge(now);
  }
  if (game) game->StartDailyChallenge(false);
}

}  // namespace Lorvane::Screens
