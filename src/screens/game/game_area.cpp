/*
 * Runs a multiple-choice question: binds it to the card and the buttons, turns a tap into a right
 * or wrong result and reports that to the game manager. Initialization binds the first question;
 * later ones come through NextQuestion, which waits briefly, resets the buttons and binds again.
 * The question is read from the game manager each time and not stored here, so the manager's index
 * must have moved on before the binding happens.
 */
#include "screens/game/game_area.h"

#include <algorithm>
#include <utility>

#include "engine/node.h"
#include "engine/random.h"
#include "gameplay/game_manager.h"
#include "frame/const_value.h"
#include "frame/system_manager.h"
#include "gameplay/gameplay_links.h"
#include "gameplay/player_manager.h"
#include "gameplay/gem_spawner.h"
#include "screens/screen_links.h"
#include "screens/screen_utility.h"

namespace Lorvane::Screens {

void GameArea::OnInitialize() {
  BaseGameArea::OnInitialize();
  for (auto& handle : optionButtons)
    if (auto* b = handle.Get()) {
      b->Initialize();
      // The callback holds a raw `this`, so a button must not fire it after the area is gone.
      b->onSelected = [this](OptionButton& button) { OptionSelected(button); };
    }
  if (auto* q = questionArea.Get()) q->Initialize();
  auto* session = Lorvane::Game::GameplayLinks::Current().dailyChallenge;
  // Decides whether GetCorrectCountArea gives out the counter: only in a daily challenge whose
  // session does not need every answer correct. Otherwise the game screen gets null and skips its
  // counter updates.
  counterActive = GameManager().CurrentGameMode() == GameMode::DailyChallenge && session &&
                  !session->IsNeedAllCorrect();
  if (auto* counter = correctCountArea.Get()) counter->Initialize();
  BindQuestion();
  if (auto* q = questionArea.Get()) q->UpdateUI(true);
}

// Null has three causes: no level, an index outside the level's questions, or a question of
// another type, for which the dynamic_cast fails.
const Core::CommonQuestion* GameArea::CurrentQuestion() const {
  const auto& level = GameManager().CurrentLevel();
  if (!level) return nullptr;
  const int index = GameManager().CurrentQuestionIndex();
  const auto& questions = level->Questions();
  if (index < 0 || index >= static_cast<int>(questions.size())) return nullptr;
  return dynamic_cast<const Core::CommonQuestion*>(questions[static_cast<std::size_t>(index)].get());
}

OptionButton* GameArea::Button(int index) const {
  if (index < 0 || index >= static_cast<int>(optionButtons.size())) return nullptr;
  return optionButtons[static_cast<std::size_t>(index)].Get();
}

OptionButton* GameArea::AnswerButton() const {
  for (const auto& handle : optionButtons)
    if (auto* b = handle.Get(); b && b->IsAnswer()) return b;
  return nullptr;
}

void GameArea::BindQuestion() {
  const Core::CommonQuestion* question = CurrentQuestion();
  const auto& level = GameManager().CurrentLevel();
  const int count = level ? static_cast<int>(level->Questions().size()) : 0;
  if (auto* q = questionArea.Get()) q->SetQuestion(question, GameManager().CurrentQuestionIndex(), count);
  for (std::size_t i = 0; i < optionButtons.size(); ++i) {
    auto* b = optionButtons[i].Get();
    if (!b) continue;
    Core::OptionPtr option;
    // Options pair with buttons by position. With two options, buttons 2 and 3 get a null one;
    // without a question all of them do.
    if (question && i < question->Options().size()) option = question->Options()[i];
    b->SetOption(static_cast<int>(i), std::move(option));
    // A question with fewer options leaves the extra buttons folded away.
    if (!b->Option()) b->SetState(OptionButton::State::Disabled, true);
  }
}

void GameArea::OptionSelected(OptionButton& button) {
  const bool isAnswer = button.IsAnswer();
  auto& links = ScreenLinks::Current();
  if (isAnswer) {
    button.SetState(OptionButton::State::Valid);
    links.PlaySound(ScreenSound::OptionRight);
    if (auto* spawner = GemSpawner::Instance()) {
      spawner->Spawn(ScreenUtility::SpawnerPosition(button.node()), 1, ConstValue::optionValidReward);
    } else if (auto* registry = SystemManager::Current(); registry && registry->playerManager) {
      // Nothing to fly them: the reward still reaches the player.
      registry->playerManager->AddGem(ConstValue::optionValidReward);
    }
  } else {
    button.SetState(OptionButton::State::Invalid);
    links.PlaySound(ScreenSound::OptionWrong);
  }
  // Reported last, so the button already shows its result and the reward is under way when the
  // manager reacts.
  GameManager().SelectOption(isAnswer);
}

void GameArea::TestHint() {
  if (auto* b = AnswerButton()) b->Select();
}

// Disables half of the open buttons, rounded down, choosing among the wrong ones only. With four
// open and one right, 4 / 2 = 2 go and 2 remain, so the hint can be used again; the next use takes
// 2 / 2 = 1, leaves the right answer alone and returns false.
bool GameArea::UseHint() {
  std::vector<OptionButton*> enabled;
  for (const auto& handle : optionButtons)
    if (auto* b = handle.Get(); b && b->Enable() && b->Option()) enabled.push_back(b);
  const std::size_t n = enabled.size();
  std::vector<std::pair<float, OptionButton*>> wrong;
  for (auto* b : enabled)
    if (!b->IsAnswer()) wrong.emplace_back(Engine::Random::value(), b);
  // Sorting by the random keys shuffles the wrong buttons, so taking them from the front is a
  // random pick.
  std::sort(wrong.begin(), wrong.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::size_t take = std::min(n / 2, wrong.size());
  for (std::size_t i = 0; i < take; ++i) wrong[i].second->SetState(OptionButton::State::Disabled);
  return n - take >= 2;
}

void GameArea::QuestionStop(bool isAnswer, bool isTimeout) {
  if (isTimeout) return;
  auto* q = questionArea.Get();
  if (!q) return;
  q->SetState(isAnswer ? QuestionArea::State::Valid : QuestionArea::State::Invalid);
  q->UpdateUI(false);
}

void GameArea::NextQuestion() {
  // The state goes back at once, but the card's UpdateUI follows only after the delay, when the
  // new question is bound.
  if (auto* q = questionArea.Get()) q->SetState(QuestionArea::State::Normal);
  StartRoutine(NextQuestionRoutine());
}

Engine::Routine GameArea::NextQuestionRoutine() {
  co_await Engine::WaitSeconds{kNextQuestionDelay};
  // The reset must come before BindQuestion, which disables the buttons without an option; a reset
  // after it would bring them back.
  for (const auto& handle : optionButtons)
    if (auto* b = handle.Get()) b->SetState(OptionButton::State::Normal, true);
  BindQuestion();
  if (auto* q = questionArea.Get()) q->UpdateUI(false);
}

// An element that is not bound is left out, so the list can be shorter than the step expects, or
// empty.
std::vector<Engine::Handle<Engine::Node>> GameArea::GetGuides(GuideType guideType) {
  std::vector<Engine::Handle<Engine::Node>> out;
  switch (guideType) {
    case GuideType::Question:
      if (imageTitle) out.emplace_back(imageTitle);
      break;
    case GuideType::QuestionAndOptions:
      if (auto* q = questionArea.Get()) out.emplace_back(q->node());
      if (auto* b = Button(0)) out.emplace_back(b->node());
      break;
    case GuideType::DailyChallenge:
    case GuideType::DailyChallengeChange:
      if (auto* q = questionArea.Get()) out.emplace_back(q->node());
      break;
    default:
      break;
  }
  return out;
}

}  // namespace Lorvane::Screens
