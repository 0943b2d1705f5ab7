/*
 * Drives a leaderboard on screen from asynchronous load to finished climb. SetScoreList starts a
 * routine that waits for the scores and turns them into two sets of Info objects, one for the top
 * places and one for the recycled list, which asks for its rows back through the source methods.
 * When an update is asked for, the player's old standing joins the list as a ghost row while the
 * new row starts transparent and collapsed. PlayUpdateAnimation then changes those shared Infos
 * step by step while a floating copy travels above the list. currentIndex and ghostIndex tie these
 * stages together, with -1 meaning that there is no such row.
 */
#include "screens/leaderboard/leaderboard_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ease.h"
#include "engine/scroll_rect.h"
#include "engine/time.h"
#include "frame/const_value.h"
#include "frame/system_manager.h"
#include "leaderboard/fake_score_utility.h"
#include "leaderboard/leaderboard_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/leaderboard/leaderboard_top_item.h"
#include "screens/result/result_text.h"
#include "storage/storage_datas/leaderboard_data.h"

namespace Lorvane::Screens {

namespace {

// Null when there is no current registry or it holds no strategy manager; callers then skip the
// strategy part of their work.
Strategy::StrategyManager* StrategyOf() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? registry->strategyManager.get() : nullptr;
}

// Centre of `node` in `space`'s anchored coordinates for a child anchored
// and pivoted at its middle.
Engine::Vector2 AnchoredIn(const Engine::Node& space, Engine::Vector2 world) {
  const auto& rt = space.rectTransform();
  const Engine::Vector2 local = rt.WorldToLocal(world);
  const Engine::Rect r = rt.rect();
  // A child anchored at the middle counts from the rectangle's centre, not from the pivot. With x
  // 0 and width 1000, a local x of 700 becomes 200.
  return {local.x - (r.x + r.width * 0.5f), local.y - (r.y + r.height * 0.5f)};
}

}  // namespace

// ---- start ----

void LeaderboardPanel::OnInitialize() {
  if (auto* strategy = StrategyOf()) {
    // The callback holds a handle rather than a bare pointer, so a time change that arrives after
    // the panel is gone does nothing.
    Engine::Handle<LeaderboardPanel> self(this);
    timeConnection = strategy->OnTimeChanged().Connect([self](const Strategy::StrategyManager::TimeChangedData&) {
      if (self) self->UpdateTextTime();
    });
    leaderboardUpdateTime = strategy->Leaderboard().Data().FakeScoreSaveData().resetTime;
  }
  for (auto& top : leaderboardTopItems)
    if (top) top->Initialize();
  // The list takes no touches until GenerateUI has filled it and turns them back on.
  if (Engine::CanvasGroup* g = scrollContentGroup.Get()) g->SetBlocksRaycasts(false);
  if (leaderboardItemTemplate) {
    // The rows' heights decide the list's offsets before any row exists.
    std::vector<Engine::TemplateError> errors;
    // This instance is thrown away at the end of the block; it exists just to read the sizes, and
    // without it the defaults in the header stay.
    if (auto prototype = leaderboardItemTemplate->Instantiate(errors))
      if (auto* item = prototype->GetComponent<LeaderboardItem>()) {
        heights = item->heights;
        spacing = item->spacing;
      }
  }
  if (Engine::RecyclingList* list = scrollRect.Get()) {
    // RowSize hands the spacing to RowHeight itself, so spacing set on the list as well would be
    // counted twice.
    list->SetSpacing(0);
    list->SetSource(this);
  }
  if (LeaderboardItem* pinned = localItem.Get()) pinned->node().SetActive(false);
  UpdateTextTime();
}

void LeaderboardPanel::OnDestroy() {
  timeConnection.Reset();
  // A climb cut short leaves no copy behind in a layer that outlives the panel.
  if (Engine::Node* copy = floatingCopy.Get()) Engine::Node::Destroy(*copy);
  // The list holds this panel as its source and must let go of it before the panel disappears.
  if (Engine::RecyclingList* list = scrollRect.Get()) list->SetSource(nullptr);
}

// ---- countdown ----

void LeaderboardPanel::TimeText(Engine::TimeSpan span, std::string& key, std::vector<std::string>& values) {
  // Exactly one hour already takes the first form and reads 0d1h; exactly zero still takes the
  // minute form.
  if (span >= Engine::TimeSpan::FromHours(1)) {
    key = "{0}d{1}h";
    values = {std::to_string(span.Days()), std::to_string(span.Hours())};
  } else if (span >= Engine::TimeSpan(0)) {
    key = "{0}m{1}s";
    values = {std::to_string(span.Minutes()), std::to_string(span.Seconds())};
  } else {
    key = "{0}m{1}s";
    values = {"0", "0"};
  }
}

void LeaderboardPanel::UpdateTextTime() {
  // A negative span is the answer for an unknown time: with no manager, or with either time still
  // at MinValue, TimeText falls through to its zeros.
  Engine::TimeSpan span(-1);
  if (auto* strategy = StrategyOf()) {
    // A reset while the screen is open starts the next week's countdown.
    leaderboardUpdateTime = strategy->Leaderboard().Data().FakeScoreSaveData().resetTime;
    const Engine::DateTime now = strategy->StrategyTime();
    if (leaderboardUpdateTime != Engine::DateTime::MinValue() && now != Engine::DateTime::MinValue())
      span = leaderboardUpdateTime.ToUniversalTime() - now.ToUniversalTime();
  }
  std::string key;
  std::vector<std::string> values;
  TimeText(span, key, values);
  ResultText::Set(textTime.Get(), key, values);
}

void LeaderboardPanel::HideWeekAndTime() {
  if (Engine::Node* n = imageWeek.Get()) n->SetActive(false);
  if (Engine::Node* n = imageTime.Get()) n->SetActive(false);
  if (Engine::Text* t = textTime.Get()) t->node().SetActive(false);
  for (auto& top : leaderboardTopItems)
    if (top) top->HidePrizes();
}

// ---- loading ----

void LeaderboardPanel::SetScoreList(std::shared_ptr<ScoreListBase> list, bool update, std::function<void()> onLoaded) {
  // The panel may be given a list before it has started up, and the rows need the heights and the
  // list source that OnInitialize sets.
  Initialize();
  // A load still waiting is stopped, so that its older list cannot arrive late and replace the new
  // one.
  if (loadId != 0) StopRoutine(loadId);
  loadId = 0;
  loaded = false;
  if (!list) return;
  loadId = StartRoutine(StartGenerateUI(std::move(list), update, std::move(onLoaded)));
}

// Turns a rank counted from 1 into a row counted from 0. Rank 7 gives 7 - 2 = 5, so row 4; ranks 1
// to 3 all give row 0.
int LeaderboardPanel::FirstRowIndex(int anchorRank) {
  if (anchorRank <= 0) return 0;
  return std::max(anchorRank - rowsAbovePlayer, 1) - 1;
}

// The arguments are taken by value so that the coroutine itself keeps the list and the callback
// alive across the wait.
Engine::Routine LeaderboardPanel::StartGenerateUI(std::shared_ptr<ScoreListBase> list, bool update,
                                                  std::function<void()> onLoaded) {
  co_await list->LoadScoreInfos();
  loadId = 0;
  scoreList = list;
  // The rows are not rebuilt yet at this point, so the callback still finds IsLoaded false and
  // ItemInfos as they were before this load.
  if (onLoaded) onLoaded();

  Leaderboard::ScoreInfoPtr own;
  currentLocalUserInfo = nullptr;
  if (list->TryGetLocalUserScoreInfo(own) && own) {
    // The player's entry is looked up by id in the list's own entries, because the later steps
    // compare pointers, not ids.
    for (const auto& e : list->ScoreInfos())
      if (e && e->id == own->id) {
        currentLocalUserInfo = e;
        break;
      }
  }
  Leaderboard::ScoreInfoList entries;
  for (const auto& e : list->ScoreInfos())
    if (e) entries.push_back(e);
  const std::string currentId = currentLocalUserInfo ? currentLocalUserInfo->id : std::string();

  // The top places are built before the ghost joins the entries, so the old standing cannot occupy
  // one of them.
  topItemInfos.clear();
  for (const auto& e : entries) {
    auto info = std::make_shared<Info>(*e);
    info->SetIsLocal(currentLocalUserInfo && e->id == currentId);
    topItemInfos.push_back(std::move(info));
  }

  previousLocalUserInfo = nullptr;
  Leaderboard::ScoreInfoPtr ghost;
  if (update && currentLocalUserInfo && list->TryGetPreviousLocalUserScoreInfo(previousLocalUserInfo) &&
      previousLocalUserInfo) {
    // A clone under its own id lets the old standing sit beside the new one without touching the
    // stored previous score.
    ghost = previousLocalUserInfo->Clone();
    ghost->id = ConstValue::preLeaderboardLocalUserId;
    entries.push_back(ghost);
    entries = Leaderboard::FakeScoreUtility::UpdateRank(entries);
    // The places climbed, counted without the player's own new row (which
    // pushes an old place below it one further down): a climb of one place
    // shows the player at the new place at once.
    const int ghostPlace = ghost->rank - (ghost->rank > currentLocalUserInfo->rank ? 1 : 0);
    // With the new rank 4 and the ghost at 6, the ghost's place counts as 5, a difference of 1,
    // and the climb is dropped. A ghost at 7 counts as 6 and the climb stays.
    if (std::abs(currentLocalUserInfo->rank - ghostPlace) < 2) {
      entries.erase(std::remove(entries.begin(), entries.end(), ghost), entries.end());
      entries = Leaderboard::FakeScoreUtility::UpdateRank(entries);
      ghost = nullptr;
    }
  }

  itemInfos.clear();
  currentIndex = ghostIndex = -1;
  // The previous standing is still used here when the climb itself was dropped as too short.
  const Leaderboard::ScoreInfoPtr arrowsFrom =
      update && previousLocalUserInfo ? previousLocalUserInfo : currentLocalUserInfo;
  for (const auto& e : entries) {
    auto info = std::make_shared<Info>(*e);
    // Both rows are recognised by pointer, so this relies on UpdateRank returning the same entry
    // objects it was given.
    const bool isCurrent = currentLocalUserInfo && e == currentLocalUserInfo;
    const bool isGhost = ghost && e == ghost;
    info->SetIsLocal(isCurrent || isGhost);
    info->SetPreviousLocalUserInfo(arrowsFrom);
    if (isCurrent) currentIndex = static_cast<int>(itemInfos.size());
    if (isGhost) ghostIndex = static_cast<int>(itemInfos.size());
    itemInfos.push_back(std::move(info));
  }
  if (ghost && currentIndex >= 0) {
    // The climb opens on the old standing: the new place is not there yet.
    auto& current = *itemInfos[currentIndex];
    current.SetAlpha(0);
    current.SetHeighScale(LeaderboardItem::collapsedScale);
    // Rows after the hidden one close the gap in the numbering: with the new row at rank 4, ranks
    // 5 and 6 read 4 and 5. PlayUpdateAnimation undoes this when the new place appears.
    const int currentRank = current.rank();
    for (auto& info : itemInfos)
      if (info->rank() > currentRank) info->SetRank(info->rank() - 1);
  }
  GenerateUI();
}

void LeaderboardPanel::GenerateUI() {
  int start = 0;
  const int anchorIndex = ghostIndex >= 0 ? ghostIndex : currentIndex;
  if (anchorIndex >= 0) {
    // During a climb a rank no longer tells the row, because the collapsed new row takes up an
    // index but no place. With the new row at index 3, the row ranked 7 sits at index 7, not 6, so
    // the loop searches by rank and skips the hidden row.
    const int target = std::max(itemInfos[anchorIndex]->rank() - rowsAbovePlayer, 1);
    start = FirstRowIndex(itemInfos[anchorIndex]->rank());
    for (int i = 0; i < static_cast<int>(itemInfos.size()); ++i)
      if (i != currentIndex && itemInfos[i]->rank() == target) {
        start = i;
        break;
      }
  }
  if (Engine::RecyclingList* list = scrollRect.Get()) {
    // Movement left over from an earlier drag would carry the refilled list away from its start
    // row.
    if (auto* scroll = list->node().GetComponent<Engine::ScrollRect>()) scroll->StopMovement();
    list->SetTotalCount(static_cast<int>(itemInfos.size()));
    list->RefillCells(start);
  }
  for (std::size_t k = 0; k < leaderboardTopItems.size(); ++k) {
    LeaderboardTopItem* top = leaderboardTopItems[k].Get();
    if (!top) continue;
    // With fewer entries than large rows, the surplus rows are hidden and let go of their old
    // Info.
    top->node().SetActive(k < topItemInfos.size());
    top->UpdateInfo(k < topItemInfos.size() ? topItemInfos[k] : nullptr);
  }
  if (Engine::CanvasGroup* g = scrollContentGroup.Get()) g->SetBlocksRaycasts(true);
  // Must be set before the call below, which keeps the pinned row hidden while nothing is loaded.
  loaded = true;
  UpdateLocalItem();
}

// ---- rows ----

std::unique_ptr<Engine::Node> LeaderboardPanel::GetObject() {
  std::unique_ptr<Engine::Node> row;
  if (leaderboardItemTemplate) {
    std::vector<Engine::TemplateError> errors;
    row = leaderboardItemTemplate->Instantiate(errors);
  }
  // Without a usable template the list still gets a node, though a bare one that shows no data.
  if (!row) row = Engine::Node::Create("LeaderboardItem");
  if (auto* item = row->GetComponent<LeaderboardItem>()) item->Initialize();
  return row;
}

void LeaderboardPanel::ReturnObject(Engine::Node& row) {
  // An idle row no longer follows the Info it showed.
  if (auto* item = row.GetComponent<LeaderboardItem>()) item->UpdateInfo(nullptr);
}

void LeaderboardPanel::ProvideData(Engine::Node& row, int index) {
  if (index < 0 || index >= static_cast<int>(itemInfos.size())) return;
  if (auto* item = row.GetComponent<LeaderboardItem>()) item->UpdateInfo(itemInfos[index]);
}

// Returns -1 for an index outside the rows. The height is worked out from the Info on each call,
// so changes made during the climb are taken into account.
float LeaderboardPanel::RowSize(int row) const {
  if (row < 0 || row >= static_cast<int>(itemInfos.size())) return -1;
  return LeaderboardItem::RowHeight(*itemInfos[row], heights, spacing);
}

Engine::Node* LeaderboardPanel::CellOf(int index) const {
  Engine::RecyclingList* list = scrollRect.Get();
  return list ? list->CellForRow(index) : nullptr;
}

// ---- the player's row kept in view ----

void LeaderboardPanel::LateUpdate() { UpdateLocalItem(); }

// Runs after every frame's updates and once at the end of a load. The pinned row is hidden during
// the climb, while the floating copy stands for the player.
void LeaderboardPanel::UpdateLocalItem() {
  LeaderboardItem* pinned = localItem.Get();
  Engine::RecyclingList* list = scrollRect.Get();
  if (!pinned || !list) return;
  bool show = false, above = false;
  if (loaded && !animating && currentIndex >= 0) {
    auto* scroll = list->node().GetComponent<Engine::ScrollRect>();
    Engine::Node* cell = CellOf(currentIndex);
    if (scroll && scroll->viewport()) {
      const Engine::Rect view = scroll->viewport()->rectTransform().worldRect();
      if (cell) {
        const Engine::Rect r = cell->rectTransform().worldRect();
        // The spacing is taken off so that the empty gap below a row does not count as part of it.
        const float contentHeight = RowSize(currentIndex) - spacing;
        // In view when the row's drawn part lies inside the viewport.
        const float top = r.y + r.height, bottom = top - contentHeight;
        // One unit of tolerance keeps rounding from making the pinned row flicker. In a view from
        // 0 to 800, a top edge at 800.5 is still in view and one at 802 is above it.
        show = bottom < view.y - 1 || top > view.y + view.height + 1;
        above = top > view.y + view.height + 1;
      } else {
        // A row without a cell is scrolled well out of view, so its index against the first
        // visible row tells the side.
        show = true;
        above = currentIndex < list->firstVisibleRow();
      }
    }
  }
  Engine::Node& n = pinned->node();
  if (n.activeSelf() != show) n.SetActive(show);
  if (!show) return;
  if (pinned->CurrentInfo() != itemInfos[currentIndex]) pinned->UpdateInfo(itemInfos[currentIndex]);
  auto& rt = n.rectTransform();
  // The pinned row stretches across the full width at the edge behind which the real row went, the
  // top or the foot. It is laid out again just when that edge changes.
  const Engine::Vector2 edge = above ? Engine::Vector2{0, 1} : Engine::Vector2{0, 0};
  if (rt.anchorMin() != edge) {
    rt.SetAnchors(edge, {1, edge.y});
    rt.SetPivot({0.5f, edge.y});
    rt.SetAnchoredPosition({rt.anchoredPosition().x, 0});
  }
}

// ---- climb ----

Engine::Routine LeaderboardPanel::TweenTo(float duration, const std::function<void(float)>& onValue, bool sine) {
  // The first value is passed on at once, before any wait. The closing call with 1 lands exactly
  // on the end whatever the frame times were, and is the only call when the duration is 0.
  float elapsed = 0;
  while (elapsed < duration) {
    const float p = elapsed / duration;
    onValue(sine ? Engine::Evaluate(Engine::Ease::InOutSine, p) : p);
    co_await Engine::NextFrame{};
    elapsed += Engine::Time::deltaTime();
  }
  onValue(1);
}

// The steps run strictly in turn: lift the copy, renumber, close the old row, scroll, open the new
// row, land the copy. Each relies on the Info state left by the one before.
Engine::Routine LeaderboardPanel::PlayUpdateAnimation() {
  Engine::RecyclingList* list = scrollRect.Get();
  auto* scroll = list ? list->node().GetComponent<Engine::ScrollRect>() : nullptr;
  if (!HasUpdateAnimation() || !list || !scroll || !scroll->content()) {
    // With no climb to play, the new row must not stay transparent and collapsed as the load may
    // have left it.
    if (currentIndex >= 0) {
      itemInfos[currentIndex]->SetAlpha(1);
      itemInfos[currentIndex]->SetHeighScale(1);
    }
    co_return;
  }
  animating = true;
  const InfoPtr ghost = itemInfos[ghostIndex];
  const InfoPtr current = itemInfos[currentIndex];
  const int total = static_cast<int>(itemInfos.size());
  const int c = currentIndex, g = ghostIndex;

  // The ghost's row gives way to a floating copy that carries the climb.
  Engine::Node* ghostCell = CellOf(g);
  // The old row has a cell only while it is near the view, so the list is moved there and asked
  // again.
  if (!ghostCell) {
    list->ScrollToRow(std::max(g - rowsAbovePlayer, 0));
    ghostCell = CellOf(g);
  }
  Engine::Node& layer = *animLayer;
  std::unique_ptr<Engine::Node> made = GetObject();
  Engine::Node& copy = layer.AddChild(std::move(made));
  // Remembered so that OnDestroy can remove the copy if the climb is cut short.
  floatingCopy = &copy;
  auto* copyItem = copy.GetComponent<LeaderboardItem>();
  // The copy needs its own Info: the ghost's goes to alpha 0 below while this one stays visible,
  // and its score and rank change on their own.
  const InfoPtr copyInfo = ghost->Clone();
  copyInfo->SetAlpha(1);
  auto& crt = copy.rectTransform();
  crt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  crt.SetPivot({0.5f, 0.5f});
  const float rowHeight = LeaderboardItem::RowHeight(*copyInfo, heights, spacing);
  const Engine::Vector2 scale = layer.rectTransform().lossyScale();
  const Engine::Rect viewWorld = scroll->viewport()->rectTransform().worldRect();
  // World width becomes layer units: 540 at a scale of 0.5 is 1080. The floor prevents a division
  // by zero.
  crt.SetSize({viewWorld.width / std::max(scale.x, 0.0001f), rowHeight});
  Engine::Vector2 start{};
  if (ghostCell) start = AnchoredIn(layer, ghostCell->rectTransform().worldRect().center());
  crt.SetAnchoredPosition(start);
  if (copyItem) copyItem->UpdateInfo(copyInfo);
  ghost->SetAlpha(0);

  // First row to show at the end: two above the new place, but not past the fifth from last. For c
  // 3 of 50 rows that is row 1.
  int m = std::min(c - 2, total - 5);
  int t = std::max(m, 0);
  if (c >= g && g >= t) {
    // When the player fell and the old row lies at or below that first row, the list stops higher.
    // With c 9 and g 7 of 50 rows, t goes from 7 to 6; of 11 rows, where c is among the last
    // three, from 6 to 4.
    t = std::max(m - 1, 0);
    if (c >= total - 3) t = m < 2 ? 0 : m - 2;
  }
  // At normal time scale the distance matters from 17 rows on: 6 rows give 300 and are raised to
  // 800, 40 rows give 2000.
  const float speed = std::max(minScrollSpeed, 50.0f * std::abs(c - g) * Engine::Time::timeScale());

  // Up into the top of the view, the score counting to the new value.
  const Engine::Vector2 viewTop{viewWorld.x + viewWorld.width * 0.5f,
                                viewWorld.y + viewWorld.height - rowHeight * 0.55f * scale.y};
  // The copy grows to 1.1 of its size about its centre, so half its height is then 0.55 of a row
  // and its top edge meets the top of the view.
  const Engine::Vector2 lifted = AnchoredIn(layer, viewTop);
  const int fromScore = ghost->score(), toScore = current->score();
  Engine::Handle<Engine::Node> copyHandle(&copy);
  const std::function<void(float)> step1 = [copyHandle, copyInfo, start, lifted, fromScore, toScore](float p) {
    if (!copyHandle) return;
    auto& rt = copyHandle->rectTransform();
    rt.SetLocalScale(1.0f + 0.1f * p);
    rt.SetAnchoredPosition({start.x + (lifted.x - start.x) * p, start.y + (lifted.y - start.y) * p});
    copyInfo->SetScore(static_cast<int>(std::lround(fromScore + (toScore - fromScore) * p)));
  };
  co_await TweenTo(0.5f, step1, true);
  // The new place starts to count again, which undoes the shift made at load: with the new rank 4,
  // rows reading 4 and 5 return to 5 and 6.
  const int currentRank = current->rank();
  for (auto& info : itemInfos)
    if (info != current && info->rank() >= currentRank) info->SetRank(info->rank() + 1);
  // Read after the pass above, which may have moved it. The rows behind the ghost now move up one,
  // so the old place no longer counts.
  const int ghostRank = ghost->rank();
  for (auto& info : itemInfos)
    if (info != ghost && info->rank() >= ghostRank) info->SetRank(info->rank() - 1);

  // The old place closes.
  copyInfo->SetHideOffset(true);
  // Closing runs at the scrolling speed: a row 136 high at 800 units per second takes 0.17
  // seconds.
  const float ghostHeight = std::max(rowHeight, 1.0f);
  const std::function<void(float)> step2 = [ghost](float p) {
    ghost->SetHeighScale(1.0f + (LeaderboardItem::collapsedScale - 1.0f) * p);
  };
  co_await TweenTo(ghostHeight / speed, step2, false);

  // Along the list to the new place.
  Engine::Node* content = scroll->content();
  const float from = content->rectTransform().anchoredPosition().y;
  const float to = list->ScrollOffsetForRow(t);
  Engine::Handle<Engine::Node> contentHandle(content);
  const std::function<void(float)> step3 = [contentHandle, from, to](float p) {
    if (!contentHandle) return;
    auto& rt = contentHandle->rectTransform();
    rt.SetAnchoredPosition({rt.anchoredPosition().x, from + (to - from) * p});
  };
  // Time follows distance, so 1600 units at speed 800 take 2 seconds, and no distance means no
  // wait.
  co_await TweenTo(std::abs(to - from) / speed, step3, false);
  scroll->StopMovement();

  co_await Engine::WaitSeconds{0.25f};
  list->Refresh();
  list->RefreshCells();
  // Taken after both renumbering passes, which matters for a fall: from 4 to 10, the second pass
  // has brought the new rank to 9.
  copyInfo->SetRank(current->rank());
  // The new row opens while still transparent, so the list shows an empty gap for the copy to land
  // in.
  const std::function<void(float)> step4 = [current](float p) {
    current->SetHeighScale(LeaderboardItem::collapsedScale + (1.0f - LeaderboardItem::collapsedScale) * p);
  };
  co_await TweenTo(0.5f, step4, false);

  // Onto the new row, back to its size.
  co_await Engine::WaitSeconds{0.25f};
  list->Refresh();
  // If the new row has no cell, the copy stays where it was lifted and just shrinks back.
  Engine::Vector2 landing = lifted;
  if (Engine::Node* cell = CellOf(c)) {
    const Engine::Rect r = cell->rectTransform().worldRect();
    landing = AnchoredIn(layer, {r.x + r.width * 0.5f, r.y + r.height - rowHeight * 0.5f * scale.y});
  }
  const Engine::Vector2 raised = crt.anchoredPosition();
  const std::function<void(float)> step5 = [copyHandle, raised, landing](float p) {
    if (!copyHandle) return;
    auto& rt = copyHandle->rectTransform();
    rt.SetLocalScale(1.1f - 0.1f * p);
    rt.SetAnchoredPosition({raised.x + (landing.x - raised.x) * p, raised.y + (landing.y - raised.y) * p});
  };
  co_await TweenTo(0.5f, step5, true);
  copyInfo->SetHideOffset(false);
  // The row itself takes over from the copy, so it scrolls with the list.
  current->SetAlpha(1);
  // No wait lies between showing the row and removing the copy, so no frame is drawn without the
  // player's row.
  if (copyHandle) Engine::Node::Destroy(*copyHandle);
  floatingCopy = nullptr;
  animating = false;
}

}  // namespace Lorvane::Screens
