/*
 * Draws one answer and animates its changes of state. SetOption and SetState store what to show,
 * and Redraw turns the stored option, position and state into sprites, text and colours. A tap
 * enters Select through the click connection and leaves through onSelected. Flips share one
 * sequence, killed before the next begins, so two tweens don't drive the height together.
 */
#include "screens/game/option_button.h"

#include "engine/node.h"
#include "engine/tweens.h"
#include "localization/framework/localization_system.h"
#include "localization/framework/localization_text.h"

namespace Lorvane::Screens {

using GameFramework::Localization::Language;
using GameFramework::Localization::LocalizationText;

namespace {
// The comma goes before each item but the first: "a" and "b" give "a,b", and an empty list gives
// an empty string.
std::string JoinItems(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
  return out;
}

Language CurrentLanguage() {
  auto* system = GameFramework::Localization::LocalizationSystem::Instance();
  return system ? system->CurrentLanguage() : Language::English;
}
}  // namespace

void OptionButton::OnInitialize() {
  GameFrameworkBehaviour::OnInitialize();
  if (!button) button = node().GetComponent<UI::ButtonController>();
  if (auto* b = button.Get()) clickConnection = b->OnClick().Connect([this] { Select(); });
  Redraw();
}

void OptionButton::OnDestroy() {
  if (sequence) sequence->Kill();
}

std::string OptionButton::IndexLabel(int index, Language language) {
  // This check also keeps the lookup inside the four-entry table below.
  if (index < 0 || index > 3) return {};
  if (language == Language::Arabic) {
    static const char* const kArabic[] = {"\xD8\xA3", "\xD8\xA8", "\xD8\xAC", "\xD8\xAF"};
    // In reading order, letter then colon: the renderer lays the label out
    // right to left, so the colon lands on the letter's left, as it should.
    return LocalizationText::ProcessStr(std::string(kArabic[index]) + ":", language);
  }
  return std::string(1, static_cast<char>('A' + index)) + ":";
}

void OptionButton::SetOption(int value, Core::OptionPtr opt) {
  index = value;
  option = std::move(opt);
  Redraw();
}

// Taps and calls from code both pass this check, so a disabled button or one with no option bound
// reports nothing.
void OptionButton::Select() {
  if (!Enable() || !option) return;
  if (onSelected) onSelected(*this);
}

void OptionButton::SetState(State state, bool force) {
  // With force, Normal on an already normal button plays the flip again.
  if (state == currentState && !force) return;
  currentState = state;
  switch (state) {
    case State::Normal:
      Flip(true);
      break;
    case State::Valid:
    case State::Invalid:
      // A flip still running would keep writing the height and could leave the answer partly
      // folded, so it is stopped and the scale made whole before the result is drawn.
      if (sequence) sequence->Kill();
      node().rectTransform().SetLocalScale(1);
      Redraw();
      break;
    case State::Disabled:
      // Redraw comes first because the fold without return has no redraw of its own; it also stops
      // the button taking touches before the fold starts.
      Redraw();
      Flip(false);
      break;
  }
}

void OptionButton::Flip(bool comeBack) {
  if (sequence) sequence->Kill();
  sequence = Engine::Sequence::Create();
  auto& rect = node().rectTransform();
  auto scaleY = [&rect](float y) {
    // Starting from the present height lets a flip that interrupts another at 0.4 carry on from
    // there instead of jumping to 1.
    return Engine::Tweens::Float(rect.localScale().y, y, kFlipDuration, [&rect](float v) {
      auto s = rect.localScale();
      s.y = v;
      rect.SetLocalScale(s);
    });
  };
  auto shrink = scaleY(0);
  shrink->SetEase(Engine::Ease::InOutSine).SetTarget(node());
  sequence->Append(shrink);
  if (comeBack) {
    // The face changes at zero height, where it can't be seen. Until then the old face stays,
    // although CurrentState already gives the new state.
    sequence->AppendCallback([this] { Redraw(); });
    auto grow = Engine::Tweens::Float(0, 1, kFlipDuration, [&rect](float v) {
      auto s = rect.localScale();
      s.y = v;
      rect.SetLocalScale(s);
    });
    grow->SetEase(Engine::Ease::InOutSine).SetTarget(node());
    sequence->Append(grow);
  }
  sequence->SetTarget(node());
}

void OptionButton::Redraw() {
  const Language language = CurrentLanguage();
  if (auto* bg = imageBackground.Get()) {
    const std::shared_ptr<Engine::Sprite>* sprite = &normalSprite;
    if (currentState == State::Valid) sprite = &validSprite;
    if (currentState == State::Invalid) sprite = &invalidSprite;
    if (currentState == State::Disabled) sprite = &disabledSprite;
    // A state with no sprite bound keeps the background it had.
    if (*sprite) bg->SetSprite(*sprite);
  }
  if (auto* b = button.Get()) b->SetInteractable(currentState != State::Disabled);
  const bool marked = currentState == State::Valid || currentState == State::Invalid;
  const Engine::Color color =
      currentState == State::Disabled ? disableTextColor : (marked ? markedTextColor : enableTextColor);
  if (auto* t = textIndex.Get()) {
    t->SetText(IndexLabel(index, language));
    t->SetColor(color);
    LocalizationText::FixText(*t, language);
  }
  if (auto* t = textOption.Get()) {
    t->SetText(option ? LocalizationText::ProcessStr(JoinItems(option->Items()), language) : std::string{});
    t->SetColor(color);
    LocalizationText::FixText(*t, language);
  }
  if (auto* mark = imageMark.Get()) {
    mark->node().SetActive(marked);
    if (currentState == State::Valid && validMarkSprite) mark->SetSprite(validMarkSprite);
    if (currentState == State::Invalid && invalidMarkSprite) mark->SetSprite(invalidMarkSprite);
  }
}

}  // namespace Lorvane::Screens
