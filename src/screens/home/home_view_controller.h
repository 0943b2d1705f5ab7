#pragma once
// The hub: the current level on the main play card, the Riddles and daily
// challenge buttons with their locks, and the round buttons to the
// leaderboard, achievements, profile and settings. Once it has shown it
// opens at most one waiting prompt: update, daily reward, calendar or
// leaderboard reward, in that order.
#include <vector>

#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "frame/event_list.h"
#include "localization/framework/localization_text.h"
#include "ui/button_controller.h"
#include "ui/view/view_element_controller.h"

namespace Lorvane::Screens {

class HomeViewController : public UI::View::ViewElementController {
 public:
  static constexpr float kContentFadeDuration = 0.25f;
  static constexpr int kLockedToastValue = 10;

  // ---- bound from the template ----
  Engine::Handle<Engine::Node> logo;
  Engine::Handle<Engine::Node> logoTarget;
  Engine::Handle<Engine::CanvasGroup> contentGroup;
  Engine::Handle<GameFramework::Localization::LocalizationText> textLevel;
  // "Chapter N" above the level; optional.
  Engine::Handle<GameFramework::Localization::LocalizationText> textChapter;
  Engine::Handle<UI::ButtonController> playButton;
  Engine::Handle<Engine::Node> bibleButton;
  Engine::Handle<UI::ButtonController> riddlesButton;
  Engine::Handle<Engine::Node> riddlesLock;
  std::vector<Engine::Handle<Engine::Graphic>> riddlesGraphics;
  Engine::Handle<Engine::Node> homeContent;
  Engine::Handle<UI::ButtonController> profileButton;
  Engine::Handle<UI::ButtonController> dailyChallengeButton;
  Engine::Handle<Engine::Node> dailyChallengeLock;
  Engine::Handle<UI::ButtonController> achievementButton;
  Engine::Handle<UI::ButtonController> settingsButton;
  Engine::Handle<UI::ButtonController> leaderboardButton;

  // True until the first home screen of the process has been set up.
  static bool FirstEnter() { return firstEnter; }
  static void SetFirstEnter(bool value) { firstEnter = value; }

  // ---- actions ----
  void OnClickPlay();
  void OnClickRiddles();
  void OnClickDailyChallenge();

  // Refreshes the card and the buttons from the player's progress.
  void UpdateLevelText();
  void UpdateButtons();
  bool IsRiddlesLocked() const;

 protected:
  void OnInitialize() override;
  void OnVisibleShowing() override;
  void OnVisibleShown() override;
  void OnEscapeKeyDown() override;

 private:
  void OpenPrompt();

  static inline bool firstEnter = true;
  bool autoStarted = false;
  std::vector<GameFramework::Connection> connections;
};

}  // namespace Lorvane::Screens
