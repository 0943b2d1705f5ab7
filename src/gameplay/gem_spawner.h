#pragma once
// Flies gem rewards to the gem counter. The whole reward goes into the
// player's gem cache at once and each icon moves its share from the cache to
// the balance when it lands, so gems still in the air when the app ends are
// credited at the next start rather than lost.
#include <memory>

#include "engine/math_types.h"
#include "frame/singleton_behaviour.h"

namespace Engine {
class Template;
class Node;
}  // namespace Engine

namespace Lorvane {

class GemSpawner : public GameFramework::SingletonBehaviour<GemSpawner> {
 public:
  // The icon built for every gem; without one a bare node flies.
  void SetGemTemplate(std::shared_ptr<Engine::Template> gemTemplate) { this->gemTemplate = std::move(gemTemplate); }

  // `spawnCount` gems worth `gemValue` each, from `position` (in the spawner's space).
  void Spawn(Engine::Vector2 position, int gemValue, int spawnCount);
  // `totalGems` split over `spawnCount` icons, the remainder on the last, so
  // no gem is lost to the division.
  void SpawnReward(Engine::Vector2 position, int totalGems, int spawnCount);

  // Spawn actions whose last gem has not landed yet.
  int SpawnActionCount() const { return spawnActionCount; }

 private:
  Engine::Node& CreateGem();
  void Launch(Engine::Node& gem, Engine::Vector2 start, int index, int gemValue, bool lastOfAction);
  void Arrive(Engine::Node& gem, int gemValue, bool lastOfAction);
  void BeginAction();

  std::shared_ptr<Engine::Template> gemTemplate;
  int spawnActionCount = 0;
};

}  // namespace Lorvane
