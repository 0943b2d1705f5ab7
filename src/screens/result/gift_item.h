#pragma once
// A reward icon with its count ("×60"): the picture of its gift type, the
// count faded in when the gift is revealed, and the particles it plays.
#include <memory>

#include "engine/image.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frame/game_framework_behaviour.h"
#include "storage/types/gift_type.h"

namespace Lorvane::UI::Result {

class GiftItem : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float textDuration = 0.25f;

  // Bound from the template.
  Engine::Handle<Engine::Image> imageIcon;
  Engine::Handle<Engine::Text> textCount;
  // By gift type (Item1, Item2, Gem, Item3); optional.
  std::shared_ptr<Engine::Sprite> item1Sprite, item2Sprite, gemSprite, item3Sprite;
  Engine::Handle<Engine::ParticleSystem> particles;

  GiftType Type() const { return type; }
  int Count() const { return count; }
  // The picture of `type` and "×{count}"; the count stays hidden until ShowText.
  void UpdateUI(GiftType giftType, int giftCount);
  Engine::TweenPtr ShowText();
  void PlayParticles();

 private:
  GiftType type = GiftType::Gem;
  int count = 0;
};

}  // namespace Lorvane::UI::Result
