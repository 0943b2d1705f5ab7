#pragma once
// Texts of the result screens and the letter board: the localized text of a
// key with its values inserted and prepared for display in the current
// language. A key the tables lack falls back to the interface's own
// fallback (the key with its values), so a screen never shows nothing.
#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Lorvane::Screens {

class ResultText {
 public:
  static std::string Get(const std::string& key, const std::vector<std::string>& insertValues = {});
  // Writes Get(key, values) into `text` and sets its direction for the language.
  static void Set(Engine::Text* text, const std::string& key, const std::vector<std::string>& insertValues = {});
  // Content text (a question, a letter) prepared for display in the current language.
  static std::string Prepare(const std::string& text);
  // Plain text (numbers, names, prepared content) for the current language.
  static void SetPlain(Engine::Text* text, const std::string& value);
  // The parts joined in reading order ("+" and "60").
  static std::string Layout(const std::vector<std::string>& parts);
  static bool IsRightToLeft();
};

}  // namespace Lorvane::Screens
