/*
 * Builds the board outward from the player's entry. Generate first filters the stored entries into
 * infoMaps and ids, then walks from the player's rank down to the last place and afterwards up to
 * first, calling GenerateScoreInfo for each empty rank. currentScore carries the neighbour's value
 * along each walk and bounds the next draw. The seeded source serves only the choice of names;
 * flags and the other chances come from the shared generator.
 */
#include "leaderboard/fake_score_generator.h"

#include <algorithm>

#include "frame/const_value.h"
#include "frame/log_manager.h"
#include "leaderboard/fake_icon_downloader.h"
#include "leaderboard/fake_id_creator.h"
#include "leaderboard/fake_score_utility.h"
#include "leaderboard/leaderboard_links.h"

namespace Lorvane::Leaderboard {

namespace {

constexpr int kTopCapWithoutThird = 45;

int Clamp(int x, int lo, int hi) { return x < lo ? lo : x > hi ? hi : x; }

}  // namespace

FakeScoreGenerator::FakeScoreGenerator(std::string id)
    : id(std::move(id)), random(static_cast<std::uint64_t>(Engine::Random::Range(0, 1001))) {}

ScoreInfoPtr FakeScoreGenerator::MakeLocalUserInfo() const {
  const auto& links = LeaderboardLinks::Current();
  return std::make_shared<ScoreInfo>(ConstValue::leaderboardLocalUserId, false, true,
                                     FakeScoreUtility::scoreListUserCount, 0,
                                     std::make_shared<FakeIconDownloader>(FakeIconType::Local),
                                     links.RandomAvatarType(), links.RandomAvatarFrameType());
}

ScoreInfoList FakeScoreGenerator::Generate(const ScoreInfoList& list) {
  constexpr int last = FakeScoreUtility::scoreListUserCount;
  // Stored entries come from a record a player can edit: only one entry per
  // rank and per id, ranks on the board, and the player present, or the
  // board would grow past 999 or lose its anchor.
  ScoreInfoList kept;
  ids.Reserve(last + 1);
  for (const auto& e : list) {
    // On a repeated rank or id the first entry in the list wins.
    if (!e || e->rank < 1 || e->rank > last || infoMaps.contains(e->rank) || e->id.empty() || ids.Contains(e->id))
      continue;
    infoMaps[e->rank] = e;
    ids.Add(e->id);
    kept.push_back(e);
  }
  localUserInfo = FakeScoreUtility::GetLocalUserScoreInfo(kept);
  if (!localUserInfo) {
    if (!kept.empty()) GameFramework::LogManager::LogError("Leaderboard: stored board without the player; made anew.");
    infoMaps.clear();
    // The ids of the dropped entries are released too, or they would stay barred from the new
    // board.
    ids = CaseInsensitiveIdSet();
    localUserInfo = MakeLocalUserInfo();
    infoMaps[localUserInfo->rank] = localUserInfo;
    ids.Add(localUserInfo->id);
  }
  // Reserved only after the filter and the reset: earlier, it would reject a stored entry with
  // this id or be wiped again.
  if (!id.empty()) ids.Add(id);

  types.clear();
  for (int t = 0; t < kFakeIconTypeCount; ++t)
    if (static_cast<FakeIconType>(t) != FakeIconType::China) types.push_back(static_cast<FakeIconType>(t));

  const int localRank = localUserInfo->rank;
  // The player's own rank is always filled, so the walk starts by taking its value as the bound.
  // If rank 901 draws 38, rank 902 is drawn with 38 as its maximum.
  for (int r = localRank; r <= last; ++r) {
    if (!infoMaps.contains(r)) GenerateScoreInfo(r, 0, currentScore);
    currentScore = infoMaps[r]->value;
  }
  for (int r = localRank; r >= 1; --r) {
    if (!infoMaps.contains(r)) {
      auto third = infoMaps.find(3);
      const int v3 = third != infoMaps.end() ? third->second->value : kTopCapWithoutThird;
      // With the player at 30 and no third place yet, the cap is min(45, 40) = 40; a stored
      // neighbour at 42 lifts it to 42, so the bounds never cross. Once rank 3 exists its value is
      // the cap, and a missing rank 2 above it gets that value as both bounds.
      const int upper = std::max(std::min(v3, localUserInfo->value + 10), currentScore);
      GenerateScoreInfo(r, currentScore, upper);
    }
    currentScore = infoMaps[r]->value;
  }

  ScoreInfoList all;
  all.reserve(infoMaps.size());
  for (const auto& [rank, entry] : infoMaps) all.push_back(entry);
  return FakeScoreUtility::UpdateRank(all);
}

const std::vector<std::string>& FakeScoreGenerator::Names(FakeIconType type) {
  auto it = collection.find(type);
  if (it == collection.end()) it = collection.emplace(type, LeaderboardLinks::Current().GetFakeIdCollection(type)).first;
  return it->second;
}

ScoreInfoPtr FakeScoreGenerator::GenerateScoreInfo(int rank, int min, int max) {
  // Reversed bounds (a stored board a player edited) draw between them.
  if (min > max) std::swap(min, max);
  int value = 0;
  // Each band has a preferred range, clamped to the given bounds. Rank 985 with bounds 0 and 20
  // draws from 11 to 20 instead of 11 to 35; rank 500 with the same bounds has 20 at both ends.
  if (rank <= 979) {
    value = FakeScoreUtility::Random(Clamp(36, min, max), max);
  } else if (rank <= 994) {
    value = FakeScoreUtility::Random(Clamp(11, min, max), Clamp(35, min, max));
  } else if (rank <= 997) {
    value = Engine::Random::value() < 0.5f && min <= 0 ? 0 : 10;
  }

  // Index 0 holds Local, so the draw starts at 1. Generate fills types and must have run before
  // this.
  const FakeIconType type = types[static_cast<std::size_t>(Engine::Random::Range(1, static_cast<int>(types.size())))];
  // Called for its effect of loading the list, because the next line needs a changeable reference:
  // Create reorders the names in place.
  Names(type);
  auto& names = collection[type];

  std::string newId;
  bool showPrefix = false;
  if (Engine::Random::value() < 0.2f) {
    newId = FakeIdCreator::Create(ids);
    showPrefix = true;
  } else {
    newId = FakeIdCreator::Create(ids, names, &random);
  }

  const auto& links = LeaderboardLinks::Current();
  auto entry = std::make_shared<ScoreInfo>(newId, showPrefix, true, rank, value,
                                           std::make_shared<FakeIconDownloader>(type), links.RandomAvatarType(),
                                           links.RandomAvatarFrameType());
  infoMaps[rank] = entry;
  ids.Add(newId);
  return entry;
}

}  // namespace Lorvane::Leaderboard
