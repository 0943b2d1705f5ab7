#pragma once
// One question of a finished level with its answer, on the win and failure
// screens. A question with blanks ({0}, {1}, ...) shows the answer in its
// blanks; any other question shows the answer on a line below it. Until an
// answer is to be revealed the blanks stay blanks and the line reads "???".
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/text.h"
#include "frame/game_framework_behaviour.h"

namespace Lorvane::Screens {

class QuestionPanel : public GameFramework::GameFrameworkBehaviour {
 public:
  static constexpr const char* answerColor = "#ABFF26";

  // Bound from the template.
  Engine::Handle<Engine::Text> textQuestion;
  Engine::Handle<Engine::Text> textAnswer;
  // The line that holds textAnswer; hidden for questions with blanks. Optional.
  Engine::Handle<Engine::Node> answerLine;

  void SetQuestion(const std::string& question, const std::vector<std::string>& answer, bool showAnswer);

  // The question as shown: blanks filled with the answer items in order
  // (coloured), or drawn as "____" when the answer is not revealed.
  static std::string FillPlaceholders(const std::string& question, const std::vector<std::string>& answer,
                                      bool showAnswer);
  static bool HasPlaceholder(const std::string& question);

 private:
  // The question's own rect, kept to give it the answer line's room back.
  bool measured = false;
  Engine::Vector2 questionAnchorMin;
};

}  // namespace Lorvane::Screens
