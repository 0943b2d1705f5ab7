#pragma once
// The gift box of the win screen's chapter and streak gifts. The gift (a
// GiftItem) is put into the box's gift slot, the box opens (the lid turns
// away, the gift rises out of it and grows while the light behind it fades
// in) and the box itself fades, leaving the gift on show.
#include <memory>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/sequence.h"
#include "engine/sprite.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::UI::Result {

class GiftBox : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float giftOffset = 70;
  static constexpr float raiseDistance = 200;
  static constexpr float openDuration = 0.5f;
  static constexpr float lightDuration = 0.25f;
  static constexpr float growDuration = 1.0f;
  static constexpr float growScale = 2.0f;
  static constexpr float hideDuration = 0.25f;

  // Bound from the template.
  Engine::Handle<Engine::Image> imageBody;
  Engine::Handle<Engine::Node> lid;
  Engine::Handle<Engine::Node> giftLayer;
  // Faded by HideBox (the body and the lid, not the gift).
  Engine::Handle<Engine::CanvasGroup> boxGroup;
  // Optional.
  Engine::Handle<Engine::Graphic> light;
  Engine::Handle<Engine::ParticleSystem> particles;
  // Three sprites per index: body, lid and light, one after another; optional.
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;

  int Index() const { return index; }
  void SetIndex(int value);
  // Moves `gift` into the gift slot, 70 units below the box centre, at scale 1.
  void SetGift(Engine::Node& gift);
  Engine::Node* Gift() const { return gift.Get(); }
  // The opening; it ends with the lid's turn.
  Engine::SequencePtr OpenBox();
  Engine::TweenPtr HideBox();
  // Back to a closed, visible box.
  void ResetBox();

  void OnDestroy() override;

 private:
  int index = 0;
  Engine::Handle<Engine::Node> gift;
  Engine::SequencePtr sequence;
};

}  // namespace Lorvane::UI::Result
