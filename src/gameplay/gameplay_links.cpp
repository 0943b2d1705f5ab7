/*
 * Holds one program-wide set of links and supplies the fallbacks for those that have one. Gems
 * reported before the achievement link exists add up in a counter, which binding empties in a
 * single call.
 */
#include "gameplay/gameplay_links.h"

#include "content/game/level_collection_manager.h"
#include "frame/system_manager.h"
#include "gameplay/game_system_manager.h"

namespace Lorvane::Game {

namespace {
GameplayLinks& Storage() {
  static GameplayLinks links;
  return links;
}
}  // namespace

GameplayLinks& GameplayLinks::Current() { return Storage(); }

// Assigns over the same object, so references from Current() stay valid; held gems are dropped as
// well.
void GameplayLinks::Reset() { Storage() = GameplayLinks{}; }

GameplayLinks::Language GameplayLinks::CurrentLanguage() const {
  return currentLanguage ? currentLanguage() : Language::English;
}

int GameplayLinks::GetLevelCount(Language language, GameMode mode) const {
  if (levelCount) return levelCount(language, mode);
  auto* registry = SystemManager::Current();
  if (!registry || !registry->gameSystemManager) return 0;
  return registry->gameSystemManager->Level().GetLevelCount(language, mode);
}

void GameplayLinks::AchievementAddGem(int gems) {
  if (achievementAddGem) {
    achievementAddGem(gems);
  } else {
    heldAchievementGems += gems;
  }
}

void GameplayLinks::BindAchievementAddGem(std::function<void(int gems)> count) {
  achievementAddGem = std::move(count);
  if (!achievementAddGem || heldAchievementGems == 0) return;
  const int held = heldAchievementGems;
  // Cleared before the call, so a bind made inside the callback finds nothing held. Gems of 5 and
  // 3 arrive as one 8.
  heldAchievementGems = 0;
  achievementAddGem(held);
}

void GameplayLinks::ChangeView(ViewType type, bool immediately, const std::string& style) const {
  if (changeView) changeView(type, immediately, style);
}

}  // namespace Lorvane::Game
