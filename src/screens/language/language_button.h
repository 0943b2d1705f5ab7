#pragma once
// One row of the language screen: the language's flag, its own name (drawn
// in its own script and direction whatever the current language is), the
// highlight of the current language, and a ring that gives way to a turning
// spinner while the language's levels load. Taps are reported to the screen,
// which decides what they do.
#include <memory>
#include <string>

#include "engine/image.h"
#include "engine/node.h"
#include "engine/sequence.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frame/event_list.h"
#include "frame/game_framework_behaviour.h"
#include "frame/shared_types.h"
#include "ui/button_controller.h"

namespace Lorvane::Screens {

class LanguageButton : public GameFramework::GameFrameworkBehaviour {
 public:
  using Language = GameFramework::Localization::Language;

  static constexpr float kStepDuration = 0.25f;
  static constexpr float kSpinnerTurnDuration = 1.0f;

  // ---- bound from the template ----
  Engine::Handle<UI::ButtonController> button;
  Engine::Handle<Engine::Image> imageFlag;
  Engine::Handle<Engine::Text> textName;
  // Filled image: the sweep of fill amount draws it in.
  Engine::Handle<Engine::Image> imageHighlight;
  Engine::Handle<Engine::Image> imageBorder;
  Engine::Handle<Engine::Image> imageSpinner;
  // Keyboard focus frame; optional.
  Engine::Handle<Engine::Node> focus;

  // Fills the row for `language`; `displayName` is already prepared for
  // that language. The highlight starts at rest (no animation).
  void Setup(Language language, const std::string& displayName, std::shared_ptr<Engine::Sprite> flag, bool isCurrent);
  Language GetLanguage() const { return language; }

  // The highlight of the current language: fill to 0, fade in, fill to 1;
  // off: fade out.
  void SetCurrent(bool isCurrent);
  // Ring out then spinner in, the spinner turning a full turn a second;
  // hidden: ring in then spinner out, and the spinner stops.
  void ShowLoading();
  void HideLoading();
  bool IsLoadingShown() const { return loadingShown; }
  void SetFocused(bool focused);

  // A tap of the row.
  GameFramework::Event<LanguageButton&>& OnClick() { return onClick; }
  // Programmatic tap (keyboard, scripts).
  void Click() { onClick.Invoke(*this); }

  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  void StopSpinner();

  Language language = Language::English;
  bool loadingShown = false;
  Engine::SequencePtr highlightSequence;
  Engine::SequencePtr loadingSequence;
  Engine::TweenPtr spinnerTurn;
  GameFramework::Connection clickConnection;
  GameFramework::Event<LanguageButton&> onClick;
};

}  // namespace Lorvane::Screens
