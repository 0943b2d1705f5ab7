/*
 * Builds the level runner and the collection manager, handing the loader to the latter; Initialize
 * reaches the runner alone.
 */
#include "gameplay/game_system_manager.h"

namespace Lorvane::Game {

GameSystemManager::GameSystemManager(LevelCollectionManager::LevelLoader loader)
    : gameManager(std::make_unique<GameManager>()),
      levelCollectionManager(std::make_unique<LevelCollectionManager>(std::move(loader))) {}

void GameSystemManager::Initialize() { gameManager->Initialize(); }

}  // namespace Lorvane::Game
