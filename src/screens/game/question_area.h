#pragma once
// The question card of the multiple-choice area: the question number, the
// question with its blanks, and after an answer "Correct" or "Wrong" on the
// card's right or wrong face.
#include <memory>
#include <string>

#include "engine/image.h"
#include "engine/sequence.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::Core {
class CommonQuestion;
}

namespace Lorvane::Screens {

class QuestionArea : public GameFramework::GameFrameworkBehaviour {
 public:
  enum class State { Normal = 0, Valid = 1, Invalid = 2 };
  static constexpr float kFlipDuration = 0.1f;

  // ---- bound from the template ----
  Engine::Handle<Engine::Text> textIndex;
  Engine::Handle<Engine::Text> textContent;
  Engine::Handle<Engine::Image> imageBackground;
  std::shared_ptr<Engine::Sprite> normalSprite, validSprite, invalidSprite;
  Engine::Color normalTextColor = Engine::Color::FromHex(0x1F2340);
  Engine::Color markedTextColor = Engine::Color::White();
  float questionMaxSize = 60;
  float questionMinSize = 40;
  float resultMaxSize = 78;

  State CurrentState() const { return currentState; }
  void SetState(State state) { currentState = state; }
  // What the card shows: the question, its number and the question count.
  void SetQuestion(const Core::CommonQuestion* question, int questionIndex, int questionCount);
  // Flips the card to its state; `immediate` completes the flip at once.
  void UpdateUI(bool immediate);

  // The question as the card shows it: blanks for placeholders, the tip
  // label in front when the question has one.
  static std::string QuestionText(const Core::CommonQuestion& question);

  void OnDestroy() override;

 private:
  void Redraw();

  State currentState = State::Normal;
  const Core::CommonQuestion* question = nullptr;
  int questionIndex = 0;
  int questionCount = 0;
  Engine::SequencePtr sequence;
};

}  // namespace Lorvane::Screens
