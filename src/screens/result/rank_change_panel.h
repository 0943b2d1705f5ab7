#pragma once
// The weekly board's part of the Normal result screens: the player's place
// before this level and after it, the new place counting towards the old
// one's replacement. (A compact stand-in for the leaderboard panel, with the
// same calls: a score list, and an update animation to wait for.)
#include <memory>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::Leaderboard {
class ScoreListBase;
}

namespace Lorvane::Screens {

class RankChangePanel : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr float updateDuration = 1.0f;

  // Bound from the template; all optional.
  Engine::Handle<Engine::Text> textRank;
  Engine::Handle<Engine::Text> textChange;
  Engine::Handle<Engine::Text> textScore;

  // Reads the player's rows; with `update` the previous place is shown until
  // the update animation runs.
  void SetScoreList(const std::shared_ptr<Leaderboard::ScoreListBase>& list, bool update);
  // Counts the place from the previous to the current one; null when there is nothing to move.
  Engine::TweenPtr PlayUpdateAnimation();

  int Rank() const { return rank; }
  int PreviousRank() const { return previousRank; }

 private:
  void DrawRank(int value);

  int rank = 0;
  int previousRank = 0;
  int score = 0;
};

}  // namespace Lorvane::Screens
