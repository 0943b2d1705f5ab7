#pragma once
// The part of the game screen a mode plays in: the multiple-choice area or
// the riddles letter board. The game screen owns one, creates it from the
// mode's template inside its game-area container, and talks to it only
// through this interface, so a new mode needs no change of the screen.
#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "frame/game_framework_behaviour.h"
#include "storage/types/guide_type.h"

namespace Lorvane::Game {
class GameManager;
}

namespace Lorvane::Screens {

class CorrectCountArea;

class BaseGameArea : public GameFramework::GameFrameworkBehaviour {
 public:
  using GuideType = Strategy::Guide::GuideType;

  // The registry's game manager.
  Lorvane::Game::GameManager& GameManager() const;

  // The right/wrong counter of the area while it shows one; null otherwise.
  virtual CorrectCountArea* GetCorrectCountArea() const { return nullptr; }
  // Selects the right answer as if the player had tapped it (hint-answer item
  // and the tutorial's test hint).
  virtual void TestHint() {}
  // Removes wrong choices; true when the hint can be used again on this question.
  virtual bool UseHint() { return false; }
  // The question ended: show right/wrong (nothing on a time-out).
  virtual void QuestionStop(bool isAnswer, bool isTimeout) {
    (void)isAnswer;
    (void)isTimeout;
  }
  // Moves the area on to the game manager's current question.
  virtual void NextQuestion() {}
  // Screen elements a tutorial step points at; empty for types the area has none for.
  virtual std::vector<Engine::Handle<Engine::Node>> GetGuides(GuideType guideType) {
    (void)guideType;
    return {};
  }
};

}  // namespace Lorvane::Screens
