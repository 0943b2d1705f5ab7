#pragma once
// The level's rating on the result screens. Layouts with the rating's own
// widget (RatingWidget: total, grade badge, score pop-up and tip button)
// hand the score to it and lift its pop-up to the top of the screen; older
// layouts show the grade letter and the total out of the full mark.
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "frame/game_framework_behaviour.h"
#include "progression/rating/rating_score.h"

namespace Lorvane::Strategy::Rating {
class RatingWidget;
}

namespace Lorvane::Screens {

class ResultRatingWidget : public GameFramework::GameFrameworkBehaviour {
 public:
  // Bound from the template; all optional.
  Engine::Handle<Engine::Text> textGrade;
  Engine::Handle<Engine::Text> textTotal;
  Engine::Handle<Engine::Image> imageRating;

  void SetScore(const Strategy::Rating::RatingScore& score);
  // The whole total out of its full mark, "41/55".
  static std::string TotalText(const Strategy::Rating::RatingScore& score);
  Strategy::Rating::RatingWidget* Widget() const;
};

}  // namespace Lorvane::Screens
