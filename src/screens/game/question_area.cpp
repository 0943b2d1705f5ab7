/*
 * Draws the question card and flips it between the question and the result. SetQuestion and the
 * state setter only store values, so a caller sets both and then calls UpdateUI, which runs Redraw
 * at once or in the middle of a flip. The flip's sequence is shared, and each update kills the one
 * before it.
 */
#include "screens/game/question_area.h"

#include <string>

#include "engine/node.h"
#include "content/core/common_question.h"
#include "engine/tweens.h"
#include "localization/framework/localization_system.h"
#include "localization/framework/localization_text.h"
#include "screens/game/game_texts.h"

namespace Lorvane::Screens {

using GameFramework::Localization::Language;
using GameFramework::Localization::LocalizationText;

namespace {
// "{0}", "{12}" ... become "____": the gaps the answer fills on the win screen.
std::string BlankPlaceholders(const std::string& in) {
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '{') {
      std::size_t j = i + 1;
      while (j < in.size() && in[j] >= '0' && in[j] <= '9') ++j;
      // At least one digit and a closing brace are required, so "{}", "{a}" and an unfinished "{3"
      // are copied as they stand.
      if (j > i + 1 && j < in.size() && in[j] == '}') {
        out += "____";
        // Moves to the closing brace; the loop's own step then passes it.
        i = j;
        continue;
      }
    }
    out += in[i];
  }
  return out;
}
}  // namespace

std::string QuestionArea::QuestionText(const Core::CommonQuestion& q) {
  std::string text = BlankPlaceholders(q.Text());
  // The label is added after the blanks are made, so braces in it would stay untouched. It is left
  // out when the lookup fails.
  std::string tip;
  // One order for every language: right-to-left text is shaped and
  // reordered for display with its tags kept in reading order, so building
  // the Arabic string backwards would reverse it a second time.
  if (q.Tip() && GameTexts::TryGetText("Tip", tip)) text = "<color=#58E5EE>" + tip + ": </color>" + text;
  return text;
}

// The pointer is kept, not copied, and a flip reads it later, so the question must outlive its
// time on the card.
void QuestionArea::SetQuestion(const Core::CommonQuestion* q, int index, int count) {
  question = q;
  questionIndex = index;
  questionCount = count;
}

void QuestionArea::OnDestroy() {
  if (sequence) sequence->Kill();
}

void QuestionArea::UpdateUI(bool immediate) {
  // Needed on the immediate path too: a flip left running would go on changing the height after it
  // was set to 1.
  if (sequence) sequence->Kill();
  auto& rect = node().rectTransform();
  auto setY = [&rect](float v) {
    auto s = rect.localScale();
    s.y = v;
    rect.SetLocalScale(s);
  };
  if (immediate) {
    Redraw();
    setY(1);
    return;
  }
  sequence = Engine::Sequence::Create();
  auto shrink = Engine::Tweens::Float(rect.localScale().y, 0, kFlipDuration, setY);
  shrink->SetEase(Engine::Ease::InOutSine).SetTarget(node());
  sequence->Append(shrink);
  // Redraw reads the state when the card is folded, so a state set during the first half of the
  // flip is the one shown.
  sequence->AppendCallback([this] { Redraw(); });
  auto grow = Engine::Tweens::Float(0, 1, kFlipDuration, setY);
  grow->SetEase(Engine::Ease::InOutSine).SetTarget(node());
  sequence->Append(grow);
  sequence->SetTarget(node());
}

void QuestionArea::Redraw() {
  const Language language = GameTexts::CurrentLanguage();
  if (auto* bg = imageBackground.Get()) {
    const auto& sprite =
        currentState == State::Valid ? validSprite : (currentState == State::Invalid ? invalidSprite : normalSprite);
    if (sprite) bg->SetSprite(sprite);
  }
  if (auto* t = textIndex.Get()) {
    // The index counts from zero: index 2 of 10 shows "3/10".
    t->SetText(std::to_string(questionIndex + 1) + "/" + std::to_string(questionCount));
    t->SetColor(currentState == State::Normal ? normalTextColor : markedTextColor);
  }
  auto* t = textContent.Get();
  if (!t) return;
  t->SetResizeTextForBestFit(true);
  if (currentState == State::Normal) {
    t->SetText(question ? LocalizationText::ProcessStr(QuestionText(*question), language) : std::string{});
    t->SetResizeTextMaxSize(questionMaxSize);
    t->SetResizeTextMinSize(questionMinSize);
    // The text starts at the largest size, 60 by default, and best fit may shrink it to 40. The
    // result word below starts at 78 with the same lower limit.
    t->SetFontSize(questionMaxSize);
    t->SetColor(normalTextColor);
  } else {
    t->SetText(GameTexts::Text(currentState == State::Valid ? "Correct" : "Wrong"));
    t->SetResizeTextMaxSize(resultMaxSize);
    t->SetResizeTextMinSize(questionMinSize);
    t->SetFontSize(resultMaxSize);
    t->SetColor(markedTextColor);
  }
  LocalizationText::FixText(*t, language);
}

}  // namespace Lorvane::Screens
