/*
 * Shows one of three layers of a round leaderboard picture and fills the one chosen. The
 * background layer takes its picture from an icon request: a finished request is drawn at once, an
 * unfinished one is awaited by a routine whose id is kept in waitId. A new source or a reset
 * cancels that wait, while SetLocal() and SetAvatar() only switch layers and leave it running.
 */
#include "screens/leaderboard/leaderboard_icon.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/resources.h"
#include "engine/sprite.h"
#include "leaderboard/icon_request_base.h"

namespace Lorvane::Screens {

namespace {
void Activate(const Engine::Handle<Engine::Node>& node, bool active) {
  if (Engine::Node* n = node.Get()) n->SetActive(active);
}
}  // namespace

std::shared_ptr<Engine::Sprite> LeaderboardIcon::AvatarSprite(AvatarType type) {
  const int index = static_cast<int>(type);
  if (index < 0) return Engine::Resources::Load<Engine::Sprite>("Lorvane/Sprites/Avatars/avatar_default");
  char path[64];
  // The number is padded to two digits, so 3 gives avatar_03 and 12 gives avatar_12. If nothing
  // loads for it, the default avatar is used.
  std::snprintf(path, sizeof path, "Lorvane/Sprites/Avatars/avatar_%02d", index);
  auto sprite = Engine::Resources::Load<Engine::Sprite>(path);
  return sprite ? sprite : Engine::Resources::Load<Engine::Sprite>("Lorvane/Sprites/Avatars/avatar_default");
}

std::shared_ptr<Engine::Sprite> LeaderboardIcon::FrameSprite(AvatarFrameType type) {
  char path[64];
  // Negative values use frame_00; unlike avatars, a frame that does not load has no substitute.
  std::snprintf(path, sizeof path, "Lorvane/Sprites/Frames/frame_%02d", std::max(0, static_cast<int>(type)));
  return Engine::Resources::Load<Engine::Sprite>(path);
}

void LeaderboardIcon::ShowLayers(bool showLocal, bool showBackground, bool showAvatar) {
  Activate(local, showLocal);
  Activate(background, showBackground);
  Activate(avatar, showAvatar);
}

void LeaderboardIcon::ResetIcon() {
  CancelWait();
  ShowLayers(false, true, false);
  SetIcon(nullptr);
}

void LeaderboardIcon::SetLocal() { ShowLayers(true, false, false); }

void LeaderboardIcon::SetAvatar(AvatarType type, AvatarFrameType frame) {
  ShowLayers(false, false, true);
  if (Engine::Image* i = imageAvatar.Get()) i->SetSprite(AvatarSprite(type));
  if (Engine::Image* i = imageAvatarFrame.Get()) i->SetSprite(FrameSprite(frame));
}

void LeaderboardIcon::SetDownloader(const std::shared_ptr<Leaderboard::IconDownloaderBase>& downloader) {
  // Without this, an earlier and slower request could later put its picture over the new one.
  CancelWait();
  ShowLayers(false, true, false);
  std::shared_ptr<Leaderboard::IconRequestBase> request = downloader ? downloader->GetIconRequest() : nullptr;
  if (!request) {
    SetIcon(nullptr);
    return;
  }
  // Flags are there at once; only a platform avatar is waited for, and the
  // row keeps an empty circle meanwhile.
  if (!request->keepWaiting()) {
    SetIcon(request->Icon());
    return;
  }
  SetIcon(nullptr);
  // A wait is started only while the node is active in the hierarchy; otherwise the circle stays
  // empty until a later call.
  if (node().activeInHierarchy()) waitId = StartRoutine(WaitIcon(std::move(request)));
}

Engine::Routine LeaderboardIcon::WaitIcon(std::shared_ptr<Leaderboard::IconRequestBase> request) {
  auto pending = [request] { return request->keepWaiting(); };
  co_await Engine::WaitWhile{pending};
  // Cleared once the wait is over, so that CancelWait() does not try to stop a routine that is
  // already finishing.
  waitId = 0;
  SetIcon(request->Icon());
}

void LeaderboardIcon::CancelWait() {
  if (waitId != 0) StopRoutine(waitId);
  waitId = 0;
}

void LeaderboardIcon::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
  // Stored before the image check, so Picture() is right even when no image is bound.
  picture = std::move(sprite);
  Engine::Image* image = imageIcon.Get();
  if (!image) return;
  const float width = imageMask ? imageMask->rectTransform().size().x : image->node().rectTransform().size().x;
  image->SetSprite(picture);
  image->SetAlpha(picture ? 1.0f : 0.0f);
  Engine::Vector2 size{width, width};
  if (picture) {
    // The shorter side fills the circle; the longer one is clipped by the mask.
    const Engine::Vector2 natural = picture->size();
    const float shorter = std::min(natural.x, natural.y);
    // With a mask 100 wide, a 200 by 80 picture becomes 250 by 100. A picture with a zero side
    // keeps the square size, which avoids dividing by zero.
    if (shorter > 0) size = {natural.x * width / shorter, natural.y * width / shorter};
  }
  image->node().rectTransform().SetSize(size);
}

}  // namespace Lorvane::Screens
