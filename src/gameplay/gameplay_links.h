#pragma once
// What the gameplay and progression managers ask of layers that sit beside or
// above them (views, localization, tutorial, analytics, achievements, the
// leaderboard, notifications, sound). Each link is a plain function the
// owning layer sets once at start-up; an unset link does nothing (or answers
// with the stated default), so the rules of play run headless in tests and
// before those layers exist.
#include <functional>
#include <string>

#include "engine/math_types.h"
#include "frame/shared_types.h"
#include "gameplay/i_daily_challenge_session.h"

namespace Lorvane::Game {

class GameplayLinks {
 public:
  using Language = GameFramework::Localization::Language;
  using ViewType = UI::View::ViewType;

  // ---- localization ----
  // The interface language; English when unset.
  std::function<Language()> currentLanguage;
  // Levels of a language and mode; unset: the loaded collection's count.
  std::function<int(Language, GameMode)> levelCount;

  // ---- views ----
  // Opens a view (type, immediately, style).
  std::function<void(ViewType, bool, const std::string&)> changeView;
  // The win view style of the Normal mode, chosen by the leaderboard; "" when unset.
  std::function<std::string()> leaderboardWinViewStyle;

  // ---- tutorial ----
  // True when the question-and-options step is done; unset: done.
  std::function<bool()> isQuestionGuideComplete;
  // True when both riddles steps (input, remove) are done; unset: done.
  std::function<bool()> isRiddlesGuideComplete;

  // ---- analytics and attribution ----
  std::function<bool()> isAnalyticsInitialized;  // unset: initialised
  std::function<void(int level, int question)> logLevelPass;
  std::function<void(int level)> logChapterPassed;
  std::function<void(GameMode, int level)> logMilestone;
  std::function<void(int level, int question)> logSkipLevel;
  std::function<void(Language, GameMode, int level)> adjustAddPassed;

  // ---- achievements ----
  // Set through BindAchievementAddGem, which also counts the gems held so far.
  std::function<void(int gems)> achievementAddGem;
  std::function<void()> achievementPassLevelNormal;
  std::function<void()> achievementPassLevelTrivia;
  std::function<void(int count)> achievementUpdateWinningStreak;

  // ---- leaderboard ----
  std::function<void()> leaderboardAddLevelPassed;
  // Receives the total and the grade of a rated new level.
  std::function<void(int total, int ratingLevel)> leaderboardAddRating;

  // ---- daily challenge ----
  // The running challenge; null until the daily challenge feature sets it.
  IDailyChallengeSession* dailyChallenge = nullptr;

  // ---- notifications, sound, floating layer ----
  std::function<void(const std::string& word, GameMode)> setHintWord;
  std::function<void()> playAddGemSound;
  // Where flying gems land, in the spawner's space; unset: the origin.
  std::function<Engine::Vector2()> gemCounterPosition;
  // Lifts the shop button above the gems while any flight runs, and puts it back.
  std::function<void()> raiseShopButton;
  std::function<void()> restoreShopButton;

  // ---- resolved with their defaults ----
  Language CurrentLanguage() const;
  int GetLevelCount(Language language, GameMode mode) const;
  int GetLevelCount(GameMode mode) const { return GetLevelCount(CurrentLanguage(), mode); }
  void ChangeView(ViewType type, bool immediately = false, const std::string& style = {}) const;
  bool IsQuestionGuideComplete() const { return !isQuestionGuideComplete || isQuestionGuideComplete(); }
  bool IsRiddlesGuideComplete() const { return !isRiddlesGuideComplete || isRiddlesGuideComplete(); }
  bool IsAnalyticsInitialized() const { return !isAnalyticsInitialized || isAnalyticsInitialized(); }

  // Counts gems towards the achievements. The gem cache is credited at
  // start-up before the achievements bind their link; those gems are held
  // here and counted when the link is bound, so none is left out.
  void AchievementAddGem(int gems);
  void BindAchievementAddGem(std::function<void(int gems)> count);

  // Calls `f` with `args` when it is set.
  template <class F, class... A>
  static void Call(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
  }

  static GameplayLinks& Current();
  // Back to nothing set (tests).
  static void Reset();

 private:
  int heldAchievementGems = 0;  // counted before the achievements bound their link
};

}  // namespace Lorvane::Game
