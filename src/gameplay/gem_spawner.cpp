/*
 * Each spawn books its gems in the cache, raises the shop button if no other spawn is in flight,
 * then creates an icon per share and sends it along a curve. Arrive runs when an icon's path
 * completes and settles its share, so the shares of a spawn must add up to what was booked. The
 * icon flagged as last closes the spawn, and the button is restored once spawnActionCount is back
 * at 0.
 */
#include "gameplay/gem_spawner.h"

#include <cmath>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/ease.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/template.h"
#include "engine/tweens.h"
#include "frame/system_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/player_manager.h"

namespace Lorvane {

using Engine::Vector2;
using Game::GameplayLinks;

namespace {
Player::PlayerManager* PlayerOrNull() {
  auto* registry = SystemManager::Current();
  return registry && registry->playerManager ? registry->playerManager.get() : nullptr;
}
}  // namespace

void GemSpawner::Spawn(Vector2 position, int gemValue, int spawnCount) {
  if (spawnCount <= 0) return;
  if (auto* player = PlayerOrNull()) player->SetGemCache(player->GemCache() + gemValue * spawnCount);
  BeginAction();
  for (int i = 0; i < spawnCount; ++i) Launch(CreateGem(), position, i, gemValue, i == spawnCount - 1);
}

void GemSpawner::SpawnReward(Vector2 position, int totalGems, int spawnCount) {
  if (spawnCount <= 0) return;
  // 10 gems over 3 icons give 3, 3 and 4; 2 gems over 5 icons give 0, 0, 0, 0 and 2.
  const int share = totalGems / spawnCount;
  const int last = totalGems - share * (spawnCount - 1);
  if (auto* player = PlayerOrNull()) player->SetGemCache(player->GemCache() + totalGems);
  BeginAction();
  for (int i = 0; i < spawnCount; ++i) {
    const bool isLast = i == spawnCount - 1;
    Launch(CreateGem(), position, i, isLast ? last : share, isLast);
  }
}

void GemSpawner::BeginAction() {
  if (spawnActionCount == 0) GameplayLinks::Call(GameplayLinks::Current().raiseShopButton);
  ++spawnActionCount;
}

Engine::Node& GemSpawner::CreateGem() {
  // A template that fails to instantiate falls back to the bare node, so the flight still runs and
  // its gems are still credited.
  if (gemTemplate) {
    std::vector<Engine::TemplateError> errors;
    if (auto* gem = gemTemplate->Instantiate(node(), errors)) return *gem;
  }
  return node().AddChild("Gem");
}

void GemSpawner::Launch(Engine::Node& gem, Vector2 start, int index, int gemValue, bool lastOfAction) {
  const auto& links = GameplayLinks::Current();
  const Vector2 end = links.gemCounterPosition ? links.gemCounterPosition() : Vector2::Zero();
  const Vector2 delta = end - start;
  const float distance = delta.Length();
  // Both control points sit on one point beside the midpoint, so each gem
  // bows out to a random side by a random amount.
  float s = Engine::Random::Range(0.25f, 0.5f);
  if (Engine::Random::value() >= 0.5f) s = -s;
  // At zero distance there is no direction to turn, and the division would put invalid numbers
  // into the path.
  const Vector2 normal = distance > 0 ? Vector2{-delta.y, delta.x} / distance : Vector2::Zero();
  const Vector2 control = (start + end) * 0.5f + normal * (distance * 0.25f * s);
  const Vector2 scale = node().rectTransform().lossyScale();
  const float worldScale = scale.x != 0 ? std::fabs(scale.x) : 1.0f;
  // At distance 1080 and scale 1, icon 0 takes 0.5 s and icon 4 takes 0.7 s. The icons leave
  // together, so the growing duration spreads the landings and brings the highest index in last,
  // which is the one that closes the spawn in Arrive.
  const float duration = (0.5f + 0.05f * static_cast<float>(index)) * distance / (worldScale * 1080.0f);

  gem.rectTransform().SetAnchoredPosition(start);
  auto* group = gem.GetComponent<Engine::CanvasGroup>();
  if (!group) group = &gem.AddComponent<Engine::CanvasGroup>();
  group->SetAlpha(0);
  Engine::Tweens::Fade(*group, 1.0f, 0.1f);

  Engine::Node* flying = &gem;
  Engine::Tweens::Path(gem, {control, control, end}, Engine::PathType::CubicBezier, duration)
      ->SetEase(Engine::Ease::InOutSine)
      .OnComplete([this, flying, gemValue, lastOfAction] { Arrive(*flying, gemValue, lastOfAction); });
}

void GemSpawner::Arrive(Engine::Node& gem, int gemValue, bool lastOfAction) {
  if (auto* player = PlayerOrNull()) {
    player->AddGem(gemValue);
    player->SetGemCache(player->GemCache() - gemValue);
  }
  GameplayLinks::Call(GameplayLinks::Current().playAddGemSound);
  Engine::Node::Destroy(gem);
  if (!lastOfAction) return;
  if (--spawnActionCount == 0) GameplayLinks::Call(GameplayLinks::Current().restoreShopButton);
}

}  // namespace Lorvane
