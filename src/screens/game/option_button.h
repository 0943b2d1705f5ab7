#pragma once
// One of the four answers of a multiple-choice question. It shows its
// letter, its text and its state: normal, right (green with a tick), wrong
// (red with a cross), or disabled (removed by the eraser, folded away).
#include <functional>
#include <memory>

#include "content/core/option.h"
#include "engine/image.h"
#include "engine/sequence.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "frame/game_framework_behaviour.h"
#include "frame/shared_types.h"
#include "ui/button_controller.h"

namespace Lorvane::Screens {

class OptionButton : public GameFramework::GameFrameworkBehaviour {
 public:
  enum class State { Normal = 0, Valid = 1, Invalid = 2, Disabled = 3 };
  static constexpr float kFlipDuration = 0.1f;

  // ---- bound from the template ----
  Engine::Handle<UI::ButtonController> button;
  Engine::Handle<Engine::Image> imageBackground;
  Engine::Handle<Engine::Text> textIndex;
  Engine::Handle<Engine::Text> textOption;
  // The tick or cross beside a right or wrong answer; optional.
  Engine::Handle<Engine::Image> imageMark;
  std::shared_ptr<Engine::Sprite> normalSprite, validSprite, invalidSprite, disabledSprite;
  std::shared_ptr<Engine::Sprite> validMarkSprite, invalidMarkSprite;
  Engine::Color enableTextColor = Engine::Color::FromHex(0x1F2340);
  Engine::Color disableTextColor = Engine::Color::FromHex(0xA0A4B8);
  // Text on the right and wrong backgrounds.
  Engine::Color markedTextColor = Engine::Color::White();

  State CurrentState() const { return currentState; }
  bool Enable() const { return currentState != State::Disabled; }
  int Index() const { return index; }
  const Core::OptionPtr& Option() const { return option; }
  bool IsAnswer() const { return option && option->IsAnswer(); }

  // Binds the option shown at position `index` (0..3) and redraws.
  void SetOption(int index, Core::OptionPtr option);
  // Normal flips, right and wrong redraw at once, disabled folds away;
  // nothing when the state is unchanged and not forced.
  void SetState(State state, bool force = false);
  // "A:" .. "D:", or the Arabic letters with the colon before them.
  static std::string IndexLabel(int index, GameFramework::Localization::Language language);

  // The button was tapped (only while it takes touches).
  std::function<void(OptionButton&)> onSelected;
  // Taps it in code, as the hint-answer item and the tutorial do.
  void Select();

  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  void Redraw();
  void Flip(bool comeBack);

  State currentState = State::Normal;
  int index = 0;
  Core::OptionPtr option;
  Engine::SequencePtr sequence;
  GameFramework::Connection clickConnection;
};

}  // namespace Lorvane::Screens
