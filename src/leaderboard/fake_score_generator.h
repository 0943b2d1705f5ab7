#pragma once
// Fills one board to 999 entries around what it already holds: competitors
// below the player never pass its score, those above climb towards a cap
// near the top. One instance per fill.
#include <map>
#include <string>
#include <vector>

#include "engine/random.h"
#include "leaderboard/case_insensitive_id_set.h"
#include "leaderboard/fake_icon_type.h"
#include "leaderboard/score_info.h"

namespace Lorvane::Leaderboard {

class FakeScoreGenerator {
 public:
  // `id` is the player's profile id, which no competitor may take.
  explicit FakeScoreGenerator(std::string id);

  // The filled, ranked board; the given entries are kept and re-ranked.
  ScoreInfoList Generate(const ScoreInfoList& list);

  // The entry for `rank` with a value drawn between `min` and `max`.
  ScoreInfoPtr GenerateScoreInfo(int rank, int min, int max);

 private:
  ScoreInfoPtr MakeLocalUserInfo() const;
  const std::vector<std::string>& Names(FakeIconType type);

  std::string id;
  Engine::SeededRandom random;
  CaseInsensitiveIdSet ids;
  std::map<int, ScoreInfoPtr> infoMaps;
  ScoreInfoPtr localUserInfo;
  int currentScore = 0;
  std::vector<FakeIconType> types;
  std::map<FakeIconType, std::vector<std::string>> collection;
};

}  // namespace Lorvane::Leaderboard
