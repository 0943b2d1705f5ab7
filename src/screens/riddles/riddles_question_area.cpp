/*
 * Draws the riddle card and flips it from one content to the next. SetQuestion and SetState store
 * their values and leave the rest to UpdateUI, which either redraws at once or folds the card to
 * zero height, calls Redraw while it is flat, and unfolds it. Redraw reads the stored fields when
 * it runs, not values captured when the flip began.
 */
#include "screens/riddles/riddles_question_area.h"

#include <regex>

#include "engine/tweens.h"
#include "screens/result/result_text.h"

namespace Lorvane::Screens {

// Only digits between braces match: "{0} and {12}" becomes "____ and ____", while "{a}" and "{}"
// stay as written.
std::string RiddlesQuestionArea::BlankPlaceholders(const std::string& text) {
  static const std::regex placeholder("\\{[0-9]+\\}");
  return std::regex_replace(text, placeholder, "____");
}

void RiddlesQuestionArea::SetQuestion(const std::string& text, int index, int count, bool immediate) {
  question = text;
  questionIndex = index;
  questionCount = count;
  UpdateUI(immediate);
}

void RiddlesQuestionArea::SetState(State state, bool immediate) {
  currentState = state;
  UpdateUI(immediate);
}

void RiddlesQuestionArea::UpdateUI(bool immediate) {
  // A flip stopped midway can leave the card partly folded with its redraw still pending. Both
  // paths below redraw and end at full scale, so neither is left over.
  KillTween(sequence);
  sequence = nullptr;
  Engine::RectTransform& rt = rectTransform();
  if (immediate) {
    Redraw();
    rt.SetLocalScale(Engine::Vector3{1, 1, 1});
    return;
  }
  auto fold = Engine::Tweens::Scale(node(), Engine::Vector3{1, 0, 1}, flipDuration);
  fold->SetEase(Engine::Ease::InOutSine);
  auto unfold = Engine::Tweens::Scale(node(), Engine::Vector3{1, 1, 1}, flipDuration);
  unfold->SetEase(Engine::Ease::InOutSine);
  Engine::Handle<RiddlesQuestionArea> self(this);
  sequence = Engine::Sequence::Create();
  sequence->Append(fold);
  sequence->AppendCallback([self] {
    if (self) self->Redraw();
  });
  sequence->Append(unfold);
  sequence->SetTarget(*this);
}

void RiddlesQuestionArea::Redraw() {
  Engine::Text* content = textContent.Get();
  switch (currentState) {
    case State::Normal:
      if (content) {
        content->SetResizeTextForBestFit(true);
        content->SetResizeTextMinSize(contentMinSize);
        content->SetResizeTextMaxSize(contentMaxSize);
        content->SetFontSize(contentMaxSize);
      }
      ResultText::SetPlain(content, ResultText::Prepare(BlankPlaceholders(question)));
      // The stored index counts from 0, so index 2 of 5 shows as "3/5".
      ResultText::SetPlain(textIndex.Get(),
                           std::to_string(questionIndex + 1) + "/" + std::to_string(questionCount));
      break;
    // These two states leave textIndex as Normal last wrote it.
    case State::Valid:
    case State::Invalid:
      if (content) {
        content->SetResizeTextForBestFit(true);
        content->SetResizeTextMinSize(contentMinSize);
        content->SetResizeTextMaxSize(resultMaxSize);
        content->SetFontSize(resultMaxSize);
      }
      ResultText::Set(content, currentState == State::Valid ? "Correct" : "Wrong");
      break;
  }
  if (Engine::Image* image = imageBackground.Get()) {
    const auto& sprite = currentState == State::Valid     ? validSprite
                         : currentState == State::Invalid ? invalidSprite
                                                          : normalSprite;
    // Without a sprite for the state, the image keeps the one it already has.
    if (sprite) image->SetSprite(sprite);
  }
}

void RiddlesQuestionArea::OnDestroy() { KillTween(sequence); }

}  // namespace Lorvane::Screens
