#pragma once
// A leaderboard on screen: the first places in large rows with their
// prizes, every entry in a recycled list opened at the player's place (the
// third row in view), the week's countdown, and, right after a level, the
// player's climb from the old place to the new one. Used for the simulated
// weekly board (with the countdown) and for the game service's board
// (without week, countdown and prizes).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/date_time.h"
#include "engine/node.h"
#include "engine/recycling_list.h"
#include "engine/recycling_list_source.h"
#include "engine/routine.h"
#include "engine/template.h"
#include "engine/text.h"
#include "frame/event_list.h"
#include "frame/game_framework_behaviour.h"
#include "leaderboard/score_list_base.h"
#include "screens/leaderboard/leaderboard_item.h"

namespace Lorvane::Screens {

class LeaderboardTopItem;

class LeaderboardPanel : public GameFramework::GameFrameworkBehaviour, public Engine::RecyclingListSource {
 public:
  using Info = LeaderboardItem::Info;
  using InfoPtr = LeaderboardItem::InfoPtr;
  using ScoreListBase = Leaderboard::ScoreListBase;

  // Speed floor of the climb's scrolling, units per second.
  static constexpr float minScrollSpeed = 800;
  // Rows of the list above the player's when it opens (the player is the third).
  static constexpr int rowsAbovePlayer = 2;

  // ---- bound from the template ----
  std::vector<Engine::Handle<LeaderboardTopItem>> leaderboardTopItems;  // optional
  Engine::Handle<Engine::RecyclingList> scrollRect;
  std::shared_ptr<Engine::Template> leaderboardItemTemplate;
  Engine::Handle<Engine::Node> imageWeek;   // optional
  Engine::Handle<Engine::Node> imageTime;   // optional
  Engine::Handle<Engine::Text> textTime;    // optional
  Engine::Handle<Engine::CanvasGroup> scrollContentGroup;  // optional
  Engine::Handle<Engine::Node> animLayer;   // optional; no climb without it
  // A copy of the player's row pinned to the list's foot while the player's
  // own row is scrolled out of view, so the player never loses their place.
  Engine::Handle<LeaderboardItem> localItem;  // optional

  // Loads and shows `list`; `update` asks for the climb presentation.
  // `onLoaded` runs as soon as the list has loaded.
  void SetScoreList(std::shared_ptr<ScoreListBase> list, bool update, std::function<void()> onLoaded = {});
  // The climb; ends at once when there is nothing to present.
  Engine::Routine PlayUpdateAnimation();
  bool HasUpdateAnimation() const { return ghostIndex >= 0 && currentIndex >= 0 && animLayer; }
  // No week badge, countdown or prizes (the service board).
  void HideWeekAndTime();
  // Writes the time left until the week's reset.
  void UpdateTextTime();

  // The countdown's text key and values for `span`: "{0}d{1}h" from one
  // hour, "{0}m{1}s" below, "0m0s" once it has passed.
  static void TimeText(Engine::TimeSpan span, std::string& key, std::vector<std::string>& values);
  // The row the list starts with: two above the player's old place when a
  // climb is shown, else two above the player's place; 0 without a player.
  static int FirstRowIndex(int anchorRank);

  // ---- row source and data source ----
  std::unique_ptr<Engine::Node> GetObject();
  void ReturnObject(Engine::Node& row);
  void ProvideData(Engine::Node& row, int index);

  // ---- state, for the screens and tests ----
  bool IsLoaded() const { return loaded; }
  bool IsAnimating() const { return animating; }
  const std::vector<InfoPtr>& ItemInfos() const { return itemInfos; }
  const std::vector<InfoPtr>& TopItemInfos() const { return topItemInfos; }
  const Leaderboard::ScoreInfoPtr& CurrentLocalUserInfo() const { return currentLocalUserInfo; }
  int CurrentIndex() const { return currentIndex; }
  int GhostIndex() const { return ghostIndex; }
  Engine::DateTime LeaderboardUpdateTime() const { return leaderboardUpdateTime; }

 protected:
  void OnInitialize() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // RecyclingListSource
  std::unique_ptr<Engine::Node> CreateCell() override { return GetObject(); }
  void FillCell(Engine::Node& cell, int row) override { ProvideData(cell, row); }
  void ReturnCell(Engine::Node& cell) override { ReturnObject(cell); }
  float RowSize(int row) const override;

 private:
  Engine::Routine StartGenerateUI(std::shared_ptr<ScoreListBase> list, bool update, std::function<void()> onLoaded);
  void GenerateUI();
  void UpdateLocalItem();
  Engine::Node* CellOf(int index) const;
  // `onValue` is the caller's local: it outlives the wait.
  static Engine::Routine TweenTo(float duration, const std::function<void(float)>& onValue, bool sine);

  std::shared_ptr<ScoreListBase> scoreList;
  Leaderboard::ScoreInfoPtr currentLocalUserInfo;
  Leaderboard::ScoreInfoPtr previousLocalUserInfo;
  std::vector<InfoPtr> topItemInfos;
  std::vector<InfoPtr> itemInfos;
  int currentIndex = -1;
  int ghostIndex = -1;
  bool loaded = false;
  bool animating = false;
  Engine::DateTime leaderboardUpdateTime = Engine::DateTime::MinValue();
  Engine::RoutineId loadId = 0;
  Engine::Handle<Engine::Node> floatingCopy;
  GameFramework::Connection timeConnection;
  // Row heights by kind, read from the row template once.
  std::vector<float> heights{120, 136};
  float spacing = 16;
};

}  // namespace Lorvane::Screens
