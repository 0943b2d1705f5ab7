/*
 * Fills the daily challenge result panel from the number of correct answers and the reward type,
 * deriving score, grade and reward amount itself.
 */
#include "screens/result/daily_challenge_area.h"

#include <string>

#include "frame/const_value.h"
#include "progression/daily_challenge/daily_challenge_manager.h"
#include "screens/result/result_text.h"

namespace Lorvane::Screens {

using Strategy::DailyChallenge::DailyChallengeManager;

void DailyChallengeArea::UpdateUI(int correctCount, GiftType rewardType) {
  score = DailyChallengeManager::GetScore(correctCount);
  // The grade depends on the score, so the score must be set first.
  grade = DailyChallengeManager::GetRankIndex(score);
  auto label = [](Engine::Text* text, const char* key) {
    if (text) ResultText::SetPlain(text, ResultText::Layout({ResultText::Get(key), ":"}));
  };
  label(textScoreLabel.Get(), "Score");
  label(textCorrectLabel.Get(), "Correct");
  label(textWrongLabel.Get(), "Wrong");
  ResultText::SetPlain(textScore.Get(), std::to_string(score));
  ResultText::SetPlain(textCorrect.Get(), std::to_string(correctCount));
  // Whatever is not correct counts as wrong, including unanswered questions.
  ResultText::SetPlain(textWrong.Get(), std::to_string(ConstValue::dailyChallengeQuestionCount - correctCount));
  ResultText::Set(textGrade.Get(), DailyChallengeManager::GetRankKey(score));
  // A negative grade becomes a huge unsigned value, so the size checks reject it too and the
  // template's picture stays.
  const auto g = static_cast<std::size_t>(grade);
  if (Engine::Image* image = imageGrade.Get(); image && g < gradeSprites.size() && gradeSprites[g])
    image->SetSprite(gradeSprites[g]);
  if (Engine::Outline* outline = gradeOutline.Get(); outline && g < gradeOutlineColors.size())
    outline->SetEffectColor(gradeOutlineColors[g]);
  // Gems are paid by score, other rewards singly: a score of 80 gives 80 gems but one of anything
  // else.
  const int rewardCount = rewardType == GiftType::Gem ? score : 1;
  ResultText::SetPlain(textRewardCount.Get(), ResultText::Layout({"\xC3\x97", std::to_string(rewardCount)}));
  const auto r = static_cast<std::size_t>(rewardType);
  if (Engine::Image* image = imageReward.Get(); image && r < rewardSprites.size() && rewardSprites[r])
    image->SetSprite(rewardSprites[r]);
}

}  // namespace Lorvane::Screens
