#pragma once
// What the language screen shows and does, without the view: one button per
// known language, the marker on the current one, a tap that switches at once
// when the language's levels are loaded and otherwise starts their load, and
// the switch when that load reports back. Only the last chosen language
// (TargetLanguage) is applied. The screen's view (LanguageViewController and
// its LanguageButtons) draws this state and plays the animations below.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "frame/event_list.h"
#include "frame/shared_types.h"

namespace GameFramework::Localization {
class LocalizationSystem;
}
namespace Lorvane::Game {
class LevelCollectionManager;
}

namespace Lorvane::Localization {

class LanguageSelection {
 public:
  using Language = GameFramework::Localization::Language;
  // The platform's short message, given the localized text.
  using ShowMessage = std::function<void(const std::string& text)>;

  struct Button {
    Language language;
    // The language's own name, prepared for display in that language.
    std::string displayName;
    // Index into the screen's flag list (the Language value).
    int flagIndex = 0;
    // Highlight at full opacity when current, hidden otherwise.
    bool isCurrent = false;
    // Spinner shown (border hidden) while the language's levels load.
    bool isLoading = false;
    // This button has asked for its language's levels.
    bool startedLoading = false;
  };

  enum class TapResult {
    Changed,         // the levels were loaded: the language is current now
    StartedLoading,  // the load began; the language follows when it ends
    StillLoading,    // a second tap while loading: the "please wait" message
    Unknown,         // no button for that language
  };

  // Animation timings of the screen (in-out sine unless noted).
  static constexpr float kMarkerMoveDuration = 0.25f;
  static constexpr float kHighlightStepDuration = 0.25f;  // fill 0, opacity 1, fill 1
  static constexpr float kLoadingStepDuration = 0.25f;    // border, then spinner
  static constexpr float kSpinnerTurnDuration = 1.0f;     // -360 degrees, default ease, repeating
  // The message shown on a second tap while loading.
  static constexpr const char* kLoadingMessageKey = "Level is loading, please wait...";

  LanguageSelection(GameFramework::Localization::LocalizationSystem& localization,
                    Game::LevelCollectionManager& levels, ShowMessage showMessage = {});
  LanguageSelection(const LanguageSelection&) = delete;
  LanguageSelection& operator=(const LanguageSelection&) = delete;

  // The language the player chose last; outlives the screen, reset by Open.
  static Language TargetLanguage() { return targetLanguage; }
  static void SetTargetLanguage(Language language) { targetLanguage = language; }

  // Opening the screen: TargetLanguage = current, one button per known
  // language in known order, the marker on the current one; follows language
  // changes and finished loads until this object goes away.
  void Open();
  const std::vector<Button>& Buttons() const { return buttons; }
  // The button the marker is on; Buttons().size() when none is current.
  std::size_t CurrentIndex() const;

  TapResult Tap(Language language);
  // A finished load of `language` (also called by the level collections' event).
  void LanguageLoaded(Language language);

  // For the view: the marker moves to a button (index); a highlight turns on
  // or off (index, on); a loading animation shows or hides (index, shown).
  GameFramework::Event<std::size_t>& OnMarkerMoved() { return onMarkerMoved; }
  GameFramework::Event<std::size_t, bool>& OnHighlightChanged() { return onHighlightChanged; }
  GameFramework::Event<std::size_t, bool>& OnLoadingChanged() { return onLoadingChanged; }

  // Offset of the content from its start so that an item centred at
  // `itemCenter` (from the content's start) sits in the middle of the
  // viewport, kept within [0, content - viewport] (0 when all fits).
  static float CenteredScrollOffset(float itemCenter, float contentExtent, float viewportExtent);

 private:
  Button* Find(Language language, std::size_t* index = nullptr);
  void LanguageChanged();

  static inline Language targetLanguage = Language::English;

  GameFramework::Localization::LocalizationSystem& localization;
  Game::LevelCollectionManager& levels;
  ShowMessage showMessage;
  std::vector<Button> buttons;
  std::vector<GameFramework::Connection> subscriptions;
  GameFramework::Event<std::size_t> onMarkerMoved;
  GameFramework::Event<std::size_t, bool> onHighlightChanged;
  GameFramework::Event<std::size_t, bool> onLoadingChanged;
};

}  // namespace Lorvane::Localization
