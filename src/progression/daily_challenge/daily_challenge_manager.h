#pragma once
// The daily challenge: once ten Normal levels are passed, ten questions a day
// drawn from the language's Normal collection, preferring questions never
// met and the curated list, played as one game; completed days fill the
// month's calendar, which unlocks three gem gifts. Failures may be recovered
// by resuming the failed question with a full timer.
//
// Everything the rules read from other features comes through `links`; an
// unset link falls back to the registry, so the game wires nothing and tests
// inject only what they need.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/core/collection.h"
#include "content/core/level.h"
#include "engine/date_time.h"
#include "frame/event_list.h"
#include "frame/shared_types.h"
#include "progression/daily_challenge/contrast/daily_challenge_manager.h"
#include "progression/daily_challenge/daily_challenge_session.h"
#include "progression/daily_challenge/question_info.h"
#include "progression/strategy/strategy_manager.h"
#include "storage/types/challenge_info.h"
#include "storage/types/gift_type.h"
#include "storage/types/month_info.h"

namespace Lorvane::Storage::StorageDatas {
class DailyChallengeData;
class DailyChallengedData;
}  // namespace Lorvane::Storage::StorageDatas

namespace Lorvane::Strategy::DailyChallenge {

class DailyChallengeManager {
 public:
  using Language = GameFramework::Localization::Language;
  using TimeChangedData = StrategyManager::TimeChangedData;
  using TimeChangedEvent = GameFramework::Event<const TimeChangedData&>;

  static constexpr int correctReward = 10;
  static constexpr int rewardMultiple = 3;
  // The first Normal level number at which the challenge is open.
  static constexpr int unlockLevel = 11;
  static constexpr int challengedQueueLimitCount = 450;

  struct Links {
    std::function<Storage::StorageDatas::DailyChallengeData*()> challengeData;
    std::function<Storage::StorageDatas::DailyChallengedData*()> challengedData;
    // The Normal mode's unlocked level index.
    std::function<int()> normalUnlockLevel;
    std::function<Language()> currentLanguage;
    // The loaded Normal collection of a language; null when none is loaded.
    std::function<std::shared_ptr<const Core::Collection>(Language)> normalCollection;
    // The curated list's text (a JSON array of collection indices).
    std::function<bool(Language, std::string&)> loadChallengeLevel;
    std::function<Engine::DateTime()> strategyTime;
    std::function<TimeChangedEvent*()> timeChanged;
    std::function<void(UI::View::ViewType)> openView;
  };
  Links links;

  DailyChallengeManager() = default;
  ~DailyChallengeManager();
  DailyChallengeManager(const DailyChallengeManager&) = delete;
  DailyChallengeManager& operator=(const DailyChallengeManager&) = delete;

  // ---- lifecycle ----
  // Sets up the first month, settles the rule variant, follows the feature
  // clock and hands the game manager its session.
  void Initialize();
  // Month roll-over replaces the calendar; day roll-over drops an unfinished
  // challenge (except the one being played, which stays recoverable).
  void TimeChangedHandler(const TimeChangedData& data);

  // ---- home screen and calendar ----
  bool IsChallengeEnable();
  bool IsTodayComplete(Engine::DateTime time);
  void StartChallenge(Engine::DateTime time);
  MonthInfo& GetMonthInfo();
  // Flags a gift collected; true when it was collectable. The caller flies its gems.
  bool CollectReward(MonthInfo::CollectInfo& info);
  void ShowCalendar();
  bool NeedShowCalendar() const { return needShowCalendar; }
  void SetNeedShowCalendar(bool value) { needShowCalendar = value; }

  // ---- the running challenge ----
  // The challenge to play and its level. With `recovery` the challenge of the
  // last failure comes back with a full timer. The level is empty when
  // nothing can be played (no collection loaded).
  std::pair<ChallengeInfo, Core::Level> GetTodayChallenge(bool recovery);
  // The run moved on to question `index`: stores it, gives it the full time
  // and records the question in the language's history.
  void SetCurrentQuestion(int index);
  void SetCorrectCount(int count);
  void SetTime(float seconds);
  void CompleteChallenge(Engine::DateTime time);
  void ChallengeFail();
  void Fail() {}
  // The challenge being played (stored, or carried over midnight); null when none.
  const ChallengeInfo* RunningChallenge();

  // ---- win screen ----
  GiftType RewardType() const { return rewardType; }
  void SetRewardType(GiftType value) { rewardType = value; }
  void RandomRewardType();
  static int GetScore(int correctCount) { return correctReward * correctCount; }
  // 0 "Beginner" below 59, 1 "Amateur" up to 78, 2 "Expert" above.
  static int GetRankIndex(int score);
  static const char* GetRankKey(int score);
  static int GetReward(int correctCount, bool watchedVideo) {
    return correctReward * correctCount * (watchedVideo ? rewardMultiple : 1);
  }

  // ---- question selection ----
  // Every question of the language's Normal collection in order, index from 0.
  std::vector<QuestionInfo> GetCollection(Language language);
  std::vector<int> GetNewChallengeLevel(Language language);
  // The draw itself: shuffle with `seed`, then five passes of two.
  static std::vector<int> DrawQuestions(std::vector<QuestionInfo> candidates, const std::vector<int>& history,
                                        int normalUnlockLevel, int seed);
  // One pass: orders the candidates by the preference keys and takes `takeCount`.
  static void AddQuestion(bool useType1, std::vector<QuestionInfo>& questions,
                          std::vector<QuestionInfo>& canUseQuestions, const std::set<int>& challenged,
                          int normalUnlockLevel, int takeCount);
  // The curated indices of a language, loaded once; a missing or unreadable list is empty.
  const std::set<int>& GetChallengeLevels(Language language);

  // ---- calendar rules ----
  void ResetMonthInfo(Engine::DateTime time);
  // Day 1 of the month of `time`, every day open, gifts at 5, 15 and all days.
  static MonthInfo CreateMonthInfo(Engine::DateTime time);
  static bool IsInMonth(const MonthInfo& month, Engine::DateTime time);
  static int CompletedDayCount(const MonthInfo& month);

  Contrast::DailyChallenge::DailyChallengeManager& Variant() { return variant; }
  Lorvane::Game::IDailyChallengeSession& Session() { return session; }

 private:
  Storage::StorageDatas::DailyChallengeData* Data();
  Storage::StorageDatas::DailyChallengedData* ChallengedData();
  Language CurrentLanguage() const;
  int NormalUnlockLevel() const;
  Engine::DateTime StrategyTime() const;
  std::optional<ChallengeInfo>* StoredChallenge();
  ChallengeInfo* MutableRunningChallenge();
  // True when the stored challenge can be played in `language` over `collection`.
  static bool IsPlayable(const ChallengeInfo& info, Language language, const std::vector<QuestionInfo>& collection);

  bool needShowCalendar = false;
  GiftType rewardType = GiftType::Gem;
  std::map<Language, std::set<int>> challengeLevels;
  // The challenge of the last failure, for recovery.
  std::optional<ChallengeInfo> recoveryChallenge;
  // A run in play when midnight dropped the stored challenge.
  std::optional<ChallengeInfo> carriedChallenge;
  bool isPlaying = false;
  Contrast::DailyChallenge::DailyChallengeManager variant;
  DailyChallengeSession session{*this};
  Engine::Connection timeConnection;
};

}  // namespace Lorvane::Strategy::DailyChallenge
