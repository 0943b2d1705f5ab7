#pragma once
// The fonts texts are drawn with. A family is one font file per script group
// and weight; a text picks the file per run of its text, so Latin, Cyrillic,
// Vietnamese, Arabic and Thai mix in one string. Files are found through
// fontconfig (falling back to the usual Noto folder), read once, and opened
// per pixel size on demand.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// Script groups that need a font of their own.
enum class FontScript { Latin, Arabic, Thai, Symbols };

struct FontFamily {
  // Font file paths per FontScript (index) for regular and bold; an empty
  // bold falls back to regular, an empty script falls back to Latin.
  std::string regular[4];
  std::string bold[4];
};

class FontLibrary {
 public:
  // The family every text uses unless told otherwise.
  static constexpr const char* kDefaultFamily = "NotoSans";

  // Registers (or replaces) a family under `name`.
  static void RegisterFamily(const std::string& name, FontFamily family);
  // True for a registered family (templates check their font names with it).
  static bool HasFamily(const std::string& name);

  // The font for `script` of `family` at `pixelSize`; falls back to the
  // default family and to the Latin file. Null (logged once) when no file opens.
  static TTF_Font* Get(const std::string& family, FontScript script, bool bold, int pixelSize);
  // True when the family's file for `script` has a glyph for `codePoint`.
  static bool Provides(const std::string& family, FontScript script, bool bold, std::uint32_t codePoint);

  // The script group a code point asks for; Common and Inherited code points
  // (spaces, digits, punctuation, marks) report `neutral` = true.
  static FontScript ScriptOf(std::uint32_t codePoint, bool& neutral);
  // HarfBuzz script tag ("Latn", "Cyrl", "Arab", "Thai") for a code point's script.
  static const char* ScriptTag(std::uint32_t codePoint);

  // A font file by family and style ("Noto Sans Arabic UI", "Bold") through
  // fontconfig; `fallbackFile` in the Noto folder when fontconfig has none.
  static std::string FindFontFile(const std::string& family, const std::string& style,
                                  const std::string& fallbackFile);

  // Closes every open font (tests; fonts reopen on demand).
  static void CloseAll();
  static std::size_t OpenFontCount();

 private:
  static void EnsureDefaults();
  static const std::string& FileFor(const std::string& family, FontScript script, bool bold);
};

}  // namespace Engine
