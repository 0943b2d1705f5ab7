#pragma once
// The screen a level is played on. It owns the question timer, the item
// row and the video button, creates the mode's game area, turns taps into
// calls of the game manager and answers its events: the right/wrong
// moment, the move to the next question, and the end of the level, which
// opens the win, recovery or failure view. The timer runs only while
// nothing holds it (another view on top, a transition, the first show), and
// input is on only while nothing switches it off.
#include <memory>
#include <set>
#include <vector>

#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/sequence.h"
#include "frame/canvas_group_controller.h"
#include "frame/event_list.h"
#include "localization/framework/localization_text.h"
#include "screens/game/base_game_area.h"
#include "screens/game/item_button.h"
#include "screens/game/timer.h"
#include "ui/button_controller.h"
#include "ui/view/view_element_controller.h"

namespace Lorvane::Game {
class GameManager;
}

namespace Lorvane::Screens {

class GameViewController : public UI::View::ViewElementController {
 public:
  enum class DisableInteractableSource { Init = 0, Guide = 1, NextQuestion = 2 };
  enum class PauseSource { Background = 0, Other = 1 };
  using GuideType = Strategy::Guide::GuideType;

  static constexpr float kTimerScaleDuration = 0.25f;
  static constexpr float kNextQuestionWait = 1.0f;
  static constexpr float kEndWait = 1.0f;

  // ---- bound from the template ----
  Engine::Handle<Timer> timer;
  Engine::Handle<ItemButton> addTime;
  Engine::Handle<ItemButton> hint;
  Engine::Handle<ItemButton> hintAnswer;
  Engine::Handle<ItemButton> video;
  Engine::Handle<Engine::Node> gameAreaContent;
  Engine::Handle<GameFramework::Localization::LocalizationText> textLevel;
  Engine::Handle<GameFramework::CanvasGroupController> interactableArea;
  std::vector<Engine::Handle<Engine::ParticleSystem>> celebrationEffects;
  Engine::Handle<Engine::Node> buttonLayout;
  Engine::Handle<UI::ButtonController> pauseButton;

  // The game screen on screen, if any.
  static GameViewController* Current();

  void PauseTimer(PauseSource source);
  void ResumeTimer(PauseSource source);
  void DisableInteractable(DisableInteractableSource source);
  void EnableInteractable(DisableInteractableSource source);
  bool IsInteractable() const { return disableInteractableFlag.empty(); }
  bool IsTimerPaused() const { return !pauseFlag.empty(); }
  void ShowGuide(GuideType type, float delay);
  CorrectCountArea* GetCorrectCountArea() const { return gameArea ? gameArea->GetCorrectCountArea() : nullptr; }
  bool IgnoreShownCheck() const { return ignoreShownCheck; }
  // Set by the win and failure screens: the checks after showing are skipped.
  void SetIgnoreShownCheck(bool value) { ignoreShownCheck = value; }
  BaseGameArea* GetGameArea() const { return gameArea.Get(); }

  // ---- taps ----
  void OnClickAddTime();
  void OnClickHint();
  void OnClickHintAnswer();
  void OnClickPause();
  void OnClickVideo();
  // A rewarded video watched to its end: 5 gems of 10 fly from the button.
  void OnVideoFinish();

  // True while a question transition or the end-of-level wait runs.
  bool IsBusy() const { return transitionRunning || endRunning; }
  // Whether the last failure routine allowed an interstitial (read by the failure screen).
  static bool LastFailureShowInter() { return lastFailureShowInter; }

  void Update() override;
  void OnDestroy() override;

 protected:
  void OnInitialize() override;
  void OnVisibleShown() override;
  void OnVisibleHiding() override;
  void OnViewElementBackground() override;
  void OnViewElementActive() override;
  void OnEscapeKeyDown() override;

 private:
  void CreateGameArea();
  void UpdateTitleAndPrices();
  void QuestionStopHandler(bool isAnswer, bool isTimeout);
  void NextQuestionHandler(bool isAnswer);
  void GameStopHandler(bool win);
  void TimeNumberChangedHandler(int number);
  void PlayCelebration();
  void ScaleTimer(float from, float to);
  void KeyboardInput();
  Engine::Routine NextQuestionRoutine();
  Engine::Routine WinRoutine();
  Engine::Routine FailureRoutine();
  Engine::Routine GuideRoutine(GuideType type, float delay);
  static float GuideDelay(GuideType type);

  Lorvane::Game::GameManager* gameManager = nullptr;
  Engine::Handle<BaseGameArea> gameArea;
  std::set<DisableInteractableSource> disableInteractableFlag;
  std::set<PauseSource> pauseFlag;
  bool ignoreShownCheck = false;
  bool transitionRunning = false;
  bool endRunning = false;
  Engine::TweenPtr timerScale;
  std::vector<GameFramework::Connection> connections;
  static inline bool lastFailureShowInter = false;
};

}  // namespace Lorvane::Screens
