/*
 * Turns a question and its answer items into display text. SetQuestion tests for placeholders and
 * either writes the items into the question or joins them for the answer line, switching that line
 * and the question's anchor to match on each call, so one panel can be reused for different
 * questions.
 */
#include "screens/result/question_panel.h"

#include <regex>

#include "screens/result/result_text.h"

namespace Lorvane::Screens {

namespace {
std::string JoinItems(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
  return out;
}

// Compiled once, on first use. Only digits in braces match: {0} does, {name} does not.
const std::regex& Placeholder() {
  static const std::regex placeholder("\\{\\d+\\}");
  return placeholder;
}
}  // namespace

bool QuestionPanel::HasPlaceholder(const std::string& question) { return std::regex_search(question, Placeholder()); }

// The number in the braces is not read; items go in by position. "{0} and {1}" with the single
// item "salt" gives a coloured salt, then "and ____", since a blank without an item stays a blank.
std::string QuestionPanel::FillPlaceholders(const std::string& question, const std::vector<std::string>& answer,
                                            bool showAnswer) {
  std::string out;
  std::size_t item = 0;
  auto begin = std::sregex_iterator(question.begin(), question.end(), Placeholder());
  std::size_t last = 0;
  for (auto it = begin; it != std::sregex_iterator(); ++it) {
    out.append(question, last, static_cast<std::size_t>(it->position()) - last);
    if (showAnswer && item < answer.size())
      out += std::string("<color=") + answerColor + ">" + answer[item] + "</color>";
    else
      out += "____";
    ++item;
    last = static_cast<std::size_t>(it->position() + it->length());
  }
  // Adds the text after the last blank, or the whole question when there was none.
  out.append(question, last, std::string::npos);
  return out;
}

void QuestionPanel::SetQuestion(const std::string& question, const std::vector<std::string>& answer, bool showAnswer) {
  Engine::Text* q = textQuestion.Get();
  // Measured once, before the first change; later the anchor may already be stretched to 0 and
  // would be mistaken for the original.
  if (q && !measured) {
    measured = true;
    questionAnchorMin = q->rectTransform().anchorMin();
  }
  const bool blanks = HasPlaceholder(question);
  // Without its answer line the question takes the whole panel.
  if (q && answerLine)
    q->rectTransform().SetAnchorMin(blanks ? Engine::Vector2{questionAnchorMin.x, 0} : questionAnchorMin);
  if (blanks) {
    if (Engine::Node* line = answerLine.Get()) line->SetActive(false);
    ResultText::SetPlain(textQuestion.Get(), ResultText::Prepare(FillPlaceholders(question, answer, showAnswer)));
    return;
  }
  if (Engine::Node* line = answerLine.Get()) line->SetActive(true);
  ResultText::SetPlain(textQuestion.Get(), ResultText::Prepare(question));
  ResultText::SetPlain(textAnswer.Get(),
                       showAnswer ? ResultText::Prepare("\"" + JoinItems(answer) + "\"") : "???");
}

}  // namespace Lorvane::Screens
