#pragma once
// The achievement and daily reward views in a whole interface (the result
// screens' fixture: layers, real view system and templates, registry on the
// in-memory store), plus a gem spawner that flies gems to the counter and a
// seven-step login ladder for the daily reward.
#include <vector>

#include "content/configure/daily_reward_configure.h"
#include "gameplay/gem_spawner.h"
#include "progression/achievement/achievement_manager.h"
#include "progression/daily_reward/daily_reward_manager.h"
#include "screens_result/screen_fixture.h"
#include "storage/storage_datas/achievement_data.h"
#include "ui/view/game_layer_controller.h"

class FeatureTest : public ScreenTest {
 protected:
  using DailyRewardConfigure = Lorvane::Configure::Configures::DailyRewardConfigure;
  using DailyRewardInfo = Lorvane::Configure::Configures::DailyRewardInfo;
  using DailyRewardType = Lorvane::Strategy::DailyReward::DailyRewardType;
  using AchievementType = Lorvane::Strategy::Achievement::AchievementType;
  using CollectState = Lorvane::Strategy::DailyReward::DailyRewardManager::CollectState;

  void SetUp() override {
    ScreenTest::SetUp();
    if (HasFatalFailure()) return;
    std::vector<DailyRewardInfo> steps;
    for (int day = 1; day <= 7; ++day) steps.emplace_back(static_cast<DailyRewardType>(day - 1), day, 20 + 10 * day);
    ladder = DailyRewardConfigure(7, steps);
    DailyReward().links.configure = [this] { return &ladder; };
    DailyReward().Initialize();
    if (auto* layers = Lorvane::UI::View::GameLayerController::Instance(); layers && layers->AnimationLayer()) {
      Engine::Node& node = layers->AnimationLayer()->AddChild("GemSpawner");
      node.rectTransform().Stretch();
      node.AddComponent<Lorvane::GemSpawner>();
    }
    Frame();
  }

  Lorvane::Strategy::DailyReward::DailyRewardManager& DailyReward() { return Strategy().DailyReward(); }
  Lorvane::Strategy::Achievement::AchievementManager& Achievement() { return Strategy().Achievement(); }
  Lorvane::Strategy::Achievement::AchievementInfo& Info(AchievementType type) { return *Achievement().TryGetInfo(type); }

  // Lets every gem in the air land.
  void Land() {
    for (int i = 0; i < 300 && Lorvane::GemSpawner::Instance() && Lorvane::GemSpawner::Instance()->SpawnActionCount() > 0;
         ++i)
      Frame();
  }
  int Balance() { return Player().GemBalance(); }

  DailyRewardConfigure ladder;
};
