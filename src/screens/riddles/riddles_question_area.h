#pragma once
// The riddle card of the letter board. Normal shows the riddle (its {n}
// placeholders drawn as blanks) and the question number; Valid and Invalid
// show "Correct" or "Wrong". Every change of state flips the card.
#include <memory>
#include <string>

#include "engine/image.h"
#include "engine/sequence.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::Screens {

class RiddlesQuestionArea : public GameFramework::GameFrameworkBehaviour {
 public:
  enum class State { Normal = 0, Valid = 1, Invalid = 2 };

  static constexpr float flipDuration = 0.1f;
  static constexpr float contentMaxSize = 60;
  static constexpr float contentMinSize = 40;
  static constexpr float resultMaxSize = 78;

  // Bound from the template.
  Engine::Handle<Engine::Text> textContent;
  Engine::Handle<Engine::Text> textIndex;
  Engine::Handle<Engine::Image> imageBackground;
  // One background per state; optional.
  std::shared_ptr<Engine::Sprite> normalSprite, validSprite, invalidSprite;

  State CurrentState() const { return currentState; }
  // Flips to `state` (a state equal to the current one only redraws).
  void SetState(State state, bool immediate = false);
  // The riddle and its number among `count`.
  void SetQuestion(const std::string& text, int index, int count, bool immediate);
  // Flips and redraws (immediately: at once).
  void UpdateUI(bool immediate);

  // The riddle as shown: every {n} a blank.
  static std::string BlankPlaceholders(const std::string& text);

  void OnDestroy() override;

 private:
  void Redraw();

  State currentState = State::Normal;
  std::string question;
  int questionIndex = 0;
  int questionCount = 1;
  Engine::SequencePtr sequence;
};

}  // namespace Lorvane::Screens
