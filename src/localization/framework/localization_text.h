#pragma once
// Shows the text of a key in the current language on the node's Text, and
// follows every language change while enabled. Also the static text
// operations every screen uses: language processing, the right-to-left fix
// of a text element, and joining label parts in reading order.
#include <string>
#include <string_view>
#include <vector>

#include "frame/game_framework_behaviour.h"
#include "frame/shared_types.h"
#include "localization/framework/text_type.h"

namespace Engine {
class Text;
}

namespace GameFramework::Localization {

class LanguageInfo;
class LocalizationSystem;

class LocalizationText : public GameFrameworkBehaviour {
 public:
  const std::string& Key() const { return key; }
  // Stores a different key and updates the text; the same key does nothing.
  void SetKey(std::string value);
  const std::vector<std::string>& InsertValues() const { return insertValues; }
  // Stores the values for {0}, {1}, ... and updates the text.
  void SetInsertValues(std::vector<std::string> values);
  GameFramework::Localization::TextType TextType() const { return textType; }
  void SetTextType(GameFramework::Localization::TextType value) { textType = value; }
  // The text element written to: the node's Text unless one was set.
  Engine::Text* Text();
  void SetText(Engine::Text* element) { text = element; }

  // Looks the key up in the current language and writes the result (logs
  // "Localization text missing." and leaves the element alone when absent).
  void UpdateText();

  void OnEnable() override;
  void OnDisable() override;

  // ---- text operations ----
  // Thai: marks put in stacking order; Arabic: prepared for right-to-left
  // display with its rich-text tags kept in place; other languages unchanged.
  // The text stays in reading order: the renderer shapes and reorders it.
  static std::string ProcessStr(std::string_view text);
  static std::string ProcessStr(std::string_view text, Language language);
  // Arabic: the element lays its paragraphs out right-to-left (first words
  // on the first line, each line reordered on its own; shadows and outlines
  // repeat the same glyphs). Every other language: the element takes its
  // direction from its text again, so one switched back from Arabic does
  // not stay right-to-left. Both set the line-breaking locale.
  static void FixText(Engine::Text& element);
  static void FixText(Engine::Text& element, Language language);
  // The parts joined without separator, in reading order. Text is kept in
  // reading order for every language (the renderer reorders right-to-left
  // lines), so the parts are never reversed here.
  static std::string GetLayoutText(const std::vector<std::string>& parts);
  static std::string GetLayoutText(Language language, const std::vector<std::string>& parts);
  // Upper or lower case by the rules of the language; rich-text tags keep
  // their spelling.
  static std::string ToUpper(std::string_view text, Language language);
  static std::string ToLower(std::string_view text, Language language);

  // Fields set by view templates.
  GameFramework::Localization::TextType textType = GameFramework::Localization::TextType::Normal;
  std::string key;
  std::vector<std::string> insertValues;

 private:
  static Language Current();

  Engine::Text* text = nullptr;
  Connection languageChanged;
};

}  // namespace GameFramework::Localization
