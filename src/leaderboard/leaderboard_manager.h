#pragma once
// Keeps one simulated weekly board per language (in memory and, compactly,
// in the leaderboard record), advances the current language's board after
// each new Normal level, resets every board when the leaderboard week turns
// and pays the top three, counts today's levels per language, and talks to
// the game service: sign-in, level-count reports and the real board's pages.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "frame/event_list.h"
#include "frame/shared_types.h"
#include "leaderboard/case_insensitive_id_set.h"
#include "leaderboard/fake_icon_type.h"
#include "leaderboard/score_info.h"
#include "leaderboard/time_scope.h"
#include "platform/game_service/score.h"
#include "platform/game_service/user_profile.h"
#include "progression/strategy/strategy_manager.h"
#include "storage/types/gift_type.h"

namespace Engine {
class Sprite;
}
namespace Lorvane::Platform::GameService {
class GameService;
}
namespace Lorvane::Storage::StorageDatas {
class LeaderboardData;
}
namespace Lorvane::Strategy::Rating {
class RatingScore;
}

namespace Lorvane::Leaderboard {

class FakeScoreList;
class FlagSprites;
class ScoreList;

class LeaderboardManager {
 public:
  using Language = GameFramework::Localization::Language;
  using LeaderboardData = Storage::StorageDatas::LeaderboardData;
  using GameService = Platform::GameService::GameService;
  using Score = Platform::GameService::Score;
  using UserProfile = Platform::GameService::UserProfile;
  using TimeChangedData = Strategy::StrategyManager::TimeChangedData;
  using ScoresCallback = std::function<void(std::optional<Score> playerScore, std::vector<Score> scores)>;

  static constexpr int pageRowCount = 25;
  static constexpr const char* leaderboardStyle = "Leaderboard";

  // `service` null: the local game service on the player's database, its
  // replies handed to the main thread through LeaderboardLinks::AddAction.
  explicit LeaderboardManager(std::shared_ptr<GameService> service = nullptr);
  ~LeaderboardManager();
  LeaderboardManager(const LeaderboardManager&) = delete;
  LeaderboardManager& operator=(const LeaderboardManager&) = delete;

  // Activates the service, loads the flags, follows the strategy clock
  // (`strategy` null: the registry's) and signs in when that was done before.
  void Initialize(Strategy::StrategyManager* strategy = nullptr);

  bool IsAuthenticated() const { return isAuthenticated; }
  LeaderboardData& Data();

  // ---- game service ----
  void Authenticate(std::function<void()> onSuccess = {});
  void AddLevelPassed();
  void ReportLevelPassed();
  void AddWinningStreak();
  void ResetWinningStreak();
  void ReportWinningStreak() {}
  std::shared_ptr<ScoreList> GetScoreList();
  // Top page and player-centred page, merged; always calls back, with the
  // rows gathered so far when a page is invalid.
  void LoadScores(const std::string& leaderboardId, TimeScope scope, ScoresCallback callback);
  void LoadLocalUser(std::function<void(std::optional<UserProfile>)> callback);
  void LoadUsers(const std::vector<std::string>& userIds, std::function<void(std::vector<UserProfile>)> callback);
  // The first score per rank, in the order first seen.
  static std::vector<Score> MergeScores(const std::vector<std::vector<Score>>& scoresArray);
  std::string GetLevelPassedBoardId() const;
  GameService& Service() { return *service; }

  // ---- simulated boards ----
  void LoadScoreInfos();
  // Clones of the language's board, made (and stored) on first use.
  ScoreInfoList LoadFakeScores(Language language);
  std::shared_ptr<FakeScoreList> GetFakeScoreList(Language language);
  void AddRating(const Strategy::Rating::RatingScore& score);
  void AddRating(int totalScore, int ratingLevel);
  // Of the current language / of `language`.
  bool TryGetPreviousLocalUserInfo(ScoreInfoPtr& info) const;
  bool TryGetPreviousLocalUserInfo(Language language, ScoreInfoPtr& info) const;
  void SetPreviousLocalUserScoreInfo(Language language, ScoreInfoPtr info);
  void SetScoreInfos(Language language, ScoreInfoList infos);
  bool HasBoard(Language language) const { return scoreInfos.contains(language); }

  // ---- weekly reward ----
  bool CheckReward();
  static std::map<GiftType, int> GetRewardCount(int rank);
  void Reward();
  // The same, with the gems handed to `payGems` (the prize screen flies
  // them to the counter) instead of the addGem link; items as above.
  void Reward(const std::function<void(int gems)>& payGems);

  // ---- clock ----
  // Today's counts turn with the leaderboard day, the boards with its week
  // (Sunday), both on the leaderboard clock, so the board a player sees and
  // its countdown end at one instant for everyone.
  void LeadeboardTimeChangedHandler(const TimeChangedData& data);
  void ResetTodayData();
  // `leaderboardTime` is the leaderboard clock's wall time (UTC - 7 h).
  void ResetScoreInfos(Engine::DateTime leaderboardTime);
  // The first instant (UTC) of the leaderboard week after the one holding `leaderboardTime`.
  static Engine::DateTime NextResetTime(Engine::DateTime leaderboardTime);

  // ---- win view ----
  static std::string GetStyle(GameMode mode) { return IsLeaderBoardStyle(mode) ? leaderboardStyle : ""; }
  static bool IsLeaderBoardStyle(GameMode mode) { return mode == GameMode::Normal; }

  // ---- names and flags ----
  CaseInsensitiveIdSet GetCurrentFakeIds() const;
  // The same ids as a list, and a competitor-style id none of `avoid` and
  // no current competitor has (ignoring case): a random code with
  // `showPrefix`, else a first name of the American list. For the profile.
  std::vector<std::string> CurrentFakeIdList() const;
  std::string CreateFakeId(bool showPrefix, const std::set<std::string>& avoid);
  std::vector<std::string> GetFakeIdCollection(FakeIconType type);
  static Language GetLanguage(FakeIconType type);
  void LoadFlags();
  std::shared_ptr<Engine::Sprite> GetFakeIcon(FakeIconType type) const;
  // The lines of a name list: trimmed, empty ones dropped.
  static std::vector<std::string> ParseIdLib(std::string_view text);

 private:
  void UpdateScoreInfos();
  // Wraps a reply so that it does nothing once this manager is gone.
  template <class F>
  auto Guard(F f);

  std::shared_ptr<GameService> service;
  bool isAuthenticated = false;
  std::map<Language, ScoreInfoList> scoreInfos;
  std::map<Language, ScoreInfoPtr> previousLocalUserScoreInfo;
  std::map<Language, std::vector<std::string>> fakeIdCollection;
  std::shared_ptr<FlagSprites> flagSprites;

  std::unique_ptr<LeaderboardData> ownData;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
  Engine::Connection leaderboardTimeConnection;
};

}  // namespace Lorvane::Leaderboard
