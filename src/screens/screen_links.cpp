/*
 * Holds the shared set of links and works out whether the daily challenge is open when no link
 * answers that.
 */
#include "screens/screen_links.h"

#include "engine/node.h"
#include "frame/system_manager.h"
#include "gameplay/player_manager.h"
#include "progression/daily_challenge/daily_challenge_manager.h"

namespace Lorvane::Screens {

namespace {
ScreenLinks& Storage() {
  static ScreenLinks links;
  return links;
}
}  // namespace

ScreenLinks& ScreenLinks::Current() { return Storage(); }

// Assigns over the same object, so references taken from Current stay valid and see the links
// cleared.
void ScreenLinks::Reset() { Storage() = ScreenLinks{}; }

bool ScreenLinks::IsDailyChallengeEnable() const {
  if (isDailyChallengeEnable) return isDailyChallengeEnable();
  auto* registry = SystemManager::Current();
  // Without a player manager there is no progress to read, and the challenge counts as closed.
  if (!registry || !registry->playerManager) return false;
  // The challenge's own rule, read from the player's progress.
  return registry->playerManager->GetLevelData(GameMode::Normal).unlockLevel >
         Strategy::DailyChallenge::DailyChallengeManager::unlockLevel - 2;
}

}  // namespace Lorvane::Screens
