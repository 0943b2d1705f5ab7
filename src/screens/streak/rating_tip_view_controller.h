#pragma once
// The rules of the level rating in the player's language: what the basic
// and extra scores are, the full mark of each part and the least total of
// each grade. A dialog: the close button or the back key closes it.
#include "engine/node.h"
#include "engine/text.h"
#include "ui/view/popup_view_controller.h"

namespace Lorvane::Strategy::Rating {

class RatingTipViewController : public UI::View::PopupViewController {
 public:
  // Bound from the template.
  Engine::Handle<Engine::Text> textContent;

  // The text the view shows, built from the current language's entries.
  static std::string BuildText();

 protected:
  void OnInitialize() override;
};

}  // namespace Lorvane::Strategy::Rating
