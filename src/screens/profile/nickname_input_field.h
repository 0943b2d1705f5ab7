#pragma once
// A one-line text field fed by the keyboard. Committed text comes from the
// window's text input (UTF-8, whole characters from the input method); what
// the input method is still composing is shown after it in a muted colour
// but is never part of the value, and while it is composing the field
// leaves Backspace and Enter to the input method. Backspace removes the last
// whole character as a reader sees it (a letter with its marks), never a
// byte. The value never grows past `maxLength` UTF-16 units (the unit the
// nickname rule counts); a character that does not fit is dropped whole.
// Names are shown as typed (no rich-text tags) and shaped for their script.
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/node.h"
#include "engine/text.h"

namespace Lorvane::Screens {

class NicknameInputField : public Engine::Component {
 public:
  static constexpr float kCaretBlink = 0.5f;

  // ---- bound from the template ----
  Engine::Handle<Engine::Text> text;
  Engine::Handle<Engine::Node> placeholder;  // optional, shown while empty
  int maxLength = 0;                         // 0: no limit
  void SetMaxLength(int value) { maxLength = value; }

  const std::string& Value() const { return value; }
  // Replaces the value as given (a generated name); no limit is applied.
  void SetValue(std::string v);
  const std::string& Composition() const { return composition; }
  bool IsComposing() const { return !composition.empty(); }
  // Only a focused field reads the keyboard.
  bool Focused() const { return focused; }
  void SetFocused(bool v);

  // Appends typed text: control characters are skipped, characters that
  // would pass the limit are dropped.
  void Type(std::string_view typed);
  // Removes the last character (grapheme cluster); false when empty.
  bool Backspace();
  // The text shown: value, composition and caret.
  std::string DisplayText() const;

  Engine::Event<const std::string&>& OnValueChanged() { return onValueChanged; }
  Engine::Event<>& OnSubmit() { return onSubmit; }

  void Update() override;

 private:
  void Redraw();

  std::string value;
  std::string composition;
  bool focused = false;
  bool caretOn = true;
  Engine::Event<const std::string&> onValueChanged;
  Engine::Event<> onSubmit;
};

}  // namespace Lorvane::Screens
