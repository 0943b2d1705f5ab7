/*
 * Keeps the badge in step with the manager's CanCollect answer. Start scales the badge to nothing,
 * subscribes to achievement updates and asks once itself; from then on an update runs Refresh,
 * which passes the answer to SetShown, and that replaces the running tweens.
 */
#include "screens/achievement/achievement_button.h"

#include "engine/tweens.h"
#include "frame/system_manager.h"
#include "progression/achievement/achievement_manager.h"
#include "progression/strategy/strategy_manager.h"

namespace Lorvane::Screens {

namespace {
Strategy::Achievement::AchievementManager* Manager() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? &registry->strategyManager->Achievement() : nullptr;
}
}  // namespace

void AchievementButton::Start() {
  if (Engine::Node* b = badge.Get()) b->rectTransform().SetLocalScale(0.0f);
  if (auto* manager = Manager())
    updateConnection = manager->OnAchievementUpdate().Connect([this](Strategy::Achievement::AchievementType) { Refresh(); });
  Refresh();
}

void AchievementButton::Refresh() {
  auto* manager = Manager();
  SetShown(manager && manager->CanCollect());
}

void AchievementButton::SetShown(bool value) {
  Engine::Node* b = badge.Get();
  // The first call passes even when value equals shown, since no badgeTween exists yet; later
  // repeats stop here and do not restart the pop.
  if (!b || (value == shown && badgeTween)) return;
  shown = value;
  if (badgeTween) badgeTween->Kill();
  if (shake) shake->Kill();
  shake.reset();
  // A killed shake may leave the badge tilted.
  b->rectTransform().SetLocalRotation(0);
  badgeTween = Engine::Tweens::Scale(*b, value ? 1.0f : 0.0f, kBadgeDuration);
  badgeTween->SetEase(value ? Engine::Ease::OutBack : Engine::Ease::InBack);
  if (!value) return;
  // One round takes 4.28 s: 4 s still, 0.07 s to 10, 0.14 s across to -10 and 0.07 s back.
  shake = Engine::Sequence::Create();
  shake->AppendInterval(kShakePause)
      .Append(Engine::Tweens::Rotate(*b, kShakeAngle, kShakeStep))
      .Append(Engine::Tweens::Rotate(*b, -kShakeAngle, 2 * kShakeStep))
      .Append(Engine::Tweens::Rotate(*b, 0, kShakeStep));
  shake->SetLoops(-1).SetTarget(*b);
}

void AchievementButton::OnDestroy() {
  updateConnection.Reset();
  if (badgeTween) badgeTween->Kill();
  if (shake) shake->Kill();
}

}  // namespace Lorvane::Screens
