/*
 * Runs the leaderboard in two halves: the game service's online board of levels passed, and a
 * simulated weekly board for each language. Simulated boards sit in memory in scoreInfos; they are
 * rebuilt from the player's record or newly filled on first use, and SetScoreInfos writes a
 * changed board back to that record in shortened form. The clock event set up in Initialize turns
 * a finished week into a stored rank and then drops the boards, and Reward later pays out on that
 * rank. The constructor also points the name-list and flag links at this object, so filling a
 * board calls back into it for names and icons. Day counts, boards and the pending reward all go
 * through Data().
 */
#include "leaderboard/leaderboard_manager.h"

#include <algorithm>
#include <climits>
#include <set>
#include <utility>

#include "engine/debug.h"
#include "frame/const_value.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "leaderboard/fake_id_creator.h"
#include "leaderboard/fake_score_list.h"
#include "leaderboard/fake_score_updater.h"
#include "leaderboard/fake_score_utility.h"
#include "leaderboard/flag_sprites.h"
#include "leaderboard/gpgs_ids.h"
#include "leaderboard/leaderboard_links.h"
#include "leaderboard/score_list.h"
#include "platform/game_service/game_service.h"
#include "progression/rating/rating_score.h"
#include "storage/storage_datas/leaderboard_data.h"

namespace Lorvane::Leaderboard {

namespace GS = Platform::GameService;
using GameFramework::LogManager;

namespace {

// The manager whose name lists and flags the links lead to.
LeaderboardManager* boundManager = nullptr;

// Today and Week map to the service's daily and weekly spans; AllTime, or a value outside the
// enum, ends at the all-time span.
GS::LeaderboardTimeSpan ToTimeSpan(TimeScope scope) {
  switch (scope) {
    case TimeScope::Today: return GS::LeaderboardTimeSpan::Daily;
    case TimeScope::Week: return GS::LeaderboardTimeSpan::Weekly;
    case TimeScope::AllTime: break;
  }
  return GS::LeaderboardTimeSpan::AllTime;
}

// Copies the entries themselves, not just the pointers, so a caller can re-rank or edit its list
// without touching the board in scoreInfos. Every entry must be non-null.
ScoreInfoList CloneAll(const ScoreInfoList& list) {
  ScoreInfoList copy;
  copy.reserve(list.size());
  for (const auto& e : list) copy.push_back(e->Clone());
  return copy;
}

}  // namespace

// Wraps a callback so that it does nothing once the manager is gone. It holds only a weak pointer
// to `alive`, so a pending request doesn't prolong the manager's life, and the test is made when
// the reply arrives, not when the request is sent. Use it for any service or queue callback that
// captures `this`.
template <class F>
auto LeaderboardManager::Guard(F f) {
  return [weak = std::weak_ptr<int>(alive), f = std::move(f)](auto&&... args) mutable {
    if (weak.expired()) return;
    f(std::forward<decltype(args)>(args)...);
  };
}

LeaderboardManager::LeaderboardManager(std::shared_ptr<GameService> service) : service(std::move(service)) {
  // The parameter hides the member and has already been moved from, so the member must be named
  // through `this->`. The default service hands its replies to AddAction of the links, looked up
  // at call time, so a link set later still takes effect.
  if (!this->service) {
    this->service = std::make_shared<GameService>(
        [](GameService::Action action, float delay) { LeaderboardLinks::Current().AddAction(std::move(action), delay); });
  }
  auto& links = LeaderboardLinks::Current();
  links.getFakeIdCollection = [this](FakeIconType type) { return GetFakeIdCollection(type); };
  links.getFakeIcon = [this](FakeIconType type) { return GetFakeIcon(type); };
  boundManager = this;
}

LeaderboardManager::~LeaderboardManager() {
  // A newer manager may have taken over the links. If A is made, then B, destroying A must leave
  // B's functions in place; only the manager bound last clears them, since their lambdas hold a
  // raw `this`.
  if (boundManager == this) {
    auto& links = LeaderboardLinks::Current();
    links.getFakeIdCollection = nullptr;
    links.getFakeIcon = nullptr;
    boundManager = nullptr;
  }
}

void LeaderboardManager::Initialize(Strategy::StrategyManager* strategy) {
  service->Activate(true);
  LoadFlags();
  // An explicit argument wins over the running system's strategy manager. With neither, no clock
  // event is connected, so this manager resets no day counts or boards by itself.
  if (!strategy && SystemManager::Current()) strategy = SystemManager::Current()->strategyManager.get();
  if (strategy) {
    leaderboardTimeConnection =
        strategy->OnLeaderboardTimeChanged().Connect([this](const TimeChangedData& d) { LeadeboardTimeChangedHandler(d); });
  }
  // Authenticate sets this flag after a successful sign-in, so a player who has signed in before
  // is signed in again at start-up while the record keeps it.
  if (Data().AutoAuthenticate()) Authenticate();
}

// Falls back to a record owned by the manager both when the link is unset and when it returns
// null. The link is asked on every call, so take the reference afresh rather than keeping it.
LeaderboardManager::LeaderboardData& LeaderboardManager::Data() {
  if (auto& link = LeaderboardLinks::Current().leaderboardData) {
    if (auto* data = link()) return *data;
  }
  if (!ownData) ownData = std::make_unique<LeaderboardData>();
  return *ownData;
}

// ---- game service ----

void LeaderboardManager::Authenticate(std::function<void()> onSuccess) {
  service->Authenticate(true, Guard([this, onSuccess](GS::SignInStatus status) {
    // Until the first success, a failed status ends here with a log line and a toast, and
    // `onSuccess` is not called.
    if (!isAuthenticated) {
      if (status != GS::SignInStatus::Success) {
        LogManager::LogError("GooglePlayGames: " + std::string(GS::ToString(status)));
        LeaderboardLinks::Call(LeaderboardLinks::Current().showToast,
                               std::string(status == GS::SignInStatus::NetworkError ? "Network Error" : "Login exception"));
        return;
      }
      isAuthenticated = true;
      Data().SetAutoAuthenticate(true);
    }
    // Guarded a second time because the manager can be destroyed between the service's reply and
    // the queued action. The report comes first, which sends levels passed before sign-in.
    LeaderboardLinks::Current().AddAction(Guard([this, onSuccess] {
      ReportLevelPassed();
      if (onSuccess) onSuccess();
    }));
  }));
}

void LeaderboardManager::AddLevelPassed() {
  // The count grows even while signed out; operator[] starts a language at zero. ReportLevelPassed
  // then returns early, and the total goes out after sign-in.
  auto& counts = Data().TodayLevelPassedCount();
  ++counts[LeaderboardLinks::Current().CurrentLanguage()];
  ReportLevelPassed();
}

void LeaderboardManager::ReportLevelPassed() {
  if (!isAuthenticated) return;
  const auto& counts = Data().TodayLevelPassedCount();
  auto it = counts.find(LeaderboardLinks::Current().CurrentLanguage());
  if (it == counts.end()) return;
  // The day's running total is sent, not an increment, so a lost report is made good by the next
  // one. The value is copied because the reply may come after the counts have changed or been
  // cleared; the reply uses nothing else, so it needs no Guard.
  const int count = it->second;
  service->ReportScore(count, GetLevelPassedBoardId(), [count](bool ok) {
    const std::string text = std::to_string(count);
    if (ok) {
      LogManager::Log("Report level passed succeeded, score: " + text);
    } else {
      Engine::Debug::LogWarning("Report level passed failed, score: " + text);
    }
  });
}

void LeaderboardManager::AddWinningStreak() { ++Data().TodayWinningStreakCount()[LeaderboardLinks::Current().CurrentLanguage()]; }

void LeaderboardManager::ResetWinningStreak() { Data().TodayWinningStreakCount()[LeaderboardLinks::Current().CurrentLanguage()] = 0; }

std::shared_ptr<ScoreList> LeaderboardManager::GetScoreList() {
  return std::make_shared<ScoreList>(GetLevelPassedBoardId(), TimeScope::AllTime, *this);
}

// Asks for the top page, then for the page around the player, one after the other. If the first
// fails, the callback gets no player and no rows; if only the second fails, it gets the top page
// alone. If the manager is destroyed before the first reply, the callback isn't called.
void LeaderboardManager::LoadScores(const std::string& leaderboardId, TimeScope scope, ScoresCallback callback) {
  const auto span = ToTimeSpan(scope);
  auto invalid = [](const GS::LeaderboardScoreData& page) {
    LogManager::LogError("GooglePlayGames: " + std::string(GS::ToString(page.status)) + ".");
  };
  service->LoadScores(
      leaderboardId, GS::LeaderboardStart::TopScores, pageRowCount, GS::LeaderboardCollection::Public, span,
      Guard([this, leaderboardId, span, callback, invalid](GS::LeaderboardScoreData top) {
        if (!top.Valid()) {
          invalid(top);
          if (callback) callback(std::nullopt, {});
          return;
        }
        service->LoadScores(
            leaderboardId, GS::LeaderboardStart::PlayerCentered, pageRowCount, GS::LeaderboardCollection::Public, span,
            [top = std::move(top), callback, invalid](GS::LeaderboardScoreData centred) {
              if (!centred.Valid()) {
                invalid(centred);
                if (callback) callback(top.playerScore, top.scores);
                return;
              }
              // The centred page goes first so that its row wins where both pages hold the same
              // rank. The result is therefore not sorted by rank: centred rows lead, followed by
              // the top rows not already present.
              auto merged = MergeScores({centred.scores, top.scores});
              std::optional<Score> player = top.playerScore;
              // Prefers the player's row from the merged pages, so the separate player score
              // agrees with the list shown. When no row has that user id, the score from the top
              // page stands.
              if (player) {
                auto same = std::find_if(merged.begin(), merged.end(),
                                         [&](const Score& s) { return s.userId == player->userId; });
                if (same != merged.end()) player = *same;
              }
              if (callback) callback(std::move(player), std::move(merged));
            });
      }));
}

void LeaderboardManager::LoadLocalUser(std::function<void(std::optional<UserProfile>)> callback) {
  // The reply touches only the caller's callback, so it can run after the manager is gone. An
  // empty answer is passed on as no profile.
  service->LoadUsers({service->LocalUser().id}, [callback](std::vector<UserProfile> profiles) {
    if (!callback) return;
    if (profiles.empty()) {
      callback(std::nullopt);
    } else {
      callback(std::move(profiles.front()));
    }
  });
}

void LeaderboardManager::LoadUsers(const std::vector<std::string>& userIds,
                                   std::function<void(std::vector<UserProfile>)> callback) {
  service->LoadUsers(userIds, std::move(callback));
}

// Rank is the key: a row is kept only if its rank hasn't been seen, so earlier lists take
// precedence. Lists with ranks {5, 6} and {1, 5} give 5, 6, 1, with rank 5 from the first list.
std::vector<LeaderboardManager::Score> LeaderboardManager::MergeScores(
    const std::vector<std::vector<Score>>& scoresArray) {
  std::vector<Score> merged;
  std::set<int> ranks;
  for (const auto& scores : scoresArray)
    for (const auto& s : scores)
      if (ranks.insert(s.rank).second) merged.push_back(s);
  return merged;
}

std::string LeaderboardManager::GetLevelPassedBoardId() const {
  return GPGSIds::LevelPassed(LeaderboardLinks::Current().CurrentLanguage());
}

// ---- simulated boards ----

void LeaderboardManager::LoadScoreInfos() {
  const std::string id = LeaderboardLinks::Current().ProfileId();
  // The record keeps at most 24 entries of a board (the top three, ten either side of the player,
  // and the player), so the rest is filled in anew here. Boards already in memory are replaced.
  for (const auto& [language, data] : Data().FakeScoreSaveData().languageDatas)
    scoreInfos[language] = FakeScoreUtility::GetScoreInfos(data, id);
}

// Takes the board from memory, else rebuilds it from the record, else fills a new one. Only the
// new one goes through SetScoreInfos, because a rebuilt board is already on record.
ScoreInfoList LeaderboardManager::LoadFakeScores(Language language) {
  if (!scoreInfos.contains(language)) {
    const std::string id = LeaderboardLinks::Current().ProfileId();
    auto& stored = Data().FakeScoreSaveData().languageDatas;
    auto it = stored.find(language);
    // A stored board not yet rebuilt is rebuilt, not replaced by a new one.
    if (it != stored.end()) {
      scoreInfos[language] = FakeScoreUtility::GetScoreInfos(it->second, id);
    } else {
      SetScoreInfos(language, FakeScoreUtility::FillScoreInfos(id, {}));
    }
  }
  return CloneAll(scoreInfos[language]);
}

std::shared_ptr<FakeScoreList> LeaderboardManager::GetFakeScoreList(Language language) {
  return std::make_shared<FakeScoreList>(language, *this);
}

void LeaderboardManager::AddRating(const Strategy::Rating::RatingScore& score) {
  AddRating(score.TotalScore(), static_cast<int>(score.RatingLevel()));
}

void LeaderboardManager::AddRating(int totalScore, int ratingLevel) {
  const Language language = LeaderboardLinks::Current().CurrentLanguage();
  ScoreInfoList list = LoadFakeScores(language);
  // Cloned before the update, so the copy keeps the rank and value from before this level whatever
  // Update does to the entries in `list`.
  if (auto player = FakeScoreUtility::GetLocalUserScoreInfo(list)) SetPreviousLocalUserScoreInfo(language, player->Clone());
  SetScoreInfos(language, FakeScoreUpdater::Update(list, totalScore, ratingLevel));
  // Read from the board just stored, so the achievement sees the rank after the climb.
  if (auto player = FakeScoreUtility::GetLocalUserScoreInfo(scoreInfos[language]))
    LeaderboardLinks::Call(LeaderboardLinks::Current().achievementUpdateLeaderboard, static_cast<int>(player->rank));
}

bool LeaderboardManager::TryGetPreviousLocalUserInfo(ScoreInfoPtr& info) const {
  return TryGetPreviousLocalUserInfo(LeaderboardLinks::Current().CurrentLanguage(), info);
}

bool LeaderboardManager::TryGetPreviousLocalUserInfo(Language language, ScoreInfoPtr& info) const {
  // Cleared first, so `info` is null whenever the result is false. On success the caller gets its
  // own copy.
  info.reset();
  auto it = previousLocalUserScoreInfo.find(language);
  if (it == previousLocalUserScoreInfo.end() || !it->second) return false;
  info = it->second->Clone();
  return true;
}

void LeaderboardManager::SetPreviousLocalUserScoreInfo(Language language, ScoreInfoPtr info) {
  previousLocalUserScoreInfo[language] = std::move(info);
}

// The way a changed board should enter scoreInfos: assigning to the map directly would leave the
// record behind until the next update.
void LeaderboardManager::SetScoreInfos(Language language, ScoreInfoList infos) {
  scoreInfos[language] = std::move(infos);
  UpdateScoreInfos();
}

void LeaderboardManager::UpdateScoreInfos() {
  // Boards of languages not loaded in this run stay as stored, so an update
  // before the start-up load never drops another language's board.
  auto& stored = Data().FakeScoreSaveData().languageDatas;
  for (const auto& [language, board] : scoreInfos) FakeScoreUtility::SetScoreInfos(stored[language], board);
}

// ---- weekly reward ----

bool LeaderboardManager::CheckReward() {
  // Rank 0 stands for no reward, either because none was earned or because it has been paid.
  const int rank = Data().PreviousWeekRank();
  return rank >= 1 && rank <= 3;
}

std::map<GiftType, int> LeaderboardManager::GetRewardCount(int rank) {
  switch (rank) {
    case 1: return {{GiftType::Gem, 1500}, {GiftType::Item1, 5}, {GiftType::Item2, 5}};
    case 2: return {{GiftType::Gem, 800}, {GiftType::Item1, 3}, {GiftType::Item2, 3}};
    case 3: return {{GiftType::Gem, 500}, {GiftType::Item1, 2}, {GiftType::Item2, 2}};
    default: return {};
  }
}

void LeaderboardManager::Reward() { Reward(LeaderboardLinks::Current().addGem); }

// `payGems` replaces only the gem payment, for a caller that wants to hand out gems its own way;
// items still go through the links.
void LeaderboardManager::Reward(const std::function<void(int gems)>& payGems) {
  if (!CheckReward()) return;
  // Must be read before the rank is cleared, since rank 0 gives an empty table and nothing would
  // be paid.
  const auto counts = GetRewardCount(Data().PreviousWeekRank());
  // Cleared first: a reward is paid once even if a receiver calls back in.
  Data().SetPreviousWeekRank(0);
  const auto& links = LeaderboardLinks::Current();
  auto count = [&](GiftType t) {
    auto it = counts.find(t);
    return it == counts.end() ? 0 : it->second;
  };
  if (count(GiftType::Gem) > 0) LeaderboardLinks::Call(payGems, count(GiftType::Gem));
  if (count(GiftType::Item1) > 0) LeaderboardLinks::Call(links.addAddTimeItems, count(GiftType::Item1));
  if (count(GiftType::Item2) > 0) LeaderboardLinks::Call(links.addHintItems, count(GiftType::Item2));
  if (count(GiftType::Item3) > 0) LeaderboardLinks::Call(links.addHintAnswerItems, count(GiftType::Item3));
}

// ---- clock ----

void LeaderboardManager::LeadeboardTimeChangedHandler(const TimeChangedData& data) {
  // The two flags are tested separately, so a change of week that is also a change of day does
  // both resets.
  if (data.isDayChanged) ResetTodayData();
  if (data.isWeekChanged) ResetScoreInfos(data.time);
}

void LeaderboardManager::ResetTodayData() {
  Data().TodayLevelPassedCount().clear();
  Data().TodayWinningStreakCount().clear();
}

void LeaderboardManager::ResetScoreInfos(Engine::DateTime leaderboardTime) {
  // The best rank over all language boards in memory; 0 means no board held the player. Ranks 40
  // and 2 on two boards give 2.
  int best = 0;
  for (const auto& [language, board] : scoreInfos) {
    if (auto player = FakeScoreUtility::GetLocalUserScoreInfo(board))
      if (best == 0 || player->rank < best) best = player->rank;
  }
  // A reward not yet collected is kept unless this week earned one too (a
  // week that turned while the game was closed finds no boards in memory).
  const bool earned = best >= 1 && best <= 3;
  // With a pending rank of 2, a week ending at 5 leaves the 2 in place, while a week ending at 3
  // overwrites it. With nothing pending, the 5 is stored, and CheckReward turns it down.
  if (earned || !CheckReward()) Data().SetPreviousWeekRank(best);

  // Memory and record have to be emptied together. A board left in memory would be served by
  // LoadFakeScores and written back by the next update, carrying last week's scores on.
  scoreInfos.clear();
  previousLocalUserScoreInfo.clear();
  FakeScoreSaveData fresh;
  fresh.resetTime = NextResetTime(leaderboardTime);
  Data().SetFakeScoreSaveData(std::move(fresh));
}

Engine::DateTime LeaderboardManager::NextResetTime(Engine::DateTime leaderboardTime) {
  const Engine::DateTime date = leaderboardTime.Date();
  // DayOfWeek counts from Sunday as 0, so the result runs from 1 on Saturday to 7 on Sunday: a
  // reset on a Sunday points to the following one, not to the same day. Wednesday 14:30 gives 7 -
  // 3 = 4 days, hence Sunday 00:00, stored as Sunday 07:00 UTC.
  const int days = 7 - static_cast<int>(date.DayOfWeek());
  // Sunday 00:00 on the leaderboard clock, as the instant it is in UTC.
  const Engine::DateTime next = date.AddDays(days).AddHours(7);
  // Rebuilt from the same ticks only to mark the value as UTC; the hours were already shifted
  // above.
  return Engine::DateTime(next.Ticks(), Engine::DateTimeKind::Utc);
}

// ---- names and flags ----

CaseInsensitiveIdSet LeaderboardManager::GetCurrentFakeIds() const {
  // Gathers ids across every language in memory, so a new name is unique over all those boards and
  // not just one. The player's own entry and its previous-position copy are left out.
  CaseInsensitiveIdSet ids;
  for (const auto& [language, board] : scoreInfos)
    for (const auto& e : board)
      if (!FakeScoreUtility::IsLocalUserScoreInfo(*e)) ids.Add(e->id);
  return ids;
}

// Unlike the set from GetCurrentFakeIds, this keeps repeated ids and their spelling.
std::vector<std::string> LeaderboardManager::CurrentFakeIdList() const {
  std::vector<std::string> ids;
  for (const auto& [language, board] : scoreInfos)
    for (const auto& e : board)
      if (!FakeScoreUtility::IsLocalUserScoreInfo(*e)) ids.push_back(e->id);
  return ids;
}

// With `showPrefix` the id is a random code; otherwise it is a name from the English list, perhaps
// with a number. The new id isn't recorded, so a caller wanting several must add each to `avoid`.
std::string LeaderboardManager::CreateFakeId(bool showPrefix, const std::set<std::string>& avoid) {
  CaseInsensitiveIdSet ids = GetCurrentFakeIds();
  for (const auto& id : avoid) ids.Add(id);
  if (showPrefix) return FakeIdCreator::Create(ids);
  // This is a copy of the cached list, which matters because Create shuffles the names in place.
  auto names = GetFakeIdCollection(FakeIconType::America);
  return FakeIdCreator::Create(ids, names, nullptr);
}

// Flags can share a language, and so a name list: Switzerland uses German, Brazil and Portugal
// both use Portuguese. Flags not named here, such as Canada or India, use English.
LeaderboardManager::Language LeaderboardManager::GetLanguage(FakeIconType type) {
  switch (type) {
    case FakeIconType::Denmark: return Language::Danish;
    case FakeIconType::Russia: return Language::Russian;
    case FakeIconType::Iceland: return Language::Icelandic;
    case FakeIconType::Hungary: return Language::Hungarian;
    case FakeIconType::Brazil: return Language::Portuguese;
    case FakeIconType::Germany: return Language::German;
    case FakeIconType::Italy: return Language::Italian;
    case FakeIconType::Norway: return Language::Norwegian;
    case FakeIconType::France: return Language::French;
    case FakeIconType::Poland: return Language::Polish;
    case FakeIconType::Sweden: return Language::Swedish;
    case FakeIconType::Switzerland: return Language::German;
    case FakeIconType::Finland: return Language::Finnish;
    case FakeIconType::Netherlands: return Language::Dutch;
    case FakeIconType::Portugal: return Language::Portuguese;
    case FakeIconType::Spain: return Language::Spanish;
    default: return Language::English;
  }
}

// One name per line, trimmed at both ends, with blank lines dropped and inner spaces kept.
// "Anna\r\n Bo " gives "Anna" and "Bo": the break at \r ends the first line, and the empty piece
// between \r and \n is skipped.
std::vector<std::string> LeaderboardManager::ParseIdLib(std::string_view text) {
  // A UTF-8 byte order mark would otherwise become part of the first name.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string> names;
  std::size_t pos = 0;
  // `<=` allows one last pass at the very end of the text, where substr is still valid and yields
  // an empty line. Moving to `end + 1` then ends the loop.
  while (pos <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    const auto first = line.find_first_not_of(" \t\f\v");
    if (first != std::string_view::npos) {
      const auto last = line.find_last_not_of(" \t\f\v");
      names.emplace_back(line.substr(first, last - first + 1));
    }
    pos = end + 1;
  }
  return names;
}

std::vector<std::string> LeaderboardManager::GetFakeIdCollection(FakeIconType type) {
  const Language language = GetLanguage(type);
  // Cached by language rather than by flag, so flags that share a language load its list once.
  auto it = fakeIdCollection.find(language);
  if (it == fakeIdCollection.end()) {
    std::string text;
    std::vector<std::string> names;
    if (LeaderboardLinks::Current().TryLoadIdLib(language, text)) {
      names = ParseIdLib(text);
    } else {
      // Kept empty: ids of this language fall back to random codes, and the
      // list is not looked for again for every entry.
      LogManager::LogError(std::string(GameFramework::Localization::ToString(language)) + " id missing");
    }
    it = fakeIdCollection.emplace(language, std::move(names)).first;
  }
  return it->second;
}

void LeaderboardManager::LoadFlags() {
  flagSprites = FlagSprites::Load();
  if (!flagSprites) LogManager::Log("FlagSprites missing; simulated entries show no flag.");
}

std::shared_ptr<Engine::Sprite> LeaderboardManager::GetFakeIcon(FakeIconType type) const {
  // The enum's value is the index into the flag set, so the order of the packed sprite list must
  // follow FakeIconType: Local first, China second, Denmark third. Without a flag set, entries
  // simply have no icon.
  return flagSprites ? flagSprites->GetSprite(static_cast<int>(type)) : nullptr;
}

}  // namespace Lorvane::Leaderboard
