/*
 * Checks the tutorial flag first, then the stored launch count; with no version record the answer
 * is no.
 */
#include "progression/strategy/game/game_manager.h"

#include "gameplay/gameplay_links.h"
#include "gameplay/user_records.h"

namespace Lorvane::Strategy::Game {

bool GameManager::IsAutoEnterGame() const {
  if (Lorvane::Game::GameplayLinks::Current().IsQuestionGuideComplete()) return false;
  const auto* version = Lorvane::Game::UserRecords::Version();
  return version && version->LaunchCount() < 2;
}

}  // namespace Lorvane::Strategy::Game
