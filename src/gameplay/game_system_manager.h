#pragma once
// The registry's game half: the manager that runs a level and the level
// collections it plays from.
#include <memory>

#include "content/game/level_collection_manager.h"
#include "gameplay/game_manager.h"

namespace Lorvane::Game {

class GameSystemManager {
 public:
  explicit GameSystemManager(LevelCollectionManager::LevelLoader loader = {});

  GameManager& Game() { return *gameManager; }
  LevelCollectionManager& Level() { return *levelCollectionManager; }

  void Initialize();

 private:
  std::unique_ptr<GameManager> gameManager;
  std::unique_ptr<LevelCollectionManager> levelCollectionManager;
};

}  // namespace Lorvane::Game
