/*
 * Finds the daily challenge and leaderboard managers for the result screens: a set link decides
 * alone, even when it returns null; otherwise the registry's strategy manager is asked, and
 * without one the answer is null.
 */
#include "screens/result/result_links.h"

#include "frame/system_manager.h"
#include "progression/strategy/strategy_manager.h"

namespace Lorvane::Screens {

namespace {
ResultLinks& Instance() {
  static ResultLinks links;
  return links;
}
}  // namespace

ResultLinks& ResultLinks::Current() { return Instance(); }

// Assigns over the one instance, so references from Current() stay valid.
void ResultLinks::Reset() { Instance() = ResultLinks{}; }

Strategy::DailyChallenge::DailyChallengeManager* ResultLinks::DailyChallenge() const {
  if (dailyChallengeManager) return dailyChallengeManager();
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? &registry->strategyManager->DailyChallenge() : nullptr;
}

Leaderboard::LeaderboardManager* ResultLinks::Leaderboard() const {
  if (leaderboardManager) return leaderboardManager();
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? &registry->strategyManager->Leaderboard() : nullptr;
}

}  // namespace Lorvane::Screens
