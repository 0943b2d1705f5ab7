/*
 * Resolves a family, script and weight to a font file and hands out an SDL_ttf font for it at a
 * pixel size. Get asks FileFor for the path, and Open then looks in the cache, loads the bytes
 * through ReadFile and opens the font over them. Families, file bytes and open fonts share one
 * static State, which has no lock. The default family is filled in on first use, before a family
 * is looked up or registered. ICU properties decide which script group and shaping tag a code
 * point gets.
 */
#include "engine/font_library.h"

#include <SDL_ttf.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <fstream>
#include <iterator>
#include <set>

#ifdef LORVANE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "engine/debug.h"

namespace Engine {
namespace {
// The bytes of one font file, shared by the sizes opened from it. failed records a read that gave
// nothing, so that it is neither repeated nor logged again.
struct FileData {
  std::vector<unsigned char> bytes;
  bool failed = false;
};

struct State {
  bool defaultsReady = false;
  std::map<std::string, FontFamily> families;
  std::map<std::string, FileData> files;
  std::map<std::tuple<std::string, int>, TTF_Font*> open;
  std::set<std::string> reported;
  // Fonts stay open for the life of the process; closed here, at its end,
  // before the font bytes they read from go away.
  ~State() {
    for (auto& [k, f] : open)
      if (f) TTF_CloseFont(f);
  }
};

State& S() {
  static State s;
  return s;
}

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    // The failure is not remembered: Open returns before caching anything, so the next request
    // tries again.
    Debug::LogError(std::string("Fonts unavailable: ") + TTF_GetError());
    return false;
  }
  return true;
}

const FileData& ReadFile(const std::string& path) {
  // Map elements stay where they are when others are added, so open fonts can keep reading from
  // these bytes.
  auto& f = S().files[path];
  if (f.bytes.empty() && !f.failed) {
    std::ifstream in(path, std::ios::binary);
    if (in) f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file is treated like an unreadable one.
    if (f.bytes.empty()) {
      f.failed = true;
      Debug::LogError("Font file '" + path + "' cannot be read");
    }
  }
  return f;
}

TTF_Font* Open(const std::string& path, int size) {
  if (path.empty() || !EnsureTtf()) return nullptr;
  auto key = std::make_tuple(path, size);
  auto& open = S().open;
  // A cached null is returned too, so a font that failed at this size is not opened again until
  // CloseAll empties the cache.
  if (auto it = open.find(key); it != open.end()) return it->second;
  const FileData& data = ReadFile(path);
  TTF_Font* font = nullptr;
  if (!data.failed) {
    SDL_RWops* rw = SDL_RWFromConstMem(data.bytes.data(), static_cast<int>(data.bytes.size()));
    // The RWops is closed with the font; the bytes stay in the library.
    font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    // Reported once per path, whatever sizes are asked for later.
    if (!font && S().reported.insert(path).second)
      Debug::LogError("Font '" + path + "' cannot be opened: " + TTF_GetError());
  }
  open[key] = font;
  return font;
}
}  // namespace

std::string FontLibrary::FindFontFile(const std::string& family, const std::string& style,
                                      const std::string& fallbackFile) {
#ifdef LORVANE_HAVE_FONTCONFIG
  if (FcInit()) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pat, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    // Both substitutions must be applied before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::string file;
    if (match) {
      FcChar8* got = nullptr;
      FcChar8* gotFamily = nullptr;
      // fontconfig always offers something; take it only when it is the family asked for.
      if (FcPatternGetString(match, FC_FAMILY, 0, &gotFamily) == FcResultMatch &&
          family == reinterpret_cast<const char*>(gotFamily) &&
          FcPatternGetString(match, FC_FILE, 0, &got) == FcResultMatch)
        file = reinterpret_cast<const char*>(got);
      // The strings fetched above belong to match, so the path had to be copied into file before
      // this.
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    if (!file.empty()) return file;
  }
#else
  (void)family;
  (void)style;
#endif
  // Existence is not checked here; a missing file shows up when ReadFile tries to load it.
  return "/usr/share/fonts/truetype/noto/" + fallbackFile;
}

void FontLibrary::EnsureDefaults() {
  State& s = S();
  if (s.defaultsReady) return;
  s.defaultsReady = true;
  FontFamily f;
  const auto i = [](FontScript sc) { return static_cast<int>(sc); };
  f.regular[i(FontScript::Latin)] = FindFontFile("Noto Sans", "Regular", "NotoSans-Regular.ttf");
  f.bold[i(FontScript::Latin)] = FindFontFile("Noto Sans", "Bold", "NotoSans-Bold.ttf");
  // The UI cuts keep Latin line heights, so mixed lines and buttons stay even.
  f.regular[i(FontScript::Arabic)] = FindFontFile("Noto Sans Arabic UI", "Regular", "NotoSansArabicUI-Regular.ttf");
  f.bold[i(FontScript::Arabic)] = FindFontFile("Noto Sans Arabic UI", "Bold", "NotoSansArabicUI-Bold.ttf");
  f.regular[i(FontScript::Thai)] = FindFontFile("Noto Sans Thai UI", "Regular", "NotoSansThaiUI-Regular.ttf");
  f.bold[i(FontScript::Thai)] = FindFontFile("Noto Sans Thai UI", "Bold", "NotoSansThaiUI-Bold.ttf");
  // Symbols gets no bold file, so bold symbols use the regular one.
  f.regular[i(FontScript::Symbols)] = FindFontFile("Noto Sans Symbols2", "Regular", "NotoSansSymbols2-Regular.ttf");
  if (!s.families.count(kDefaultFamily)) s.families[kDefaultFamily] = f;
}

void FontLibrary::RegisterFamily(const std::string& name, FontFamily family) {
  // Filling the defaults first lets a registration under the default name replace them for good.
  EnsureDefaults();
  S().families[name] = std::move(family);
}

bool FontLibrary::HasFamily(const std::string& name) {
  EnsureDefaults();
  return S().families.count(name) > 0;
}

// The search goes from the wanted weight to regular, then to the family's own Latin files, then to
// the default family's Latin files. For a family with just a regular Latin file, bold Arabic finds
// both Arabic entries empty, retries as bold Latin and ends at regular Latin. The default family's
// Arabic file is not considered on that path. An unregistered name is looked up as the default
// family from the start.
const std::string& FontLibrary::FileFor(const std::string& family, FontScript script, bool bold) {
  EnsureDefaults();
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  auto& fams = S().families;
  auto it = fams.find(family);
  if (it == fams.end()) it = fams.find(kDefaultFamily);
  if (it == fams.end()) return kNone;
  const int i = static_cast<int>(script);
  const FontFamily& f = it->second;
  if (bold && !f.bold[i].empty()) return f.bold[i];
  if (!f.regular[i].empty()) return f.regular[i];
  if (script != FontScript::Latin) return FileFor(family, FontScript::Latin, bold);
  if (family != kDefaultFamily) return FileFor(kDefaultFamily, script, bold);
  return kNone;
}

TTF_Font* FontLibrary::Get(const std::string& family, FontScript script, bool bold, int pixelSize) {
  // Sizes of zero or below are raised to 1, so they share one cache entry.
  if (pixelSize < 1) pixelSize = 1;
  return Open(FileFor(family, script, bold), pixelSize);
}

bool FontLibrary::Provides(const std::string& family, FontScript script, bool bold, std::uint32_t cp) {
  // Glyph coverage does not depend on the size; one size answers for all.
  TTF_Font* f = Get(family, script, bold, 16);
  return f && TTF_GlyphIsProvided32(f, cp);
}

// Cyrillic, Greek and other scripts without a group of their own come back as Latin with neutral
// false. A space is Common and outside the symbol blocks, so it gives Latin with neutral true. A
// check mark (U+2713) is Common as well, but its Dingbats block turns the answer into Symbols with
// neutral false.
FontScript FontLibrary::ScriptOf(std::uint32_t cp, bool& neutral) {
  UErrorCode err = U_ZERO_ERROR;
  const UScriptCode sc = uscript_getScript(static_cast<UChar32>(cp), &err);
  neutral = sc == USCRIPT_COMMON || sc == USCRIPT_INHERITED || U_FAILURE(err);
  switch (sc) {
    case USCRIPT_ARABIC: return FontScript::Arabic;
    case USCRIPT_THAI: return FontScript::Thai;
    default: break;
  }
  if (neutral) {
    // Symbols and dingbats (check marks, stars) are common but need their own font.
    const int block = ublock_getCode(static_cast<UChar32>(cp));
    if (block == UBLOCK_DINGBATS || block == UBLOCK_MISCELLANEOUS_SYMBOLS || block == UBLOCK_GEOMETRIC_SHAPES ||
        block == UBLOCK_MISCELLANEOUS_SYMBOLS_AND_ARROWS) {
      neutral = false;
      return FontScript::Symbols;
    }
  }
  return FontScript::Latin;
}

// Finer than ScriptOf: Cyrillic and Greek share the Latin font file but need their own tag for
// shaping. Neutral code points get Latn, as does any script not listed.
const char* FontLibrary::ScriptTag(std::uint32_t cp) {
  UErrorCode err = U_ZERO_ERROR;
  const UScriptCode sc = uscript_getScript(static_cast<UChar32>(cp), &err);
  switch (sc) {
    case USCRIPT_ARABIC: return "Arab";
    case USCRIPT_THAI: return "Thai";
    case USCRIPT_CYRILLIC: return "Cyrl";
    case USCRIPT_GREEK: return "Grek";
    default: return "Latn";
  }
}

// Pointers handed out by Get are dead after this. The file bytes stay loaded, so reopening does
// not read the disk again, and a file marked as failed stays failed.
void FontLibrary::CloseAll() {
  for (auto& [k, f] : S().open)
    if (f) TTF_CloseFont(f);
  S().open.clear();
}

std::size_t FontLibrary::OpenFontCount() { return S().open.size(); }

}  // namespace Engine
