#pragma once
// One line of the rating's score list: "Perfect Time:" and "9/10".
#include <string>

#include "engine/node.h"
#include "engine/text.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::Strategy::Rating {

class ScoreWidget : public GameFramework::GameFrameworkBehaviour {
 public:
  // Bound from the template; both optional.
  Engine::Handle<Engine::Text> textLabel;
  Engine::Handle<Engine::Text> textValue;

  // The label is the key's text and ":" in reading order, left as it was
  // when the language has no text for `key`; the value is "score/full".
  void SetScore(const std::string& key, int score, int full);
};

}  // namespace Lorvane::Strategy::Rating
