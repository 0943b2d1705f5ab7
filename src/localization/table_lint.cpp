/*
 * Cross-checks the localization text tables against the keys that view templates and C++ sources
 * use. Run gathers the used keys first, then parses the JSON tables, and last compares each
 * accepted table with those keys and with the English one. Results go through Add into one list of
 * findings, which Errors and Warnings count, so those two describe the latest Run. C++ is not
 * parsed as a language: a small scanner picks out string literals, and the characters just before
 * a literal decide whether it counts as a key.
 */
#include "localization/table_lint.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "frame/shared_types.h"

namespace fs = std::filesystem;

namespace Lorvane::Localization {

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, which then fails JSON parsing like any malformed file.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The text of a C++ string literal body, escapes resolved.
std::string Unescape(std::string_view body) {
  std::string out;
  for (std::size_t i = 0; i < body.size(); ++i) {
    // A backslash with nothing after it is kept as a plain character, so body[++i] below stays in
    // range.
    if (body[i] != '\\' || i + 1 >= body.size()) {
      out += body[i];
      continue;
    }
    switch (const char c = body[++i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '0': out += '\0'; break;
      default: out += c; break;  // \" \\ \'
    }
  }
  return out;
}

// The numbers of the {n} placeholders of a text.
std::set<int> Placeholders(std::string_view text) {
  std::set<int> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    // "{{" is an escaped brace, so both characters are skipped: "{{0}}" yields nothing, while
    // "{{{0}" still yields 0.
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    int n = 0;
    while (j < text.size() && j - i <= 4 && text[j] >= '0' && text[j] <= '9') n = n * 10 + (text[j++] - '0');
    // At least one digit is needed and at most four are read, which keeps n from overflowing.
    // "{0}" and "{1:N2}" count; "{index}" and "{12345}" do not, the latter because a fifth digit
    // stands where the end is expected.
    if (j > i + 1 && j < text.size() && (text[j] == '}' || text[j] == ':' || text[j] == ',')) found.insert(n);
  }
  return found;
}

// The set is sorted, so the numbers come out ascending: 2 and 0 give "{0}, {2}".
std::string List(const std::set<int>& s) {
  std::string out;
  for (int n : s) out += (out.empty() ? "{" : ", {") + std::to_string(n) + "}";
  return out.empty() ? "none" : out;
}

// The 1-based line of `"key":` in a table's text; 0 when not found.
int LineOf(const std::string& text, const std::string& key) {
  // dump() adds the quotes and escapes the key the way JSON does, so a key that itself contains a
  // quote still matches the file's text.
  const std::string needle = nlohmann::json(key).dump();
  std::size_t at = text.find(needle);
  while (at != std::string::npos) {
    std::size_t k = at + needle.size();
    while (k < text.size() && (text[k] == ' ' || text[k] == '\t')) ++k;
    if (k < text.size() && text[k] == ':') return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    at = text.find(needle, at + 1);
  }
  return 0;
}

bool IsSourceFile(const fs::path& p) {
  const auto e = p.extension();
  return e == ".cpp" || e == ".h" || e == ".hpp" || e == ".cc";
}

}  // namespace

std::string TableLint::Finding::ToString() const {
  std::string out = file;
  if (line > 0) out += ":" + std::to_string(line);
  out += ": ";
  if (!error) out += "warning: ";
  return out + message;
}

// Without a source folder, "src" next to the assets folder is tried, first from the path as given,
// then from its absolute, normalized form. If neither exists, sources stays empty and Run skips
// the source scan, so a key named only in code is then reported as not used.
TableLint::TableLint(fs::path assetsFolder, fs::path sourceFolder)
    : assets(std::move(assetsFolder)), sources(std::move(sourceFolder)) {
  std::error_code ec;
  if (sources.empty() && fs::is_directory(assets.parent_path() / "src", ec)) sources = assets.parent_path() / "src";
  if (sources.empty()) {
    const fs::path parent = fs::absolute(assets, ec).lexically_normal().parent_path();
    if (fs::is_directory(parent / "src", ec)) sources = parent / "src";
  }
}

int TableLint::Errors() const {
  int n = 0;
  for (const auto& f : findings) n += f.error ? 1 : 0;
  return n;
}

int TableLint::Warnings() const { return static_cast<int>(findings.size()) - Errors(); }

void TableLint::Add(const fs::path& file, int line, bool error, std::string message) {
  findings.push_back({Relative(file), line, error, std::move(message)});
}

// Forward slashes are used on every platform. The path is returned as given when no relative one
// can be formed.
std::string TableLint::Relative(const fs::path& file) const {
  std::error_code ec;
  const fs::path r = fs::relative(file, assets, ec);
  return ec || r.empty() ? file.string() : r.generic_string();
}

// Walks the whole tree, so a component is found at any depth. The contains() checks must come
// first, because operator[] on a const object requires the member to exist.
void TableLint::CollectTemplateKeys(const nlohmann::json& node, std::set<std::string>& keys) {
  if (node.is_array()) {
    for (const auto& item : node) CollectTemplateKeys(item, keys);
    return;
  }
  if (!node.is_object()) return;
  if (node.contains("type") && node["type"] == "LocalizationText" && node.contains("key") && node["key"].is_string() &&
      !node["key"].get<std::string>().empty())
    keys.insert(node["key"].get<std::string>());
  // Template fields name keys by suffix: "titleKey" is collected, a field called just "Key" is
  // not.
  if (node.contains("fields") && node["fields"].is_object())
    for (const auto& [name, value] : node["fields"].items())
      if (name.size() > 3 && name.ends_with("Key") && value.is_string() && !value.get<std::string>().empty())
        keys.insert(value.get<std::string>());
  for (const auto& [name, value] : node.items())
    if (value.is_object() || value.is_array()) CollectTemplateKeys(value, keys);
}

namespace {

struct Literal {
  std::size_t start;  // offset of the opening quote of its first piece
  std::string text;   // adjacent pieces joined, escapes resolved
};

// Every string literal outside comments and character literals; adjacent
// literals ("a" "b") are one.
std::vector<Literal> Literals(std::string_view source) {
  std::vector<Literal> out;
  std::size_t lastEnd = std::string_view::npos;  // just after the previous literal
  auto add = [&](std::size_t start, std::size_t end, std::string text) {
    // Pieces are joined only when nothing but whitespace lies between them. SetKey("Level "
    // "{index}") becomes one literal "Level {index}" that keeps the first piece's start, so UseOf
    // still finds SetKey in front of it.
    bool adjacent = lastEnd != std::string_view::npos && !out.empty();
    for (std::size_t k = lastEnd; adjacent && k < start; ++k)
      adjacent = source[k] == ' ' || source[k] == '\t' || source[k] == '\n' || source[k] == '\r';
    if (adjacent)
      out.back().text += text;
    else
      out.push_back({start, std::move(text)});
    lastEnd = end;
  };
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
      // Stops on the newline, which the loop's ++i steps over, so quotes inside the comment never
      // open a literal.
      i = source.find('\n', i);
      if (i == std::string_view::npos) break;
      continue;
    }
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
      i = source.find("*/", i + 2);
      if (i == std::string_view::npos) break;
      ++i;
      continue;
    }
    if (c == '\'') {
      // A digit separator (1'000) is not a character literal.
      if (i > 0 && std::isalnum(static_cast<unsigned char>(source[i - 1]))) continue;
      // Skipping the character literal keeps '"' from opening a string. An escape is passed as a
      // pair, so '\'' ends at its last quote.
      for (++i; i < source.size() && source[i] != '\'' && source[i] != '\n'; ++i)
        if (source[i] == '\\') ++i;
      continue;
    }
    if (c == 'R' && i + 1 < source.size() && source[i + 1] == '"' &&
        (i == 0 || !std::isalnum(static_cast<unsigned char>(source[i - 1])))) {
      const std::size_t open = source.find('(', i + 2);
      if (open == std::string_view::npos) break;
      // The closing mark repeats the delimiter: R"x( ends at )x". The body is taken as written,
      // without Unescape, since raw strings have no escapes.
      const std::string close = ")" + std::string(source.substr(i + 2, open - i - 2)) + "\"";
      const std::size_t stop = source.find(close, open + 1);
      if (stop == std::string_view::npos) break;
      add(i, stop + close.size(), std::string(source.substr(open + 1, stop - open - 1)));
      i = stop + close.size() - 1;
      continue;
    }
    if (c != '"') continue;
    std::size_t j = i + 1;
    while (j < source.size() && source[j] != '"' && source[j] != '\n') j += source[j] == '\\' ? 2 : 1;
    if (j >= source.size()) break;
    add(i, j + 1, Unescape(source.substr(i + 1, j - i - 1)));
    i = j;
  }
  return out;
}

// The cast matters: bytes of UTF-8 text can be negative as char, and isalnum is undefined for
// those.
bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The identifier ending just before `end` (spaces skipped), or "".
std::string_view WordBefore(std::string_view s, std::size_t end) {
  while (end > 0 && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
  std::size_t begin = end;
  while (begin > 0 && IsWord(s[begin - 1])) --begin;
  return s.substr(begin, end - begin);
}

// How a literal at `at` is used: the function it is passed to first (or
// second, after one plain argument), or the name it is assigned to.
enum class Use { None, Call, Assign };
Use UseOf(std::string_view s, std::size_t at, std::string_view& name) {
  std::size_t k = at;
  while (k > 0 && std::isspace(static_cast<unsigned char>(s[k - 1]))) --k;
  if (k == 0) return Use::None;
  // The character before '=' rules out comparisons and compound assignments such as == and +=. For
  // kTitleKey = "Play" the name is kTitleKey.
  if (s[k - 1] == '=' && (k < 2 || std::string_view("=!<>+-*/%&|^").find(s[k - 2]) == std::string_view::npos)) {
    name = WordBefore(s, k - 1);
    return name.empty() ? Use::None : Use::Assign;
  }
  if (s[k - 1] == ',') {
    // One plain argument before: a name, a member or a scoped enum value.
    std::size_t b = k - 1;
    while (b > 0 && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    const std::size_t argEnd = b;
    while (b > 0 && (IsWord(s[b - 1]) || s[b - 1] == ':' || s[b - 1] == '.' || s[b - 1] == '>' || s[b - 1] == '-')) --b;
    // An argument ending in anything else, such as the ')' of a call, is not plain.
    // TryGetText(language, "Play", text) is a Call of TryGetText; in F(a, b, "x") a comma precedes
    // b, so the result is None.
    if (b == argEnd) return Use::None;
    while (b > 0 && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    if (b == 0 || s[b - 1] != '(') return Use::None;
    k = b;
  }
  if (s[k - 1] != '(') return Use::None;
  name = WordBefore(s, k - 1);
  return name.empty() ? Use::None : Use::Call;
}

}  // namespace

void TableLint::CollectCodeKeys(std::string_view source, std::set<std::string>& keys) {
  // Functions whose literal argument is taken as a key, whatever its first letter; the phrase test
  // below applies to assignments only.
  static const std::set<std::string_view> kCalls = {"TryGetText", "tryGetText", "SetKey",
                                                    "Text",       "ShowToast",  "showToast"};
  for (auto& literal : Literals(source)) {
    if (literal.text.empty()) continue;
    std::string_view name;
    switch (UseOf(source, literal.start, name)) {
      case Use::Call:
        // Moving the text out is fine here because name views the source, not the literal.
        if (kCalls.contains(name)) keys.insert(std::move(literal.text));
        break;
      case Use::Assign: {
        // Keys are English phrases: this keeps cipher keys and store keys out.
        const char first = literal.text.front();
        const bool phrase = (first >= 'A' && first <= 'Z') || first == '{';
        if (phrase && (name.ends_with("Key") || name.ends_with("Message"))) keys.insert(std::move(literal.text));
        break;
      }
      case Use::None: break;
    }
  }
}

// Takes each literal regardless of its use, unlike CollectCodeKeys.
void TableLint::CollectStringLiterals(std::string_view source, std::set<std::string>& literals) {
  for (auto& literal : Literals(source)) literals.insert(std::move(literal.text));
}

const std::vector<TableLint::Finding>& TableLint::Run() {
  using GameFramework::Localization::kLanguageNames;
  // Each run starts afresh; the returned reference shows the new findings after another Run.
  findings.clear();
  std::error_code ec;
  const fs::path texts = assets / "Lorvane" / "Localizations" / "Texts";

  // What uses keys.
  std::set<std::string> used, literals;
  const fs::path templates = assets / "Lorvane" / "Templates";
  if (fs::is_directory(templates, ec))
    for (const auto& e : fs::recursive_directory_iterator(templates, ec)) {
      if (!e.is_regular_file() || e.path().extension() != ".json") continue;
      const auto j = nlohmann::json::parse(ReadAll(e.path()), nullptr, false);
      if (!j.is_discarded()) CollectTemplateKeys(j, used);  // the template check reports bad JSON
    }
  if (!sources.empty() && fs::is_directory(sources, ec))
    for (const auto& e : fs::recursive_directory_iterator(sources, ec)) {
      if (!e.is_regular_file() || !IsSourceFile(e.path())) continue;
      const std::string text = ReadAll(e.path());
      // The two sets differ in strength: a key in used must have a text, while a match in literals
      // only stops the "is not used" warning. That covers keys reaching a look-up through an array
      // or a variable.
      CollectCodeKeys(text, used);
      CollectStringLiterals(text, literals);
    }

  // The tables.
  struct Table {
    fs::path file;
    std::string text;
    std::map<std::string, std::string> entries;
  };
  // Ordered by language, so the comparison reports in the same order however the folder is listed.
  std::map<GameFramework::Localization::Language, Table> tables;
  if (fs::is_directory(texts, ec))
    for (const auto& e : fs::directory_iterator(texts, ec)) {
      if (!e.is_regular_file() || e.path().extension() != ".json") continue;
      const auto language = kLanguageNames.Parse(e.path().stem().string());
      if (!language) {
        Add(e.path(), 0, true, "no language is named \"" + e.path().stem().string() + "\"");
        continue;
      }
      Table t{e.path(), ReadAll(e.path()), {}};
      const auto j = nlohmann::json::parse(t.text, nullptr, false);
      if (j.is_discarded() || !j.is_object() || !j.contains("localization") || !j["localization"].is_object()) {
        Add(e.path(), 0, true, "expected {\"localization\": {key: text, ...}}");
        continue;
      }
      for (const auto& [key, value] : j["localization"].items()) {
        if (!value.is_string()) {
          // The entry is left out, so if the key is used it is also reported below as having no
          // text.
          Add(e.path(), LineOf(t.text, key), true, "the text of \"" + key + "\" is not a string");
          continue;
        }
        t.entries.emplace(key, value.get<std::string>());
      }
      tables.emplace(*language, std::move(t));
    }

  const auto english = tables.find(GameFramework::Localization::Language::English);
  if (english == tables.end()) {
    // Also reached when English.json was rejected above. The comparison needs English as its base,
    // so the run ends here.
    Add(texts / "English.json", 0, true, "the English text table is missing");
    return findings;
  }
  for (const auto& [language, table] : tables) {
    const bool isEnglish = language == GameFramework::Localization::Language::English;
    // A missing text is an error in English and a warning in other languages.
    for (const auto& key : used)
      if (!table.entries.contains(key))
        Add(table.file, 0, isEnglish, "key \"" + key + "\" is used but has no text");
    for (const auto& [key, text] : table.entries) {
      // "key#one" is a plural form of "key": used whenever its plain key is.
      const std::string plain = key.substr(0, key.rfind('#'));
      if (!used.contains(plain) && !literals.contains(plain))
        Add(table.file, LineOf(table.text, key), false, "key \"" + key + "\" is not used");
      if (isEnglish) continue;
      // A key English lacks, such as a plural form only this language needs, has nothing to be
      // compared with.
      if (auto base = english->second.entries.find(key); base != english->second.entries.end()) {
        // Compared as sets, so order and repetition are free: "{1} / {0}" agrees with "{0} of
        // {1}", but dropping {1} is reported.
        const auto want = Placeholders(base->second), got = Placeholders(text);
        if (want != got)
          Add(table.file, LineOf(table.text, key), false,
              "\"" + key + "\" has placeholders " + List(got) + ", English has " + List(want));
      }
    }
  }
  return findings;
}

}  // namespace Lorvane::Localization
