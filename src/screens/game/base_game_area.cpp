/*
 * Looks the game manager up through the system registry on every call, caching nothing.
 */
#include "screens/game/base_game_area.h"

#include "engine/node.h"
#include "frame/system_manager.h"
#include "gameplay/game_system_manager.h"

namespace Lorvane::Screens {

Lorvane::Game::GameManager& BaseGameArea::GameManager() const { return SystemManager::GameSystem().Game(); }

}  // namespace Lorvane::Screens
