#pragma once
// A leaderboard as the screens read it: the rows, and the player's own row
// and previous position when known. The screens run LoadScoreInfos() to its
// end before reading.
#include "engine/routine.h"
#include "leaderboard/score_info.h"

namespace Lorvane::Leaderboard {

class ScoreListBase {
 public:
  virtual ~ScoreListBase() = default;

  const ScoreInfoList& ScoreInfos() const { return scoreInfos; }
  ScoreInfoList& ScoreInfos() { return scoreInfos; }
  bool TryGetLocalUserScoreInfo(ScoreInfoPtr& entry) const;
  bool TryGetPreviousLocalUserScoreInfo(ScoreInfoPtr& entry) const;

  virtual Engine::Routine LoadScoreInfos() = 0;

  ScoreInfoPtr localUserScoreInfo;
  ScoreInfoPtr previousLocalUserScoreInfo;

 protected:
  ScoreInfoList scoreInfos;
};

}  // namespace Lorvane::Leaderboard
