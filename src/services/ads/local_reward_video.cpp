/*
 * Plays a simulated rewarded video by putting an overlay node on screen and turning its end into
 * reward events. The showing flag blocks a second video until Ended clears it. The overlay reports
 * through onEnd, which leads to Ended.
 */
#include "services/ads/local_reward_video.h"

#include "engine/scene.h"
#include "frame/log_manager.h"
#include "platform/settings.h"
#include "services/ads/reward_video_overlay.h"
#include "ui/view/game_layer_controller.h"

namespace Lorvane::Ads {

LocalRewardVideo::LocalRewardVideo() = default;

LocalRewardVideo::~LocalRewardVideo() {
  *alive = false;
  if (Engine::Node* n = overlay.Get()) Engine::Node::Destroy(*n);
}

bool LocalRewardVideo::IsRewardVideoLoaded() const {
  return !showing && Platform::Settings::GetBool(fillSetting, true);
}

RewardVideoOverlay* LocalRewardVideo::Overlay() const {
  Engine::Node* n = overlay.Get();
  return n ? n->GetComponent<RewardVideoOverlay>() : nullptr;
}

void LocalRewardVideo::ShowRewardVideo(RewardRequestSource requestSource) {
  if (!IsRewardVideoLoaded()) return;
  Engine::Node* parent = overlayParent ? overlayParent() : nullptr;
  if (!parent)
    if (auto* layers = UI::View::GameLayerController::Instance()) parent = layers->ToastLayer();
  Engine::Node* node = nullptr;
  if (parent) {
    node = &parent->AddChild("RewardVideo");
  } else {
    node = &Engine::Scene::Current().CreateRoot("RewardVideo");
  }
  source = requestSource;
  showing = true;
  auto& view = node->AddComponent<RewardVideoOverlay>();
  std::weak_ptr<bool> weak = alive;
  view.onEnd = [this, weak](bool finished) {
    if (auto a = weak.lock(); a && *a) Ended(finished);
  };
  view.Build(watchSeconds);
  overlay = node;
  GameFramework::LogManager::Log("Reward ad show");
  // Raised last, so handlers already see IsShowing true and can reach the overlay.
  onRewardShow();
}

void LocalRewardVideo::Ended(bool finished) {
  if (Engine::Node* n = overlay.Get()) Engine::Node::Destroy(*n);
  overlay.Reset();
  // Cleared before the events, so a completion handler may start another video at once. In that
  // case the check after onRewardComplete fails and no readiness is announced.
  showing = false;
  GameFramework::LogManager::Log(finished ? "Reward ad finish" : "Reward ad dismiss");
  onRewardComplete(source, finished);
  if (IsRewardVideoLoaded()) onRewardSuccess();
}

}  // namespace Lorvane::Ads
