#pragma once
// The daily challenge's score card on the win screen: score, right and
// wrong answers, the grade with its picture, and the reward with its count.
#include <memory>
#include <vector>

#include "engine/image.h"
#include "engine/outline.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "frame/game_framework_behaviour.h"
#include "storage/types/gift_type.h"

namespace Lorvane::Screens {

class DailyChallengeArea : public GameFramework::GameFrameworkBehaviour {
 public:
  // Bound from the template; all optional.
  Engine::Handle<Engine::Text> textScoreLabel, textCorrectLabel, textWrongLabel;
  Engine::Handle<Engine::Text> textScore, textCorrect, textWrong;
  Engine::Handle<Engine::Text> textGrade;
  Engine::Handle<Engine::Image> imageGrade;
  Engine::Handle<Engine::Outline> gradeOutline;
  // By grade: Beginner, Amateur, Expert.
  std::vector<std::shared_ptr<Engine::Sprite>> gradeSprites;
  std::vector<Engine::Color> gradeOutlineColors;
  Engine::Handle<Engine::Text> textRewardCount;
  Engine::Handle<Engine::Image> imageReward;
  // By gift type (Item1, Item2, Gem, Item3).
  std::vector<std::shared_ptr<Engine::Sprite>> rewardSprites;

  void UpdateUI(int correctCount, GiftType rewardType);

  int Score() const { return score; }
  int Grade() const { return grade; }

 private:
  int score = 0;
  int grade = 0;
};

}  // namespace Lorvane::Screens
