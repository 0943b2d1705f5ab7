#pragma once
// An avatar in its frame (profile, selection screen, home button, boards).
// A new avatar type clears the picture, greys it, fades a loading marker in,
// waits for the picture source and then shows the picture in full colour,
// covering the mask (scaled by mask width / smaller side of the picture).
// A source that ends without a picture shows the default one. The widget
// loads again when the profile says the picture of its type changed.
#include <memory>

#include "engine/canvas_group.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "storage/types/avatar_frame_type.h"
#include "storage/types/avatar_type.h"

namespace Lorvane::UI::AvatarSelection {

class AvatarWidget : public Engine::Component {
 public:
  using AvatarType = Strategy::Profile::AvatarType;
  using AvatarFrameType = Strategy::Profile::AvatarFrameType;

  static constexpr float kLoadingFadeDuration = 0.25f;
  static constexpr float kLoadingTint = 0.7f;

  // ---- bound from the template ----
  Engine::Handle<Engine::Node> avatarMask;       // its width sets the picture's scale
  Engine::Handle<Engine::Image> avatarImage;
  Engine::Handle<Engine::Image> avatarFrameImage;
  Engine::Handle<Engine::CanvasGroup> loading;   // optional marker
  // Shows and follows the avatar and frame the player uses.
  bool followProfile = false;
  void SetFollowProfile(bool value) { followProfile = value; }

  AvatarType GetAvatarType() const { return avatarType; }
  // A different type (or the first one) starts a new load.
  void SetAvatarType(AvatarType value);
  AvatarFrameType GetAvatarFrameType() const { return avatarFrameType; }
  void SetAvatarFrameType(AvatarFrameType value);
  bool ShowAvatar() const { return showAvatar; }
  void SetShowAvatar(bool value);
  bool ShowAvatarFrame() const { return showAvatarFrame; }
  void SetShowAvatarFrame(bool value);
  // Drops the current picture and loads the type's picture again.
  void Reload();
  bool IsLoading() const { return isLoading; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Routine Load();
  void ShowPicture(const std::shared_ptr<Engine::Sprite>& sprite);
  void FadeLoading(float alpha);

  AvatarType avatarType = AvatarType::Type0;
  AvatarFrameType avatarFrameType = AvatarFrameType::Type0;
  bool hasAvatar = false;
  bool hasFrame = false;
  bool showAvatar = true;
  bool showAvatarFrame = true;
  bool isLoading = false;
  Engine::RoutineId loadRoutine{};
  Engine::TweenPtr loadingFade;
  std::vector<Engine::Connection> connections;
};

}  // namespace Lorvane::UI::AvatarSelection
