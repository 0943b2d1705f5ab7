/*
 * A plain list of hint kinds with explicit values, so inserting a name does not renumber the
 * others.
 */
#pragma once
// The tutorial's context hints.
namespace Lorvane::Strategy::Guide {

enum class GuideType {
  AddTimeItem = 0, HintItem = 1, Time = 2, Question = 3, QuestionAndOptions = 4, RiddlesInput = 5, RiddlesRemove = 6,
  RiddlesHintItem = 7, HintAnswerItem = 8, DailyChallenge = 9, DailyChallengeChange = 10
};

}  // namespace Lorvane::Strategy::Guide
