/*
 * Holds the achievement tiers and the level steps as constant tables and builds the player's next
 * records from them. An achievement has no tier index: its target marks its place, and moving on
 * means finding the first larger target in its ladder. Levels move by looking up their type, and
 * the last one leads back to itself with one more star. The tables are built on first use and not
 * changed afterwards, so references to them stay valid.
 */
#include "progression/achievement/achievement_config.h"

namespace Lorvane::Strategy::Achievement {

namespace {

AchievementInfo MakeInfo(AchievementType type, int current, const AchievementConfig::Tier& tier, bool collected) {
  return AchievementInfo(type, current, tier.first, collected, {{GiftType::Gem, tier.second}});
}

}  // namespace

// Targets must rise within each ladder, because GetNextInfo takes the first larger one and
// GetMaxTarget takes the last. Leaderboard targets are 999 minus a rank: 199 stands for rank 800
// and 998 for rank 1.
const std::map<AchievementType, std::vector<AchievementConfig::Tier>>& AchievementConfig::infoConfigs() {
  static const std::vector<Tier> kPassLevel{{0, 0},   {5, 50},   {10, 80},  {20, 100},
                                            {50, 150}, {80, 200}, {100, 300}, {200, 500}};
  static const std::vector<Tier> kProps{{0, 0}, {2, 50}, {5, 80}, {10, 100}, {20, 150}, {50, 200}, {100, 300}};
  static const std::vector<Tier> kUnlocks{{0, 0}, {1, 80}, {3, 100}, {5, 200}, {8, 300}, {10, 500}};
  static const std::map<AchievementType, std::vector<Tier>> kConfigs{
      {AchievementType::PassLevelNormal, kPassLevel},
      {AchievementType::PassLevelRiddles, kPassLevel},
      {AchievementType::Login, {{0, 0}, {1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 60}, {7, 70}}},
      {AchievementType::UseEraseProps, kProps},
      {AchievementType::UseTimeProps, kProps},
      {AchievementType::WinningStreak, {{0, 0}, {5, 50}, {10, 100}, {20, 200}, {30, 300}, {50, 500}}},
      {AchievementType::Leaderboard,
       {{0, 0}, {199, 50}, {499, 100}, {699, 150}, {899, 200}, {949, 300}, {989, 350}, {998, 500}}},
      {AchievementType::Gem, {{0, 0}, {500, 100}, {1000, 200}, {2000, 300}, {5000, 400}, {8000, 500}}},
      {AchievementType::Avatar, kUnlocks},
      {AchievementType::AvatarFrame, kUnlocks},
  };
  return kConfigs;
}

const std::map<AchievementLevelType, std::pair<AchievementLevelType, int>>& AchievementConfig::nextLevel() {
  using L = AchievementLevelType;
  // The number is the span of the level on the left, as GetNextLevel reads it: Beginner takes 20
  // points and Trainee 30. That is why a level change needs a second lookup, under the new level.
  static const std::map<L, std::pair<L, int>> kNext{
      {L::Beginner, {L::Trainee, 20}}, {L::Trainee, {L::Amateur, 30}}, {L::Amateur, {L::Expert, 50}},
      {L::Expert, {L::Master, 100}},   {L::Master, {L::Legend, 100}},  {L::Legend, {L::Immortal, 100}},
      {L::Immortal, {L::Immortal, 100}},
  };
  return kNext;
}

AchievementLevelInfo AchievementConfig::GetInitLevel() {
  // The closing 20 repeats Beginner's span from nextLevel and has to change together with it.
  return AchievementLevelInfo(AchievementLevelType::Beginner, 0, 0, 0, 20);
}

AchievementInfo AchievementConfig::GetInitInfo(AchievementType type) {
  const auto& tiers = infoConfigs().at(type);
  // Skips the starting pair, whose target and gems are both 0. A type without a ladder makes at()
  // throw.
  return MakeInfo(type, 0, tiers.size() > 1 ? tiers[1] : tiers[0], false);
}

bool AchievementConfig::HasNextInfo(const AchievementInfo& info) {
  auto it = infoConfigs().find(info.Type());
  if (it == infoConfigs().end()) return false;
  for (const auto& tier : it->second)
    if (tier.first > info.Target()) return true;
  return false;
}

AchievementInfo AchievementConfig::GetNextInfo(const AchievementInfo& info) {
  // A Login info with target 3 and count 5 moves to target 4 and keeps the 5, so the count may
  // already exceed the new target.
  if (auto it = infoConfigs().find(info.Type()); it != infoConfigs().end())
    for (const auto& tier : it->second)
      if (tier.first > info.Target()) return MakeInfo(info.Type(), info.Current(), tier, false);
  return AchievementInfo(info.Type(), info.Current(), info.Target(), info.IsCollected(), info.Reward());
}

AchievementLevelInfo AchievementConfig::GetNextLevel(const AchievementLevelInfo& info) {
  auto it = nextLevel().find(info.Type());
  // A stored level outside the ladder carries on as Immortal.
  const auto next = it != nextLevel().end() ? it->second : nextLevel().at(AchievementLevelType::Immortal);
  // For a Trainee with target 50 and 55 points, the next level is Amateur with a span of 50: it
  // starts from 50, keeps the 55 points and gets target 100.
  const int nextSpan = nextLevel().at(next.first).second;
  // Only Immortal leads to itself, so stars grow there and other steps start at 0.
  const int star = next.first == info.Type() ? info.Star() + 1 : 0;
  return AchievementLevelInfo(next.first, star, info.Target(), info.Current(), info.Target() + nextSpan);
}

int AchievementConfig::GetMaxTarget(AchievementType type) {
  auto it = infoConfigs().find(type);
  // Relies on the last tier having the highest target; an unknown type gives 0.
  return it == infoConfigs().end() || it->second.empty() ? 0 : it->second.back().first;
}

}  // namespace Lorvane::Strategy::Achievement
