#pragma once
// The calendar's gift box. Closed while the gift still needs completed days,
// lit and tappable once it can be collected, tinted grey with a full check
// mark once collected; collecting fills the mark in over 0.25 s.
#include <memory>
#include <vector>

#include "engine/image.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "screens/calendar/gift_box_base.h"

namespace Lorvane::UI::Calendar {

class GiftBox : public GiftBoxBase {
 public:
  static constexpr float collectDuration = 0.25f;
  static constexpr float collectedTint = 0.5f;

  // Bound from the template.
  Engine::Handle<Engine::Image> imageBox;
  // The check mark, a filled image.
  Engine::Handle<Engine::Image> imageMark;
  // "×{reward}"; optional.
  Engine::Handle<Engine::Text> textReward;
  // Where the gems of the gift start their flight; optional (the box then).
  Engine::Handle<Engine::Node> gem;
  // Closed pictures by box index (the last serves any higher index).
  std::vector<std::shared_ptr<Engine::Sprite>> closedSprites;
  std::shared_ptr<Engine::Sprite> litSprite;

  // Shows the gift's new state and fills the mark in from empty.
  Engine::TweenPtr PlayCollectAnimation();
  // The node the gems fly from.
  Engine::Node& GemNode() { return gem ? *gem : node(); }

  void OnDestroy() override;

 protected:
  void Rebuild() override;

 private:
  Engine::TweenPtr markTween;
};

}  // namespace Lorvane::UI::Calendar
