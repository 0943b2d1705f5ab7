#pragma once
// The level's rating on the result screens: the grade letter on its badge
// and the total out of the full mark. (A simple stand-in for the rating
// feature's own widget, with the same call.)
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "frame/game_framework_behaviour.h"
#include "progression/rating/rating_score.h"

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
};

}  // namespace Lorvane::Screens
