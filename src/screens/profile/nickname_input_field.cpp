/*
 * Edits a nickname by whole grapheme clusters and draws it with the input method's composition and
 * a blinking caret. While the field is focused, each Update passes window input to Type and
 * Backspace, and both end in SetValue, which redraws and then raises the change event. The
 * composition is kept apart from the value. The shown string is rebuilt from value, composition,
 * focus and caret state on each redraw, so shaping, escaping and colour tags never get into the
 * stored value.
 */
#include "screens/profile/nickname_input_field.h"

#include <cmath>

#include "engine/input.h"
#include "engine/rich_text.h"
#include "engine/time.h"
#include "localization/framework/arabic_shaper.h"
#include "localization/framework/localization_text.h"
#include "progression/profile/nickname_text.h"
#include "engine/grapheme_splitter.h"

namespace Lorvane::Screens {

namespace {
using GameFramework::Localization::ArabicShaper;
using GameFramework::Localization::Language;
using GameFramework::Localization::LocalizationText;
using Strategy::Profile::NicknameText;

constexpr const char* kCompositionColor = "#8A8FB0";
constexpr const char* kCaretColor = "#5B4BDB";

// One control code point (C0, DEL or C1) rejects the whole cluster, so a pasted tab or line break
// cannot enter a one-line name.
bool IsControl(std::string_view cluster) {
  for (char32_t c : NicknameText::Decode(cluster))
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return true;
  return false;
}

// A name in its own script: Arabic letters are prepared for right-to-left
// display whatever the interface language is.
std::string Shape(const std::string& name) {
  if (name.empty()) return name;
  return ArabicShaper::HasRightToLeft(name) ? LocalizationText::ProcessStr(name, Language::Arabic)
                                            : LocalizationText::ProcessStr(name);
}
}  // namespace

void NicknameInputField::SetValue(std::string v) {
  // Type ends here even when it accepted nothing; this test keeps such calls from raising a change
  // event.
  if (v == value) return;
  value = std::move(v);
  Redraw();
  onValueChanged(value);
}

void NicknameInputField::SetFocused(bool v) {
  focused = v;
  if (!v) composition.clear();
  Redraw();
}

void NicknameInputField::Type(std::string_view typed) {
  std::string next = value;
  for (const auto& cluster : Engine::GraphemeSplitter::Split(typed)) {
    if (IsControl(cluster)) continue;
    // Measured on the joined string: with maxLength 12 and 11 units used, an emoji outside the BMP
    // takes two, would make 13, and ends the loop. Stopping rather than skipping keeps later,
    // shorter characters from closing the gap.
    if (maxLength > 0 && NicknameText::Utf16Length(next + cluster) > maxLength) break;
    next += cluster;
  }
  SetValue(std::move(next));
}

bool NicknameInputField::Backspace() {
  if (value.empty()) return false;
  auto clusters = Engine::GraphemeSplitter::Split(value);
  clusters.pop_back();
  std::string next;
  for (const auto& c : clusters) next += c;
  SetValue(std::move(next));
  return true;
}

std::string NicknameInputField::DisplayText() const {
  // Escaping the name before the colour tags are added leaves those tags as the only live markup.
  std::string shown = Engine::RichText::Escape(Shape(value));
  if (!composition.empty())
    shown += std::string("<color=") + kCompositionColor + ">" + Engine::RichText::Escape(composition) + "</color>";
  if (focused && caretOn) shown += std::string("<color=") + kCaretColor + ">|</color>";
  return shown;
}

void NicknameInputField::Update() {
  if (!focused) return;
  bool redraw = false;
  // One cycle is two halves of 0.5 s: at 3.2 s the remainder is 0.2 and the caret shows, at 3.7 s
  // it is 0.7 and the caret is hidden.
  const bool blink = std::fmod(Engine::Time::unscaledTime(), 2.0 * kCaretBlink) < kCaretBlink;
  if (blink != caretOn) {
    caretOn = blink;
    redraw = true;
  }
  if (const std::string& typed = Engine::Input::TextInput(); !typed.empty()) Type(typed);
  if (Engine::Input::CompositionText() != composition) {
    // Refreshed before the key test below, so that test goes by this frame's composition.
    composition = Engine::Input::CompositionText();
    redraw = true;
  }
  // While composing, these keys belong to the input method.
  if (composition.empty()) {
    if (Engine::Input::GetKeyDown(Engine::Key::Backspace)) Backspace();
    if (Engine::Input::GetKeyDown(Engine::Key::Return)) onSubmit();
  }
  if (redraw) Redraw();
}

void NicknameInputField::Redraw() {
  if (auto* t = text.Get()) {
    t->SetSupportRichText(true);
    t->SetText(DisplayText());
  }
  if (auto* p = placeholder.Get()) p->SetActive(value.empty() && composition.empty());
}

}  // namespace Lorvane::Screens
