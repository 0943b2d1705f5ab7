#pragma once
// The simulated weekly board of one language, as the screens read it.
#include "frame/shared_types.h"
#include "leaderboard/score_list_base.h"

namespace Lorvane::Leaderboard {

class LeaderboardManager;

class FakeScoreList : public ScoreListBase {
 public:
  using Language = GameFramework::Localization::Language;

  FakeScoreList(Language language, LeaderboardManager& manager) : language(language), manager(&manager) {}

  // Completes at once: clones of the board, by rank.
  Engine::Routine LoadScoreInfos() override;
  void Load();

  Language language;

 private:
  LeaderboardManager* manager;
};

}  // namespace Lorvane::Leaderboard
