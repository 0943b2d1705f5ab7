#pragma once
// The first screen. It loads the interface texts and the current language's
// levels, reads the simulated boards, makes sure the player has an id,
// starts the update-configuration download and a network probe, moves the
// logo into place and fills the progress bar, and changes to the home screen
// once the levels, the logo, the configuration and the app-open ad wait
// are all done.
#include <string>

#include "engine/node.h"
#include "engine/tween.h"
#include "ui/progress_bar.h"
#include "ui/view/view_element_controller.h"

namespace Lorvane::Screens {

class LoadingViewController : public UI::View::ViewElementController {
 public:
  static constexpr float kStartDelay = 0.5f;
  static constexpr float kLogoDuration = 0.5f;
  static constexpr float kProgressDuration = 4.0f;
  static constexpr float kProgressTarget = 0.9f;
  static constexpr float kOpenAdWait = 4.0f;
  static constexpr float kFinishDuration = 0.25f;

  // ---- bound from the template ----
  Engine::Handle<Engine::Node> logo;
  // Where the logo comes to rest (the home screen's logo sits there too).
  Engine::Handle<Engine::Node> logoTarget;
  Engine::Handle<UI::ProgressBar> progressBar;
  // Shown once the bar starts moving; optional.
  Engine::Handle<Engine::Node> progressElement;

  // The loading screen on screen, if any.
  static LoadingViewController* Current();

  bool IsLevelCollectionLoaded() const { return isLevelCollectionLoaded; }
  bool IsMoveLogeComplete() const { return isMoveLogeComplete; }
  bool IsUpdateConfigLoaded() const { return isUpdateConfigLoaded; }
  bool IsOpenAdLoaded() const { return isOpenAdLoaded; }

  // The downloader reported: an empty text keeps the stored configuration;
  // a text that is not JSON is logged and never replaces it.
  void OnUpdateConfigDownloaded(const std::string& data);

  // Moves `logo` onto `target`'s place and size (both rects share a parent
  // space through the canvas); `duration` 0 places it at once.
  static Engine::TweenPtr PlaceLogo(Engine::Node& logo, const Engine::Node& target, float duration);

  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  Engine::Routine IntroRoutine();
  void StartNetworkProbe();

  bool isLevelCollectionLoaded = false;
  bool isMoveLogeComplete = false;
  bool isUpdateConfigLoaded = false;
  bool isOpenAdLoaded = false;
  Engine::TweenPtr progressTween;
};

}  // namespace Lorvane::Screens
