/*
 * Runs the game screen: it links the game manager, the countdown timer, the item buttons and the
 * mode's game area. Timer and button events go to the game manager, whose events come back as
 * handlers that start timed routines for the next question, a win or a failure. Two sets of holds
 * decide whether the clock runs and whether input is accepted; each source must lift its own hold,
 * and only an empty set releases. OnInitialize takes the first holds, and OnVisibleShown starts
 * lifting them once the screen is visible.
 */
#include "screens/game/game_view_controller.h"

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/input.h"
#include "engine/layout_rebuilder.h"
#include "engine/template.h"
#include "engine/tweens.h"
#include "frame/const_value.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/game_system_manager.h"
#include "gameplay/gem_spawner.h"
#include "gameplay/player_manager.h"
#include "leaderboard/leaderboard_manager.h"
#include "progression/strategy/strategy_manager.h"
#include "progression/winning_streak/winning_streak_manager.h"
#include "screens/game/game_area.h"
#include "screens/game/rewarded_video_stand_in.h"
#include "screens/screen_links.h"
#include "screens/screen_utility.h"
#include "storage/storage_system.h"
#include "ui/float_ui_layer_controller.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::Screens {

using Player::PlayerManager;
using UI::View::ViewType;

namespace {
Engine::Handle<GameViewController>& CurrentHandle() {
  // Never destroyed: the controller may die with the scene after static
  // destruction has begun, and its destructor still clears this.
  static auto* current = new Engine::Handle<GameViewController>();
  return *current;
}

// Null when the registry or its player manager is absent, so callers check before use; Strategy
// below follows the same rule.
PlayerManager* Player() {
  auto* registry = SystemManager::Current();
  return registry && registry->playerManager ? registry->playerManager.get() : nullptr;
}

Strategy::StrategyManager* Strategy() {
  auto* registry = SystemManager::Current();
  return registry && registry->strategyManager ? registry->strategyManager.get() : nullptr;
}

UI::FloatUILayerController* FloatUI() { return UI::FloatUILayerController::Instance(); }
}  // namespace

GameViewController* GameViewController::Current() { return CurrentHandle().Get(); }

void GameViewController::OnInitialize() {
  ViewElementController::OnInitialize();
  // Registers this screen as the one Current returns; OnDestroy takes it back.
  CurrentHandle() = this;
  disableInteractableFlag.clear();
  pauseFlag.clear();
  gameManager = &SystemManager::GameSystem().Game();
  auto& gm = *gameManager;

  // The timer's signals are connected before Initialize and Restart, so whatever those calls raise
  // already reaches the game manager.
  if (auto* t = timer.Get()) {
    t->SetTotalTime(static_cast<float>(gm.GetGameTime()));
    t->SetAnimTime(gm.GetAnimTime());
    connections.push_back(t->OnTimeChanged().Connect([this](float seconds) {
      gameManager->TimeChangedHandler(static_cast<int>(seconds));
    }));
    connections.push_back(t->OnTimeNumberChanged().Connect([this](int n) { TimeNumberChangedHandler(n); }));
    connections.push_back(t->OnComplete().Connect([this] { gameManager->Timeout(); }));
    t->Initialize();
    t->Restart();
    const auto& links = ScreenLinks::Current();
    // A daily challenge takes its clock from the link when one is set. This comes after Restart so
    // that the linked time is the one that stands, and ForceUpdate follows the change.
    if (gm.CurrentGameMode() == GameMode::DailyChallenge && links.challengeTime) {
      t->SetTime(links.challengeTime());
      t->ForceUpdate();
    }
  }
  // Stops the clock just started above. The hold lasts until OnVisibleShown finds nothing else to
  // show first.
  PauseTimer(PauseSource::Other);

  // A time-out and an answered question share one handler; a time-out counts as not answered, and
  // the second argument tells the two apart.
  connections.push_back(gm.OnTimeout().Connect([this] { QuestionStopHandler(false, true); }));
  connections.push_back(gm.OnQuestionStop().Connect([this](bool isAnswer) { QuestionStopHandler(isAnswer, false); }));
  connections.push_back(gm.OnNextQuestion().Connect([this](bool isAnswer) { NextQuestionHandler(isAnswer); }));
  connections.push_back(gm.OnGameStop().Connect([this](bool win) { GameStopHandler(win); }));
  connections.push_back(gm.OnTestHint().Connect([this] {
    if (auto* area = gameArea.Get()) area->TestHint();
  }));
  if (auto* player = Player()) {
    // Item counts may change while this screen is open, for example through a purchase, so the
    // buttons follow the player's signals as well as the values read in UpdateTitleAndPrices.
    connections.push_back(player->OnAddTimeItemCountChanged().Connect([this](int count) {
      if (auto* b = addTime.Get()) b->SetCount(count);
    }));
    connections.push_back(player->OnHintItemCountChanged().Connect([this](int count) {
      if (auto* b = hint.Get()) b->SetCount(count);
    }));
    connections.push_back(player->OnHintAnswerItemCountChanged().Connect([this](int count) {
      if (auto* b = hintAnswer.Get()) b->SetCount(count);
    }));
  }

  for (auto* b : {addTime.Get(), hint.Get(), hintAnswer.Get(), video.Get()})
    if (b) b->Initialize();
  if (auto* b = addTime.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickAddTime(); }));
  if (auto* b = hint.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickHint(); }));
  if (auto* b = hintAnswer.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickHintAnswer(); }));
  if (auto* b = video.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickVideo(); }));
  if (auto* b = pauseButton.Get()) connections.push_back(b->OnClick().Connect([this] { OnClickPause(); }));

  CreateGameArea();
  UpdateTitleAndPrices();
  ScaleTimer(0, 1);
  // Input stays off until OnVisibleShown lifts the Init hold, so no answer can be tapped before
  // the screen is shown.
  DisableInteractable(DisableInteractableSource::Init);
}

// Builds the area from the mode's template. Each failure is logged and leaves gameArea empty,
// which is why its users test the handle before calling it.
void GameViewController::CreateGameArea() {
  const bool riddles = gameManager->CurrentGameMode() == GameMode::Riddles;
  std::shared_ptr<Engine::Template> prefab;
  Engine::Node* parent = gameAreaContent.Get();
  if (!parent) parent = &node();
  if (!Storage::StorageSystem::TryLoadGameArea(riddles ? UI::GameAreaType::Riddles : UI::GameAreaType::Normal,
                                                 prefab)) {
    GameFramework::LogManager::LogError("Game area missing.");
    return;
  }
  std::vector<Engine::TemplateError> errors;
  Engine::Node* areaNode = prefab->Instantiate(*parent, errors);
  if (!areaNode) {
    GameFramework::LogManager::LogError("Game area could not be built.");
    return;
  }
  auto* area = areaNode->GetComponent<BaseGameArea>();
  if (!area) {
    GameFramework::LogManager::LogError("Game area has no game area controller.");
    return;
  }
  gameArea = area;
  area->Initialize();
  // Asked only after Initialize, because GameArea returns null until its counterActive flag is
  // set. The counts are written at once, without the bar animation, since nothing has changed yet.
  if (auto* counter = area->GetCorrectCountArea()) {
    counter->node().SetActive(gameManager->CurrentGameMode() == GameMode::DailyChallenge);
    counter->UpdateCount(gameManager->CorrectCount(), gameManager->WrongCount(), true);
  }
}

void GameViewController::UpdateTitleAndPrices() {
  const GameMode mode = gameManager->CurrentGameMode();
  if (auto* title = textLevel.Get()) {
    if (mode == GameMode::DailyChallenge) {
      title->SetInsertValues({});
      title->SetKey("Challenge");
    } else {
      auto* player = Player();
      // Without a player manager the title falls back to the level index plus one, so index 4
      // shows as 5.
      title->SetInsertValues({player ? player->GetCurrentLevelName(mode) : std::to_string(gameManager->CurrentLevelIndex() + 1)});
      title->SetKey("Level {index}");
    }
    title->UpdateText();
  }
  auto* player = Player();
  if (auto* b = addTime.Get()) {
    b->SetPrice(ConstValue::addTimeItemPrice);
    b->SetCount(player ? player->AddTimeItemCount() : 0);
  }
  if (auto* b = hint.Get()) {
    b->SetPrice(ConstValue::hintItemPrice);
    b->SetCount(player ? player->HintItemCount() : 0);
  }
  if (auto* b = hintAnswer.Get()) {
    b->SetPrice(ConstValue::hintAnswerItemPrice);
    b->SetCount(player ? player->HintAnswerItemCount() : 0);
  }
  if (auto* b = video.Get()) b->SetReward(ConstValue::gamePageVideoReward);
}

void GameViewController::ScaleTimer(float from, float to) {
  auto* t = timer.Get();
  if (!t) return;
  // A tween still running would keep writing the same scale and fight the new one.
  if (timerScale) timerScale->Kill();
  t->node().rectTransform().SetLocalScale(from);
  timerScale = Engine::Tweens::Scale(t->node(), to, kTimerScaleDuration);
  timerScale->SetEase(Engine::Ease::InOutSine);
}

// ---- showing and covering ----

void GameViewController::OnVisibleShown() {
  ViewElementController::OnVisibleShown();
  // Lifted before the checks below, so input returns whichever of them ends the method early.
  EnableInteractable(DisableInteractableSource::Init);
  auto& links = ScreenLinks::Current();
  ScreenLinks::Call(links.dailyRewardEnable);
  // The early returns from here on leave the Other hold in place, so the clock stays stopped while
  // a reward, rating or tutorial view has the player's attention. Only when none applies does the
  // last line release it.
  if (ignoreShownCheck) return;
  if (ScreenLinks::Ask(links.hasLeaderboardReward)) {
    ScreenUtility::EnterView(ViewType::LeaderboardReward);
    return;
  }
  // A true result ends the checks, so at most one of the reward view, the rating prompt and a
  // tutorial step is started per showing.
  if (links.checkRate && links.checkRate(gameManager->CurrentGameMode())) return;
  GuideType type{};
  if (links.CheckGuide(gameManager->CurrentGameMode(), gameManager->CurrentQuestionIndex(), type)) {
    ShowGuide(type, GuideDelay(type));
    return;
  }
  ResumeTimer(PauseSource::Other);
}

float GameViewController::GuideDelay(GuideType type) {
  switch (type) {
    case GuideType::Time:
    case GuideType::Question: return 0.1f;
    case GuideType::QuestionAndOptions:
    case GuideType::RiddlesInput: return 0.45f;
    default: return 0.25f;
  }
}

void GameViewController::OnVisibleHiding() {
  ViewElementController::OnVisibleHiding();
  PauseTimer(PauseSource::Other);
}

// Background is a hold of its own: coming back to the app while a dialog covers the game lifts
// only this one, and the clock stays stopped under the dialog.
void GameViewController::OnViewElementBackground() { PauseTimer(PauseSource::Background); }

void GameViewController::OnViewElementActive() { ResumeTimer(PauseSource::Background); }

void GameViewController::OnEscapeKeyDown() { OnClickPause(); }

void GameViewController::OnClickPause() { ScreenUtility::EnterView(ViewType::Pause); }

// ---- holds ----

void GameViewController::PauseTimer(PauseSource source) {
  // Holds are kept by source, so pausing twice for one source still needs just one resume.
  pauseFlag.insert(source);
  if (auto* t = timer.Get()) t->Pause(false);
}

void GameViewController::ResumeTimer(PauseSource source) {
  pauseFlag.erase(source);
  // With Other and Background both held, resuming Background leaves Other in the set and the timer
  // paused; resuming Other as well restarts it.
  if (!pauseFlag.empty()) return;
  if (auto* t = timer.Get()) t->Restart();
}

void GameViewController::DisableInteractable(DisableInteractableSource source) {
  disableInteractableFlag.insert(source);
  if (auto* area = interactableArea.Get()) area->SetInteractable(false);
  if (auto* f = FloatUI()) f->DisableInteractable();
}

// The area and the floating layer are unlocked together, and only by the last source to let go.
// Lifting the Guide hold during a question change, for instance, leaves NextQuestion holding both.
void GameViewController::EnableInteractable(DisableInteractableSource source) {
  disableInteractableFlag.erase(source);
  if (!disableInteractableFlag.empty()) return;
  if (auto* area = interactableArea.Get()) area->SetInteractable(true);
  if (auto* f = FloatUI()) f->EnableInteractable();
}

// ---- tutorial ----

void GameViewController::ShowGuide(GuideType type, float delay) { StartRoutine(GuideRoutine(type, delay)); }

Engine::Routine GameViewController::GuideRoutine(GuideType type, float delay) {
  // Blocks taps during the delay, so the player cannot act before the step appears. The hold is
  // lifted again before the guide opens.
  DisableInteractable(DisableInteractableSource::Guide);
  if (delay > 0) co_await Engine::WaitSeconds{delay};
  EnableInteractable(DisableInteractableSource::Guide);
  // Elements are collected after the wait, so they are the ones on screen when the step opens. The
  // buttons and the timer belong to this screen; other types are asked of the game area, which may
  // return none.
  ScreenLinks::GuideElements elements;
  switch (type) {
    case GuideType::AddTimeItem:
      if (auto* b = addTime.Get()) elements.emplace_back(b->node());
      break;
    case GuideType::HintItem:
    case GuideType::RiddlesHintItem:
      if (auto* b = hint.Get()) elements.emplace_back(b->node());
      break;
    case GuideType::Time:
      if (auto* t = timer.Get()) elements.emplace_back(t->node());
      break;
    case GuideType::HintAnswerItem:
      if (auto* b = hintAnswer.Get()) elements.emplace_back(b->node());
      break;
    default:
      if (auto* area = gameArea.Get()) elements = area->GetGuides(type);
      break;
  }
  // Brings the button row's layout up to date first, so the guide points at the buttons' final
  // places.
  if (auto* row = buttonLayout.Get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
  ScreenLinks::Call(ScreenLinks::Current().showGuide, type, elements);
}

// ---- the game manager's events ----

void GameViewController::QuestionStopHandler(bool isAnswer, bool isTimeout) {
  // Pauses the timer directly, without adding a hold, because NextQuestionRoutine restarts it for
  // the next question.
  if (auto* t = timer.Get()) t->Pause(true);
  // Stays in force through the whole change of question, until NextQuestionRoutine has scaled the
  // timer back in.
  DisableInteractable(DisableInteractableSource::NextQuestion);
  if (auto* area = gameArea.Get()) area->QuestionStop(isAnswer, isTimeout);
}

void GameViewController::NextQuestionHandler(bool isAnswer) {
  if (auto* counter = GetCorrectCountArea())
    counter->UpdateCount(gameManager->CorrectCount(), gameManager->WrongCount(), false);
  if (isAnswer) PlayCelebration();
  // Set before the routine starts and cleared once its animations are done, so it covers the whole
  // transition.
  transitionRunning = true;
  StartRoutine(NextQuestionRoutine());
}

// Waits, swaps the question, shrinks the timer, resets it at zero size and grows it back.
// Resetting while it is invisible keeps the jump of the clock from showing.
Engine::Routine GameViewController::NextQuestionRoutine() {
  co_await Engine::WaitSeconds{kNextQuestionWait};
  if (auto* area = gameArea.Get()) area->NextQuestion();
  if (auto* t = timer.Get()) {
    if (timerScale) timerScale->Kill();
    timerScale = Engine::Tweens::Scale(t->node(), 0.0f, kTimerScaleDuration);
    timerScale->SetEase(Engine::Ease::InOutSine);
    co_await timerScale;
  }
  // OnClickHint may have switched the button off for the last question; a new question makes it
  // usable again.
  if (auto* b = hint.Get()) b->SetInteractable(true);
  if (auto* t = timer.Get()) {
    t->Clear();
    t->SetTotalTime(static_cast<float>(gameManager->GetGameTime()));
    t->ResetTimer();
    t->Restart();
    t->ForceUpdate();
  }
  // Restart above sets the clock going, so this hold stops it until the timer is back at full size
  // and no tutorial step is due.
  PauseTimer(PauseSource::Other);
  UpdateTitleAndPrices();
  if (auto* t = timer.Get()) {
    // No kill is needed here: the shrinking tween was awaited and has ended.
    timerScale = Engine::Tweens::Scale(t->node(), 1.0f, kTimerScaleDuration);
    timerScale->SetEase(Engine::Ease::InOutSine);
    co_await timerScale;
  }
  EnableInteractable(DisableInteractableSource::NextQuestion);
  transitionRunning = false;
  GuideType type{};
  // When a step is due the routine ends without lifting the Other hold, so no time is lost while
  // the player reads it.
  if (ScreenLinks::Current().CheckGuide(gameManager->CurrentGameMode(), gameManager->CurrentQuestionIndex(), type)) {
    if (type == GuideType::Time || type == GuideType::Question) ShowGuide(type, 0.25f);
    // Other steps are the tutorial screen's to show.
    co_return;
  }
  ResumeTimer(PauseSource::Other);
}

void GameViewController::GameStopHandler(bool win) {
  if (auto* counter = GetCorrectCountArea())
    counter->UpdateCount(gameManager->CorrectCount(), gameManager->WrongCount(), false);
  // Stays set until WinRoutine or FailureRoutine has finished its wait and is about to open the
  // closing view.
  endRunning = true;
  if (win) {
    PlayCelebration();
    StartRoutine(WinRoutine());
  } else {
    StartRoutine(FailureRoutine());
  }
}

// The result is recorded before the wait and the view opens after it. A daily challenge reports
// its completion and leaves the winning streak alone; in other modes only a new level extends the
// streak, so replays do not count.
Engine::Routine GameViewController::WinRoutine() {
  const GameMode mode = gameManager->CurrentGameMode();
  auto& links = ScreenLinks::Current();
  if (mode == GameMode::DailyChallenge) {
    if (auto* strategy = Strategy()) ScreenLinks::Call(links.completeChallenge, strategy->StrategyTime());
  } else if (gameManager->IsNewLevel()) {
    if (auto* strategy = Strategy()) strategy->WinningStreak().Win();
  }
  co_await Engine::WaitSeconds{kEndWait};
  endRunning = false;
  ScreenUtility::EnterView(ViewType::Win, false, Lorvane::Game::GameManager::GetWinViewStyle(mode));
}

// Chooses between Recovery and Failed. Failing at question index 1 or later always gives Recovery.
// At index 0, a new level outside the daily challenge gives Recovery if a streak is at stake or
// the mode is Riddles; everything else gives Failed.
Engine::Routine GameViewController::FailureRoutine() {
  const GameMode mode = gameManager->CurrentGameMode();
  auto* strategy = Strategy();
  ViewType type = ViewType::Failed;
  bool showInter = false;
  if (gameManager->CurrentQuestionIndex() > 0) {
    type = ViewType::Recovery;
  } else if (gameManager->IsNewLevel() && mode != GameMode::DailyChallenge) {
    const bool streak = strategy && strategy->WinningStreak().HasUIWinningStreak();
    if (streak || mode == GameMode::Riddles) {
      type = ViewType::Recovery;
    } else {
      // The streak is marked as failed only on this path. Where Recovery is offered instead, this
      // routine leaves it untouched.
      if (strategy) strategy->WinningStreak().Fail();
      showInter = true;
    }
  } else {
    if (mode == GameMode::DailyChallenge) ScreenLinks::Call(ScreenLinks::Current().dailyChallengeFail);
    showInter = true;
  }
  // Only a Failed view in Normal mode gets a leaderboard style; the others open with an empty one.
  const std::string style =
      type == ViewType::Failed && mode == GameMode::Normal ? Leaderboard::LeaderboardManager::GetStyle(mode) : "";
  co_await Engine::WaitSeconds{kEndWait};
  endRunning = false;
  // Written before EnterView, so it already describes this failure when the view opens. It is
  // false whenever Recovery was chosen.
  lastFailureShowInter = type == ViewType::Failed && showInter;
  ScreenUtility::EnterView(type, false, style);
}

void GameViewController::TimeNumberChangedHandler(int number) {
  // With an AnimTime of 5, a change to 6 is silent and a change to 5 plays the countdown sound.
  // The total time below is advanced on each change, with or without sound.
  if (auto* t = timer.Get(); t && number <= t->AnimTime()) ScreenLinks::Current().PlaySound(ScreenSound::Countdown);
  gameManager->AddTotalTime();
}

void GameViewController::PlayCelebration() {
  for (auto& effect : celebrationEffects)
    if (auto* e = effect.Get()) e->Play();
}

// ---- items ----

void GameViewController::OnClickAddTime() {
  gameManager->AddTimeClick();
  auto& links = ScreenLinks::Current();
  if (links.checkItemButtonClick && links.checkItemButtonClick(GuideType::AddTimeItem)) {
    ShowGuide(GuideType::AddTimeItem, 0);
    return;
  }
  auto* player = Player();
  if (!player || !player->TryPayItem(PlayerManager::ItemType::AddTime)) {
    ScreenUtility::EnterView(ViewType::Shop);
    return;
  }
  if (auto* t = timer.Get()) {
    // Read before Clear, which resets the timer. The new total is the time left plus the bonus:
    // with 8 seconds left and a bonus of 10 it becomes 18, whatever the question started with.
    const float left = t->Time();
    t->Clear();
    t->SetTotalTime(left + static_cast<float>(ConstValue::itemAddTime));
    t->SetValue(1);
    t->ForceUpdate();
  }
  links.PlaySound(ScreenSound::UseItem);
  gameManager->UseItem();
  ScreenLinks::Call(links.achievementAddUseTimeProps);
}

void GameViewController::OnClickHint() {
  gameManager->HintClick();
  auto& links = ScreenLinks::Current();
  const GuideType guide =
      gameManager->CurrentGameMode() == GameMode::Riddles ? GuideType::RiddlesHintItem : GuideType::HintItem;
  if (links.checkItemButtonClick && links.checkItemButtonClick(guide)) {
    ShowGuide(guide, 0);
    return;
  }
  auto* player = Player();
  if (!player || !player->TryPayItem(PlayerManager::ItemType::Hint)) {
    ScreenUtility::EnterView(ViewType::Shop);
    return;
  }
  // The area says whether the hint can be used again on this question; if not, or with no area,
  // the button is switched off until NextQuestionRoutine enables it.
  const bool again = gameArea ? gameArea->UseHint() : false;
  if (auto* b = hint.Get()) b->SetInteractable(again);
  links.PlaySound(ScreenSound::UseItem);
  gameManager->UseItem();
  ScreenLinks::Call(links.achievementAddUseEraseProps);
}

void GameViewController::OnClickHintAnswer() {
  gameManager->HintAnswerClick();
  auto& links = ScreenLinks::Current();
  if (links.checkItemButtonClick && links.checkItemButtonClick(GuideType::HintAnswerItem)) {
    ShowGuide(GuideType::HintAnswerItem, 0);
    return;
  }
  auto* player = Player();
  if (!player || !player->TryPayItem(PlayerManager::ItemType::HintAnswer)) {
    ScreenUtility::EnterView(ViewType::Shop);
    return;
  }
  // Takes the same path as the game manager's OnTestHint event, so the item acts like a tap on the
  // right answer.
  if (auto* area = gameArea.Get()) area->TestHint();
  links.PlaySound(ScreenSound::UseItem);
  gameManager->UseItem();
}

void GameViewController::OnClickVideo() {
  // The video covers the screen, so the question waits for it.
  PauseTimer(PauseSource::Background);
  // The callback may arrive after this screen is gone, so it holds a handle and checks it instead
  // of capturing this.
  Engine::Handle<GameViewController> self(this);
  auto done = [self](bool finished) {
    auto* screen = self.Get();
    if (!screen) return;
    if (finished) screen->OnVideoFinish();
    // Runs whether or not the video was finished, otherwise an abandoned video would leave the
    // clock stopped.
    screen->ResumeTimer(PauseSource::Background);
  };
  const auto& show = ScreenLinks::Current().showRewardedVideo;
  if (show)
    show(done);
  else
    RewardedVideoStandIn::Show(done);
}

void GameViewController::OnVideoFinish() {
  auto* spawner = GemSpawner::Instance();
  if (!spawner) {
    // Without a spawner nothing flies; the reward still reaches the player.
    if (auto* player = Player()) player->AddGem(ConstValue::gamePageVideoReward);
    return;
  }
  // The gems fly from the video button, or from the screen's own node when no button is bound.
  Engine::Node* from = video ? &video->node() : &node();
  spawner->Spawn(ScreenUtility::SpawnerPosition(*from), 10, 5);
}

// ---- keyboard ----

void GameViewController::Update() {
  ViewElementController::Update();
  KeyboardInput();
}

void GameViewController::KeyboardInput() {
  const std::string& typed = Engine::Input::TextInput();
  // Keys count only while input is enabled and this view is the current one, so typing in a dialog
  // above cannot answer the question.
  if (typed.empty() || !IsInteractable()) return;
  auto* views = ScreenUtility::Views();
  if (!views || views->CurrentViewElementController() != this) return;
  // The riddles area is not a GameArea, so the cast gives null there and these shortcuts do
  // nothing.
  auto* area = dynamic_cast<GameArea*>(gameArea.Get());
  if (!area) return;
  // "3", "c" and "C" all give index 2. Other characters and disabled or absent buttons are
  // skipped, and the first usable one ends the loop, so one batch of typed text selects at most
  // one answer.
  for (char c : typed) {
    int index = -1;
    if (c >= '1' && c <= '4') index = c - '1';
    if (c >= 'a' && c <= 'd') index = c - 'a';
    if (c >= 'A' && c <= 'D') index = c - 'A';
    if (index < 0) continue;
    if (auto* b = area->Button(index); b && b->Enable()) {
      b->Select();
      return;
    }
  }
}

void GameViewController::OnDestroy() {
  // The connected handlers capture this, so they are cut off before anything else is taken down.
  connections.clear();
  if (timerScale) timerScale->Kill();
  // The floating layer is shared with other screens, so it is unlocked whatever holds remain;
  // otherwise a screen closed in mid-transition would leave it locked.
  if (auto* f = FloatUI()) f->EnableInteractable();
  // A newer game screen may already have registered itself, and its entry must not be cleared.
  if (CurrentHandle().Get() == this) CurrentHandle().Reset();
  ViewElementController::OnDestroy();
}

}  // namespace Lorvane::Screens
