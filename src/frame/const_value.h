/*
 * Gathers the tuning values as static constexpr members of a struct without instance data, so they
 * are read as ConstValue::name and can be used in constant expressions. Code that includes this
 * header must be rebuilt after a change.
 */
#pragma once
// The game's fixed numbers: levels per chapter, timers, prices and rewards.
namespace Lorvane {

struct ConstValue {
  static constexpr int defaultVersionCode = -1;
  // The counts and times are ints, so dividing one by another truncates: 10 / 4 gives 2.
  static constexpr int chapterLevelCount = 4;
  static constexpr int levelQuestionCount = 3;
  static constexpr int gameTime = 25;
  static constexpr int recoveryTime = 8;
  static constexpr int itemAddTime = 20;
  static constexpr int defaultGemCount = 300;
  static constexpr int hintAnswerItemPrice = 200;
  static constexpr int addTimeItemPrice = 100;
  static constexpr int hintItemPrice = 120;
  static constexpr int gamePageVideoReward = 50;
  static constexpr int levelComleteReward = 60;
  static constexpr int chapterVideoRewardMultiple = 3;
  static constexpr int optionValidReward = 2;
  static constexpr int defaultGameItemCount = 2;
  static constexpr int freeDiamondReward = 50;
  static constexpr int showAdUnlockLevel = 3;
  static constexpr int showRateUnlockLevel = 3;
  static constexpr int hintGuideLevel = 1;
  static constexpr int addTimeGuideLevel = 2;
  static constexpr int timeGuideLevel = 0;
  static constexpr int timeGuideQuestion = 2;
  static constexpr int timeGuideNumber = 5;
  static constexpr int questionGuideLevel = 0;
  static constexpr int questionGuideQuestion = 1;
  static constexpr int gemRecoveryPrice = 80;
  // Riddles has its own question count and time, 1 and 50 against the general 3 and 25.
  static constexpr int riddlesLevelQuestionCount = 1;
  static constexpr int riddlesGameTime = 50;
  static constexpr int riddlesUnlockLevel = 10;
  static constexpr int dailyChallengeQuestionCount = 10;
  // A plain character pointer: compare it as a string or string_view, since == between two such
  // pointers compares addresses, not text.
  static constexpr const char* leaderboardLocalUserId = "_local_";
  static constexpr const char* preLeaderboardLocalUserId = "_local_previous_";
};

}  // namespace Lorvane
