#pragma once
// Keyboard state per frame. The application feeds SDL events in; game code
// asks whether a key went down in this frame. Pointer input joins it with the
// drawing layer.
#include <set>
#include <string>

namespace Engine {

enum class Key { Escape, Back, Return, Space, Backspace, Left, Right, Up, Down, Tab, F1, Other };

class Input {
 public:
  static bool GetKeyDown(Key key) { return down_.count(key) > 0; }
  static bool GetKey(Key key) { return held_.count(key) > 0; }
  static bool GetKeyUp(Key key) { return up_.count(key) > 0; }

  // Event feed (the application, scripts and tests). A repeated press of a
  // held key is not a new "down".
  static void PressKey(Key key);
  static void ReleaseKey(Key key);
  // Clears the per-frame edges; called once at the end of every frame.
  static void EndFrame();
  static void Reset();

  // Text typed this frame (UTF-8), for text fields.
  static const std::string& TextInput() { return text_; }
  static void AddText(const std::string& utf8) { text_ += utf8; }
  // Text an input method is still composing (UTF-8, not yet typed): shown
  // by a text field but never committed. Kept across frames until the input
  // method replaces it, ends it (empty) or commits text.
  static const std::string& CompositionText() { return composition_; }
  static void SetCompositionText(const std::string& utf8) { composition_ = utf8; }

  // Names used by the script driver ("escape", "back", "return", ...).
  static bool KeyFromName(const std::string& name, Key& out);

 private:
  static inline std::set<Key> down_, held_, up_;
  static inline std::string text_;
  static inline std::string composition_;
};

}  // namespace Engine
