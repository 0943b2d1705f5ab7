#pragma once
// The leaderboard screens in a whole interface (the result screens' fixture:
// layers, real view system and templates, registry on the in-memory store),
// with a weekly board of the player's language put into a scripted state.
#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/recycling_list.h"
#include "engine/scene.h"
#include "frame/const_value.h"
#include "gameplay/gem_spawner.h"
#include "leaderboard/fake_score_utility.h"
#include "leaderboard/leaderboard_links.h"
#include "leaderboard/fake_score_list.h"
#include "leaderboard/leaderboard_manager.h"
#include "platform/settings.h"
#include "progression/profile/profile_manager.h"
#include "screens/leaderboard/leaderboard_item.h"
#include "screens/leaderboard/leaderboard_panel.h"
#include "screens/leaderboard/leaderboard_reward_view_controller.h"
#include "screens/leaderboard/leaderboard_top_item.h"
#include "screens/leaderboard/leaderboard_view_controller.h"
#include "screens_result/screen_fixture.h"
#include "storage/storage_datas/leaderboard_data.h"

class LeaderboardScreenTest : public ScreenTest {
 protected:
  using Board = Lorvane::Leaderboard::LeaderboardManager;
  using ScoreInfoList = Lorvane::Leaderboard::ScoreInfoList;
  using Panel = Lorvane::Screens::LeaderboardPanel;
  using Item = Lorvane::Screens::LeaderboardItem;

  void SetUp() override {
    Lorvane::Leaderboard::LeaderboardLinks::Reset();
    Lorvane::GemSpawner::ResetInstance();
    ScreenTest::SetUp();
    auto& links = Lorvane::Leaderboard::LeaderboardLinks::Current();
    links.profileId = [] { return std::string("Nova"); };
    Strategy().Profile().SetId("Nova");
    links.addGem = [this](int gems) { Player().AddGem(gems); };
    links.addAddTimeItems = [this](int n) { Player().SetAddTimeItemCount(Player().AddTimeItemCount() + n); };
    links.addHintItems = [this](int n) { Player().SetHintItemCount(Player().HintItemCount() + n); };
    links.addHintAnswerItems = [this](int n) { Player().SetHintAnswerItemCount(Player().HintAnswerItemCount() + n); };
    // Service replies wait in a queue the test drains on the main thread.
    links.addAction = [this](std::function<void()> action, float) {
      std::lock_guard<std::mutex> lock(queueMutex);
      queue.push_back(std::move(action));
    };
  }
  void TearDown() override {
    ScreenTest::TearDown();
    Lorvane::GemSpawner::ResetInstance();
    Lorvane::Leaderboard::LeaderboardLinks::Reset();
  }

  Board& Leaderboard() { return Strategy().Leaderboard(); }

  // Runs the queued service replies, frame by frame, until `done` or about two seconds passed.
  template <class F>
  bool RunUntil(F done) {
    for (int i = 0; i < 240 && !done(); ++i) {
      std::vector<std::function<void()>> ready;
      {
        std::lock_guard<std::mutex> lock(queueMutex);
        ready.swap(queue);
      }
      for (auto& a : ready) a();
      if (ready.empty()) std::this_thread::yield();
      Frame();
    }
    return done();
  }

  // The English board with distinct scores, the player at `rank`.
  ScoreInfoList PutPlayerAt(int rank) {
    ScoreInfoList list = Leaderboard().LoadFakeScores(Language::English);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->rank < b->rank; });
    Lorvane::Leaderboard::ScoreInfoPtr player;
    int value = 3 * static_cast<int>(list.size());
    std::vector<int> values;
    for (auto& e : list) {
      if (e->id == Lorvane::ConstValue::leaderboardLocalUserId) {
        player = e;
        continue;
      }
      e->value = value;
      values.push_back(value);
      value -= 3;
    }
    player->value = values[rank - 1] + 1;
    list = Lorvane::Leaderboard::FakeScoreUtility::UpdateRank(list);
    Leaderboard().SetScoreInfos(Language::English, list);
    return list;
  }
  // A stored previous place `rank` with the score such a place had.
  void SetPreviousPlace(int rank, int value) {
    auto previous = Lorvane::Leaderboard::FakeScoreUtility::GetLocalUserScoreInfo(Leaderboard().LoadFakeScores(Language::English));
    previous->rank = rank;
    previous->value = value;
    Leaderboard().SetPreviousLocalUserScoreInfo(Language::English, previous);
  }

  static Item* RowAt(Panel& panel, int index) {
    Engine::Node* cell = panel.scrollRect->CellForRow(index);
    return cell ? cell->GetComponent<Item>() : nullptr;
  }
  static std::string TextOf(const Engine::Handle<Engine::Text>& t) { return t ? t->text() : std::string(); }

  std::mutex queueMutex;
  std::vector<std::function<void()>> queue;
};
