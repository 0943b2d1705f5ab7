/*
 * Builds a full-screen countdown in code and reports it as watched. Show creates the nodes and
 * hands the callback to the component; Update counts down, removes the overlay and calls back. A
 * static handle remembers the latest overlay for Showing.
 */
#include "screens/game/rewarded_video_stand_in.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/node.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "ui/view/game_layer_controller.h"

namespace Lorvane::Screens {

namespace {
Engine::Handle<RewardedVideoStandIn>& Current() {
  // Never destroyed: the controller may die with the scene after static
  // destruction has begun, and its destructor still clears this.
  static auto* current = new Engine::Handle<RewardedVideoStandIn>();
  return *current;
}
}  // namespace

RewardedVideoStandIn* RewardedVideoStandIn::Showing() { return Current().Get(); }

void RewardedVideoStandIn::Show(std::function<void(bool)> done) {
  auto* layers = UI::View::GameLayerController::Instance();
  Engine::Node* parent = layers ? layers->TestLayer() : nullptr;
  if (!parent) {
    // Nowhere to show it: grant at once rather than lose the reward.
    if (done) done(true);
    return;
  }
  Engine::Node& root = parent->AddChild("RewardedVideo");
  root.rectTransform().Stretch();
  auto& dim = root.AddComponent<Engine::Image>();
  dim.SetColor(Engine::Color(0.06f, 0.07f, 0.15f, 0.92f));
  Engine::Node& labelNode = root.AddChild("Label");
  labelNode.rectTransform().Stretch();
  auto& text = labelNode.AddComponent<Engine::Text>();
  text.SetFontSize(56);
  text.SetBold(true);
  text.SetColor(Engine::Color::White());
  text.SetAlignment(Engine::TextAnchor::MiddleCenter);
  text.SetRaycastTarget(false);
  auto& self = root.AddComponent<RewardedVideoStandIn>();
  self.done = std::move(done);
  self.label = &text;
  text.SetText("Video " + std::to_string(static_cast<int>(std::ceil(self.left))));
  Current() = &self;
}

void RewardedVideoStandIn::Update() {
  if (finished) return;
  // Unscaled time keeps the countdown running when the game's time scale is zero.
  left -= Engine::Time::unscaledDeltaTime();
  // Rounding up shows 2 at 1.2 seconds and 1 at 0.3; the lower limit stops a long last frame from
  // showing a negative number.
  if (auto* t = label.Get()) t->SetText("Video " + std::to_string(std::max(0, static_cast<int>(std::ceil(left)))));
  if (left > 0) return;
  // Set before the callback so a further Update can't report twice.
  finished = true;
  // Moved to a local so the call doesn't depend on the component once its node is destroyed.
  auto callback = std::move(done);
  Engine::Node::Destroy(node());
  if (callback) callback(true);
}

}  // namespace Lorvane::Screens
