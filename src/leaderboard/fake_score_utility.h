#pragma once
// The rules shared by every simulated board: ranking, filling to 999
// entries, the compact stored form and the names shown.
#include <string>

#include "frame/shared_types.h"
#include "leaderboard/score_info.h"
#include "storage/types/fake_score_save_data.h"

namespace Lorvane::Leaderboard {

class FakeScoreUtility {
 public:
  using Language = GameFramework::Localization::Language;
  using LanguageData = FakeScoreSaveData::LanguageData;
  using StoredScoreInfo = FakeScoreSaveData::StoredScoreInfo;

  static constexpr int scoreListHeadCount = 3;
  static constexpr int scoreListUserCount = 999;
  static constexpr int minLevelScore = 10;
  static constexpr int maxLevelScore = 35;
  // Ranks either side of the player that the stored form keeps.
  static constexpr int storedNeighbourhood = 10;
  static constexpr int maxStoredCount = scoreListHeadCount + 2 * storedNeighbourhood + 1;

  // The first entry with the player's id, or null.
  static ScoreInfoPtr GetLocalUserScoreInfo(const ScoreInfoList& list);
  // The player's entry or the copy of its previous position.
  static bool IsLocalUserScoreInfo(const ScoreInfo& entry);
  // By value, highest first; the player before equal competitors; otherwise
  // in input order. Ranks are rewritten; the entries are the same objects.
  static ScoreInfoList UpdateRank(const ScoreInfoList& list);
  // `infos` filled to the full board around what it holds, ranked.
  static ScoreInfoList FillScoreInfos(const std::string& id, const ScoreInfoList& infos);
  // The stored entries of a language plus a fresh fill of the rest.
  static ScoreInfoList GetScoreInfos(const LanguageData& data, const std::string& id);
  static void SetScoreInfos(LanguageData& data, const ScoreInfoList& infos);
  // The top three and the player's neighbourhood, by rank.
  static ScoreInfoList SimplifyScoreInfos(const ScoreInfoList& list);
  static ScoreInfoPtr GetScoreInfo(const StoredScoreInfo& stored);
  static StoredScoreInfo SetScoreInfo(const ScoreInfo& entry);

  // The text shown for an entry. Names typed by players or given by the
  // service are escaped, so any tags in them show as typed.
  static std::string GetDisplayName(Language language, const std::string& id, bool showPrefix,
                                    const std::string& userName);

  // Uniform from `min` to `max`, both included, from the shared generator;
  // reversed bounds draw between them.
  static int Random(int min, int max);
};

}  // namespace Lorvane::Leaderboard
