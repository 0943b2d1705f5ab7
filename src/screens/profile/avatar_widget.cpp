/*
 * Shows an avatar picture and its frame, and loads the picture again when the type or the
 * profile's picture changes. SetAvatarType leads to Reload, which blanks the image and starts the
 * Load routine; Load waits for the request and hands the result to ShowPicture. The isLoading flag
 * stays set from Reload until Load ends, so OnEnable can start a load that had no chance to
 * finish. Frames skip this path and are set at once.
 */
#include "screens/profile/avatar_widget.h"

#include <algorithm>

#include "engine/sprite.h"
#include "engine/tweens.h"
#include "frame/system_manager.h"
#include "leaderboard/icon_downloader_base.h"
#include "progression/profile/profile_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "screens/profile/avatar_assets.h"
#include "screens/profile/profile_avatar_source.h"

namespace Lorvane::UI::AvatarSelection {

namespace {
Strategy::Profile::ProfileManager* Profile() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? &registry->strategyManager->Profile() : nullptr;
}
}  // namespace

void AvatarWidget::Awake() {
  if (auto* group = loading.Get()) group->SetAlpha(0);
}

void AvatarWidget::OnEnable() {
  if (auto* profile = Profile()) {
    connections.push_back(profile->OnAvatarSpriteChanged().Connect([this](AvatarType type) {
      if (hasAvatar && type == avatarType) Reload();
    }));
    if (followProfile) {
      connections.push_back(profile->OnAvatarChanged().Connect([this](AvatarType type) { SetAvatarType(type); }));
      connections.push_back(
          profile->OnAvatarFrameChanged().Connect([this](AvatarFrameType type) { SetAvatarFrameType(type); }));
      // Nothing was heard while the widget was disabled, so the current values are read again; the
      // setters return early when a type is unchanged.
      SetAvatarType(profile->AvatarType());
      SetAvatarFrameType(profile->AvatarFrameType());
    }
  }
  // A load cut short by a hidden parent starts again.
  if (hasAvatar && isLoading) Reload();
}

void AvatarWidget::OnDisable() { connections.clear(); }

void AvatarWidget::OnDestroy() {
  connections.clear();
  if (loadingFade) loadingFade->Kill();
}

void AvatarWidget::SetAvatarType(AvatarType value) {
  // Type0 is both the initial value and a real type. Without hasAvatar, a first call with Type0
  // would count as unchanged and load nothing.
  if (hasAvatar && value == avatarType) return;
  avatarType = value;
  hasAvatar = true;
  Reload();
}

void AvatarWidget::SetAvatarFrameType(AvatarFrameType value) {
  if (hasFrame && value == avatarFrameType) return;
  avatarFrameType = value;
  hasFrame = true;
  if (auto* image = avatarFrameImage.Get()) image->SetSprite(Screens::ProfileAvatarSource::Current().GetAvatarFrame(value));
}

void AvatarWidget::SetShowAvatar(bool value) {
  showAvatar = value;
  if (auto* mask = avatarMask.Get())
    if (auto* group = mask->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(value ? 1.0f : 0.0f);
  // Without a mask the image itself is switched off; with one, the mask's canvas group does the
  // hiding.
  if (auto* image = avatarImage.Get(); image && !avatarMask) image->SetEnabled(value);
}

void AvatarWidget::SetShowAvatarFrame(bool value) {
  showAvatarFrame = value;
  if (auto* image = avatarFrameImage.Get()) {
    auto color = image->color();
    color.a = value ? 1.0f : 0.0f;
    image->SetColor(color);
  }
}

void AvatarWidget::Reload() {
  // The older load is stopped first, or its late picture could replace that of the newer type.
  if (loadRoutine) StopRoutine(loadRoutine);
  loadRoutine = 0;
  isLoading = true;
  if (auto* image = avatarImage.Get()) {
    image->SetSprite(nullptr);
    image->SetColor(Engine::Color(kLoadingTint, kLoadingTint, kLoadingTint, 1));
  }
  // Leaves isLoading set with no routine running, which is the state OnEnable looks for.
  if (!node().activeInHierarchy()) return;
  FadeLoading(1);
  loadRoutine = StartRoutine(Load());
}

Engine::Routine AvatarWidget::Load() {
  // The source and the request are locals of the coroutine, so both stay alive across the wait.
  auto source = Screens::ProfileAvatarSource::Current().GetIconDownloader(avatarType);
  std::shared_ptr<Leaderboard::IconRequestBase> request = source ? source->GetIconRequest() : nullptr;
  if (request) co_await request;
  auto sprite = request ? request->Icon() : nullptr;
  if (!sprite) sprite = Screens::AvatarAssets::Get().Default();
  ShowPicture(sprite);
  isLoading = false;
  loadRoutine = 0;
  FadeLoading(0);
}

void AvatarWidget::ShowPicture(const std::shared_ptr<Engine::Sprite>& sprite) {
  auto* image = avatarImage.Get();
  if (!image) return;
  image->SetSprite(sprite);
  image->SetColor(Engine::Color::White());
  if (!sprite) return;
  const auto natural = sprite->size();
  // The smaller side is fitted to the width and the longer one overhangs: a 200x100 picture in a
  // mask 50 wide has side 100 and factor 0.5, giving 100x50.
  const float side = std::min(natural.x, natural.y);
  const float width = avatarMask ? avatarMask->rectTransform().size().x : image->node().rectTransform().size().x;
  // A zero side would divide by zero and a zero width would shrink the picture to nothing, so the
  // present size is kept.
  if (side <= 0 || width <= 0) return;
  image->node().rectTransform().SetSizeDelta(natural * (width / side));
}

void AvatarWidget::FadeLoading(float alpha) {
  auto* group = loading.Get();
  if (!group) return;
  // Two fades running at once would pull the same alpha towards different values.
  if (loadingFade) loadingFade->Kill();
  loadingFade = Engine::Tweens::Fade(*group, alpha, kLoadingFadeDuration);
  loadingFade->SetEase(Engine::Ease::InOutSine);
}

}  // namespace Lorvane::UI::AvatarSelection
