#pragma once
// The language dialog: one row per known language in a scrolling list, the
// marker on the current language (the list opens with that row centred), a
// tap that switches at once when the language's levels are loaded and
// otherwise shows the row's spinner until they are. Up and Down move a
// keyboard focus, Enter picks the focused row, Escape closes the dialog.
// What a tap does is LanguageSelection's; this class draws it.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/scroll_rect.h"
#include "engine/sprite.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "frame/event_list.h"
#include "frame/shared_types.h"
#include "localization/language_selection.h"
#include "screens/language/language_button.h"
#include "ui/view/popup_view_controller.h"

namespace Lorvane::Screens {

class LanguageViewController : public UI::View::PopupViewController {
 public:
  using Language = GameFramework::Localization::Language;

  static constexpr float kMarkerMoveDuration = Localization::LanguageSelection::kMarkerMoveDuration;
  // The dialog shrinks to a short list, but not below this height.
  static constexpr float kMinBoxHeight = 560;

  // ---- bound from the template ----
  Engine::Handle<Engine::ScrollRect> scrollRect;
  // The scroll content: rows go here, top down, before the marker.
  Engine::Handle<Engine::Node> content;
  // Moves (in y) onto the current language's row.
  Engine::Handle<Engine::Node> marker;
  std::shared_ptr<Engine::Template> buttonTemplate;
  // Indexed by the Language value; a missing entry shows no flag.
  std::vector<std::shared_ptr<Engine::Sprite>> flags;
  // Row layout, in canvas units.
  float rowHeight = 150;
  float rowSpacing = 24;
  float contentPadding = 12;

  // ---- state (tests, scripts) ----
  const std::vector<Engine::Handle<LanguageButton>>& Buttons() const { return buttons; }
  LanguageButton* Button(Language language) const;
  Localization::LanguageSelection* Selection() const { return selection.get(); }
  // The row the keyboard focus is on; Buttons().size() when none.
  std::size_t FocusIndex() const { return focusIndex; }
  // The content's scroll offset from its top, and the offset that centres
  // row `index` (clamped to the content).
  float ScrollOffset() const;
  float CenteredOffset(std::size_t index) const;
  // Where the marker sits (content space, y of the row centre).
  float MarkerY() const;
  float RowCenterY(std::size_t index) const;
  float ViewportHeight() const;
  float ContentHeight() const;

  // ---- actions ----
  Localization::LanguageSelection::TapResult OnClickLanguage(Language language);
  void MoveFocus(int step);
  void ConfirmFocus();

  void Update() override;
  void OnDestroy() override;

 protected:
  void OnInitialize() override;

 private:
  void BuildButtons();
  // Takes the empty part of the list off the dialog when all rows fit.
  void FitBox();
  void MoveMarker(std::size_t index, bool animated);
  void ScrollTo(float offset);

  std::unique_ptr<Localization::LanguageSelection> selection;
  std::vector<Engine::Handle<LanguageButton>> buttons;
  std::size_t focusIndex = 0;
  bool focusShown = false;
  Engine::TweenPtr markerMove;
  std::vector<GameFramework::Connection> connections;
};

}  // namespace Lorvane::Screens
