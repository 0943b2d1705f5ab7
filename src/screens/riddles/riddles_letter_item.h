#pragma once
// One letter tile of the letter board, in a slot or in the pool. It grows
// in (Normal), shrinks away (Hide) or stays locked in place (Fixed), and its
// background shows whether a checked letter was right or wrong. It takes
// touches only while Normal and not animating.
#include <functional>
#include <string>

#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/pointer_handler.h"
#include "engine/sequence.h"
#include "engine/text.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::Screens {

class RiddlesLetterItem : public GameFramework::GameFrameworkBehaviour, public Engine::PointerHandler {
 public:
  enum class LetterState { Normal = 0, Hide = 1, Fixed = 2 };
  enum class Background { Normal = 0, Correct = 1, Wrong = 2 };

  static constexpr float size = 140.0f;
  static constexpr float duration = 0.25f;

  // Bound from the template.
  Engine::Handle<Engine::Text> text;
  Engine::Handle<Engine::CanvasGroup> group;
  Engine::Handle<Engine::Image> normalBackground;
  // The right and wrong looks (background and mark), faded in over the normal one.
  Engine::Handle<Engine::CanvasGroup> correctBackground, wrongBackground;
  // Scaled by the state; the tile's own node when unset.
  Engine::Handle<Engine::Node> content;

  // The tap, once it is taken.
  std::function<void()> onClick;

  LetterState State() const { return state; }
  // A state equal to the current one does nothing unless `immediate`.
  void SetState(LetterState value, bool immediate);
  Background GetBackground() const { return background; }
  void SetBackground(Background value, bool immediate);
  // The letter as the board compares it; the text shows it prepared for display.
  const std::string& Letter() const { return letter; }
  void SetLetter(std::string value);

  // Normal, settled, and nothing above it switches touches off.
  bool TakesTouches() const;
  // A tap: calls onClick when the tile takes touches.
  void Click();
  bool OnPointerClick(Engine::PointerEventData&) override;

  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  Engine::Node& Content() const;
  void SetTouches(bool on);

  LetterState state = LetterState::Normal;
  Background background = Background::Normal;
  std::string letter;
  bool touches = true;
  Engine::SequencePtr sequence;
  Engine::SequencePtr backgroundSequence;
};

}  // namespace Lorvane::Screens
