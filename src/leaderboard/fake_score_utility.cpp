/*
 * Holds the shared operations on simulated boards. A stored board is turned back into entries by
 * GetScoreInfos, which has the generator fill in the rest; SetScoreInfos goes the other way and
 * keeps only the entries SimplifyScoreInfos picks. UpdateRank and SimplifyScoreInfos build new
 * lists around the same entry objects, so a change to an entry shows in every list that holds it.
 * Simplifying relies on the ranks already in the entries, so a board must be ranked before it is
 * stored.
 */
#include "leaderboard/fake_score_utility.h"

#include <algorithm>
#include <cstdlib>

#include "engine/random.h"
#include "engine/rich_text.h"
#include "engine/text_case.h"
#include "frame/const_value.h"
#include "leaderboard/fake_icon_downloader.h"
#include "leaderboard/fake_score_generator.h"
#include "leaderboard/leaderboard_links.h"

namespace Lorvane::Leaderboard {

ScoreInfoPtr FakeScoreUtility::GetLocalUserScoreInfo(const ScoreInfoList& list) {
  for (const auto& e : list)
    if (e && e->id == ConstValue::leaderboardLocalUserId) return e;
  return nullptr;
}

bool FakeScoreUtility::IsLocalUserScoreInfo(const ScoreInfo& entry) {
  return entry.id == ConstValue::leaderboardLocalUserId || entry.id == ConstValue::preLeaderboardLocalUserId;
}

// Null entries are dropped, so the result can be shorter than the input.
ScoreInfoList FakeScoreUtility::UpdateRank(const ScoreInfoList& list) {
  ScoreInfoList ranked;
  ranked.reserve(list.size());
  for (const auto& e : list)
    if (e) ranked.push_back(e);
  std::stable_sort(ranked.begin(), ranked.end(), [](const ScoreInfoPtr& a, const ScoreInfoPtr& b) {
    if (a->value != b->value) return a->value > b->value;
    // True only when exactly one of the two is the player's, which keeps the ordering strict as
    // the sort requires.
    return IsLocalUserScoreInfo(*a) && !IsLocalUserScoreInfo(*b);
  });
  // Ranks run from 1 without gaps, and equal values still get different ranks.
  for (std::size_t i = 0; i < ranked.size(); ++i) ranked[i]->rank = static_cast<std::int32_t>(i + 1);
  return ranked;
}

ScoreInfoList FakeScoreUtility::FillScoreInfos(const std::string& id, const ScoreInfoList& infos) {
  FakeScoreGenerator generator(id);
  return generator.Generate(infos);
}

ScoreInfoList FakeScoreUtility::GetScoreInfos(const LanguageData& data, const std::string& id) {
  ScoreInfoList infos;
  infos.reserve(data.scoreInfos.size());
  for (const auto& stored : data.scoreInfos) infos.push_back(GetScoreInfo(stored));
  return FillScoreInfos(id, infos);
}

void FakeScoreUtility::SetScoreInfos(LanguageData& data, const ScoreInfoList& infos) {
  // The old entries go first, so the stored board is replaced and not added to.
  data.scoreInfos.clear();
  for (const auto& e : SimplifyScoreInfos(infos)) data.scoreInfos.push_back(SetScoreInfo(*e));
}

ScoreInfoList FakeScoreUtility::SimplifyScoreInfos(const ScoreInfoList& list) {
  ScoreInfoList sorted;
  sorted.reserve(list.size());
  for (const auto& e : list)
    if (e) sorted.push_back(e);
  // Sorted by the rank each entry carries, not by value.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const ScoreInfoPtr& a, const ScoreInfoPtr& b) { return a->rank < b->rank; });
  const ScoreInfoPtr local = GetLocalUserScoreInfo(sorted);
  ScoreInfoList kept;
  for (const auto& e : sorted) {
    // A player at rank 50 keeps 1 to 3 and 40 to 60, the full 24 entries; at rank 5 the two ranges
    // overlap and 1 to 15 remain. Without a player only the top three are kept.
    const bool head = e->rank >= 1 && e->rank <= scoreListHeadCount;
    const bool near = local && std::abs(e->rank - local->rank) <= storedNeighbourhood;
    if (head || near) kept.push_back(e);
  }
  return kept;
}

ScoreInfoPtr FakeScoreUtility::GetScoreInfo(const StoredScoreInfo& stored) {
  const auto& links = LeaderboardLinks::Current();
  const auto type = static_cast<FakeIconType>(stored.iconType);
  // A stored entry without an avatar or frame gets a random one here; SetScoreInfo writes both, so
  // the draw lasts once the board is stored again.
  const auto avatar = stored.avatar ? static_cast<ScoreInfo::AvatarType>(*stored.avatar) : links.RandomAvatarType();
  const auto frame =
      stored.avatarFrame ? static_cast<ScoreInfo::AvatarFrameType>(*stored.avatarFrame) : links.RandomAvatarFrameType();
  return std::make_shared<ScoreInfo>(stored.id, stored.showPrefix.value_or(true), true, stored.rank, stored.value,
                                     std::make_shared<FakeIconDownloader>(type), avatar, frame);
}

FakeScoreUtility::StoredScoreInfo FakeScoreUtility::SetScoreInfo(const ScoreInfo& entry) {
  StoredScoreInfo stored;
  stored.id = entry.id;
  stored.rank = entry.rank;
  stored.value = entry.value;
  // The cast gives null for a missing downloader or one of another kind, and such an entry is
  // stored with the Local icon.
  const auto* flag = dynamic_cast<const FakeIconDownloader*>(entry.iconDownloader.get());
  stored.iconType = static_cast<int>(flag ? flag->IconType() : FakeIconType::Local);
  stored.showPrefix = entry.showPrefix;
  stored.avatar = static_cast<int>(entry.avatar);
  stored.avatarFrame = static_cast<int>(entry.avatarFrame);
  return stored;
}

// The first source that applies wins: a given user name, then the translated "You" for the
// player's two ids, then the translated prefix with the id, and last the bare id, which also
// serves when a translation is missing.
std::string FakeScoreUtility::GetDisplayName(Language language, const std::string& id, bool showPrefix,
                                             const std::string& userName) {
  const auto& links = LeaderboardLinks::Current();
  if (!userName.empty()) return Engine::RichText::Escape(links.ProcessStr(userName));
  std::string text;
  if (id == ConstValue::leaderboardLocalUserId || id == ConstValue::preLeaderboardLocalUserId) {
    if (!links.TryGetText(language, "You", text)) return Engine::RichText::Escape(id);
    return Engine::TextCase::ToUpper(links.ProcessStr(text));
  }
  if (showPrefix && links.TryGetText(language, "Player", text)) {
    // The pieces are passed separately because their order depends on the language: an id of abc
    // gives PLAYER-abc in English, while the default join reverses the pieces for Arabic.
    return links.GetLayoutText(
        language, {Engine::TextCase::ToUpper(links.ProcessStr(text)), "-", Engine::RichText::Escape(id)});
  }
  return Engine::RichText::Escape(id);
}

int FakeScoreUtility::Random(int min, int max) {
  if (min > max) std::swap(min, max);
  // The upper bound of Range is excluded, so one is added to let `max` itself be drawn.
  return Engine::Random::Range(min, max + 1);
}

}  // namespace Lorvane::Leaderboard
