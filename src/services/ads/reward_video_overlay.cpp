/*
 * Builds the simulated video panel in code and runs its watch timer. Update adds game time to
 * elapsed and redraws the bar and the countdown until the watch is over. Both the timer and the
 * close button finish through End, which reports through onEnd at most once, so whichever comes
 * first decides the result.
 */
#include "services/ads/reward_video_overlay.h"

#include <cmath>
#include <string>

#include "engine/canvas_group.h"
#include "engine/node.h"
#include "services/overlay_parts.h"
#include "engine/resources.h"
#include "engine/sprite.h"
#include "engine/time.h"
#include "ui/button_animation_controller.h"
#include "ui/button_controller.h"

namespace Lorvane::Ads {

namespace {

using Services::OverlayParts::Label;
using Services::OverlayParts::Place;
using Services::OverlayParts::SpriteAt;

}  // namespace

// Call once per overlay: it adds nodes and components each time and leaves elapsed and ended as
// they are. onEnd has to be set before the watch ends, because End does not report again.
void RewardVideoOverlay::Build(float seconds) {
  watchSeconds = seconds;
  Engine::Node& root = node();
  root.rectTransform().Stretch();
  root.AddComponent<Engine::CanvasGroup>();
  // The backdrop takes every touch, so nothing under the video can be tapped.
  auto& backdrop = root.AddComponent<Engine::Image>();
  backdrop.SetSprite(Engine::Sprite::White());
  backdrop.SetColor(Engine::Color::FromHex(0x0F1126).WithAlpha(0.96f));

  Engine::Node& screen = Place(root, "Screen", {0.5f, 0.5f}, {0, 120}, {960, 540});
  auto& screenImage = screen.AddComponent<Engine::Image>();
  screenImage.SetSprite(Engine::Sprite::White());
  screenImage.SetColor(Engine::Color::FromHex(0x2B2D6E));
  screenImage.SetRaycastTarget(false);
  Engine::Node& play = Place(screen, "Play", {0.5f, 0.5f}, {0, 40}, {180, 180});
  auto& playImage = play.AddComponent<Engine::Image>();
  playImage.SetSprite(SpriteAt("Lorvane/Sprites/Icons/video"));
  playImage.SetPreserveAspect(true);
  playImage.SetRaycastTarget(false);
  Label(Place(screen, "Title", {0.5f, 0}, {0, 90}, {900, 80}), "Video ad", 52, true);

  Engine::Node& track = Place(root, "Progress", {0.5f, 0.5f}, {0, -200}, {960, 24});
  auto& trackImage = track.AddComponent<Engine::Image>();
  trackImage.SetSprite(Engine::Sprite::White());
  trackImage.SetColor(Engine::Color::FromHex(0x4B3BA8));
  trackImage.SetRaycastTarget(false);
  Engine::Node& fill = track.AddChild("Fill");
  fill.rectTransform().Stretch();
  auto& fillImage = fill.AddComponent<Engine::Image>();
  fillImage.SetSprite(Engine::Sprite::White());
  fillImage.SetColor(Engine::Color::FromHex(0xFFC83D));
  fillImage.SetType(Engine::Image::Type::Filled);
  fillImage.SetFillMethod(Engine::Image::FillMethod::Horizontal);
  fillImage.SetFillAmount(0);
  fillImage.SetRaycastTarget(false);
  progress = &fillImage;

  countdown = &Label(Place(root, "Countdown", {0.5f, 0.5f}, {0, -300}, {960, 80}), "", 44, false);

  Engine::Node& close = Place(root, "Close", {1, 1}, {-100, -100}, {112, 112});
  auto& closeImage = close.AddComponent<Engine::Image>();
  closeImage.SetSprite(SpriteAt("Lorvane/Sprites/UI/button_round"));
  auto& button = close.AddComponent<UI::ButtonController>();
  close.AddComponent<UI::ButtonAnimationController>();
  Engine::Node& icon = Place(close, "Icon", {0.5f, 0.5f}, {0, 6}, {64, 64});
  auto& iconImage = icon.AddComponent<Engine::Image>();
  iconImage.SetSprite(SpriteAt("Lorvane/Sprites/Icons/close"));
  // The icon lets touches through to the round button image beneath it.
  iconImage.SetRaycastTarget(false);
  Engine::Handle<RewardVideoOverlay> self(this);
  closeConnection = button.OnClick().Connect([self] {
    if (self) self->Close();
  });
  // Comes last because it writes to the bar and the countdown made above; shownSeconds starts at
  // -1, so the first text is written even for zero seconds.
  Refresh();
}

void RewardVideoOverlay::Close() { End(elapsed >= watchSeconds); }

void RewardVideoOverlay::Update() {
  if (ended) return;
  elapsed += Engine::Time::deltaTime();
  if (elapsed >= watchSeconds) {
    End(true);
    // Skips Refresh, since the callback run by End may have destroyed this node.
    return;
  }
  Refresh();
}

void RewardVideoOverlay::Refresh() {
  // A watch time of zero or less shows a full bar instead of dividing by zero, and the next Update
  // ends it as finished.
  if (Engine::Image* p = progress.Get()) p->SetFillAmount(watchSeconds > 0 ? elapsed / watchSeconds : 1);
  // Rounding up keeps the last second visible: 4.2 s left reads 5, and 0 appears only when no time
  // remains. The text is rewritten only when this whole number changes.
  const int seconds = static_cast<int>(std::ceil(Remaining()));
  if (seconds == shownSeconds) return;
  shownSeconds = seconds;
  if (Engine::Text* t = countdown.Get()) t->SetText("Reward in " + std::to_string(seconds > 0 ? seconds : 0) + " s");
}

void RewardVideoOverlay::End(bool finished) {
  if (ended) return;
  // Set before the callback runs, so a Close or End called from inside it returns at once.
  ended = true;
  // The callback may destroy this node; take it first.
  auto callback = std::move(onEnd);
  onEnd = nullptr;
  if (callback) callback(finished);
}

void RewardVideoOverlay::OnDestroy() { closeConnection.Reset(); }

}  // namespace Lorvane::Ads
