/*
 * Checks a content folder and collects findings, each an error or a warning. Run sorts the files,
 * checks the level files, then the daily challenges, the configuration and the interface texts.
 * That order matters: CheckLevelFile fills levelCounts_ and normalQuestionCounts_, which the daily
 * challenge and configuration checks read. In levelCounts_ no entry means that no file was found,
 * -1 a file that could not be read, and 0 or more its number of levels.
 */
#include "linter.h"

#include "localization/table_lint.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

#include "content/configure/configure_manager.h"
#include "content/core/common_question.h"
#include "content/core/csv_reader.h"
#include "content/core/data_error.h"
#include "content/core/riddles/riddles_question.h"
#include "content/core/text_encoding.h"
#include "content/utility.h"
#include "content_layout.h"
#include "file_io.h"
#include "frame/const_value.h"

namespace fs = std::filesystem;

namespace Lorvane::ContentTool {

namespace {

using Core::TextEncoding;

// Case and spacing do not make two texts different for a player.
std::string Normalize(std::string_view text) {
  // Runs of blanks shrink to one space, blanks at either end vanish, and ASCII capitals become
  // small: "  What\tIs  It " gives "what is it". Other bytes pass unchanged, so accented capitals
  // stay different from their small forms.
  std::string out;
  bool space = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      space = !out.empty();
      continue;
    }
    // The space is written only when another character follows, which is how trailing blanks get
    // lost.
    if (space) out.push_back(' ');
    space = false;
    out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return out;
}

// The joined form serves for both the length limit and the search for repeats, so the commas count
// as characters.
std::string JoinItems(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
  return out;
}

// The numbers of the {n} placeholders of a text.
std::set<int> Placeholders(std::string_view text) {
  std::set<int> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    // At most four digits are read, which keeps n within 9999: {12} yields 12, while {}, {x} and
    // {12345} yield nothing. A number used twice is stored once.
    std::size_t j = i + 1;
    int n = 0;
    while (j < text.size() && j - i <= 4 && text[j] >= '0' && text[j] <= '9') n = n * 10 + (text[j++] - '0');
    if (j > i + 1 && j < text.size() && text[j] == '}') found.insert(n);
  }
  return found;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string Name(GameFramework::Localization::Language l) { return std::string(GameFramework::Localization::ToString(l)); }

}  // namespace

std::string Linter::Finding::ToString() const {
  std::string out = file;
  if (line > 0) out += ":" + std::to_string(line);
  out += ": ";
  if (!error) out += "warning: ";
  return out + message;
}

void Linter::Add(const std::string& file, int line, bool error, std::string message) {
  findings_.push_back({file, line, error, std::move(message)});
}

int Linter::Errors() const {
  return static_cast<int>(std::count_if(findings_.begin(), findings_.end(), [](const Finding& f) { return f.error; }));
}

// Whatever is not an error is a warning, so the two counts add up to the size of the list.
int Linter::Warnings() const { return static_cast<int>(findings_.size()) - Errors(); }

// Starts from empty results, so it can be called again; the returned reference is to findings_,
// which the next call refills.
const std::vector<Linter::Finding>& Linter::Run() {
  findings_.clear();
  levelCounts_.clear();
  normalQuestionCounts_.clear();
  std::error_code ec;
  if (!fs::is_directory(source_, ec)) {
    Add(source_.string(), 0, true, "not a folder");
    return findings_;
  }
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(source_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  // Directory iteration has no fixed order; sorting makes the findings come out the same way on
  // every run.
  std::sort(files.begin(), files.end());

  std::vector<std::pair<fs::path, Language>> dailyChallenges;
  for (const auto& file : files) {
    // generic_string gives '/' on every platform, as ContentLayout expects.
    const std::string relative = file.lexically_relative(source_).generic_string();
    Language language{};
    if (ContentLayout::IsLevelSource(relative)) {
      ContentLayout::LevelFile level;
      try {
        level = ContentLayout::ParseLevelSource(relative);
      } catch (const std::exception& e) {
        // A file in a wrongly named folder gets this one error and is not read.
        Add(file.string(), 0, true, e.what());
        continue;
      }
      CheckLevelFile(file.string(), FileIO::Read(file), level.language, level.mode);
    } else if (ContentLayout::IsDailyChallengeSource(relative, language)) {
      dailyChallenges.emplace_back(file, language);
    }
  }
  // These need every level file read first.
  for (const auto& [file, language] : dailyChallenges) CheckDailyChallenge(file.string(), FileIO::Read(file), language);
  CheckConfig();
  // Interface texts: keys used but missing, and keys nothing uses (a tree
  // without interface texts, such as a level-only fixture, has none to check).
  if (fs::is_directory(source_ / "Lorvane" / "Localizations", ec)) {
    Lorvane::Localization::TableLint tables(source_);
    for (const auto& f : tables.Run()) Add(f.file, f.line, f.error, f.message);
  }
  return findings_;
}

// Checks a level file in stages: encoding, the game's reader, then row by row. A failure in the
// first two ends the check and records -1, so later checks stay quiet about counts they cannot
// know.
void Linter::CheckLevelFile(const std::string& file, std::string_view text, Language language, GameMode mode) {
  if (!TextEncoding::IsValidUtf8(text)) {
    Add(file, 0, true, "not UTF-8 text (at byte " + std::to_string(TextEncoding::ValidPrefix(text)) + ")");
    levelCounts_[language][mode] = -1;
    return;
  }
  auto reader = Utility::CreateReader(mode);
  // The game's own reader first: a file it rejects is one error, and the
  // row checks below would only repeat it.
  try {
    reader->Parse(text, ConstValue::chapterLevelCount);
  } catch (const Core::DataError& e) {
    Add(file, e.Line(), true, e.Message());
    levelCounts_[language][mode] = -1;  // present but unreadable
    return;
  }
  if (mode != GameMode::Normal && !(mode == GameMode::Riddles && language == Language::English))
    Add(file, 0, false, "the game does not load " + std::string(ToString(mode)) + " levels of " + Name(language));

  const std::size_t maxRows = mode == GameMode::Riddles ? ConstValue::riddlesLevelQuestionCount
                                                        : static_cast<std::size_t>(ConstValue::levelQuestionCount);
  // The rows are read a second time, since the checks below need the line number and level number
  // of each one.
  Core::CsvReader csv(text);
  Core::CsvReader::Row row;
  int line = 0;
  csv.Next(row, line);  // header
  int level = 0;
  std::size_t rowsInLevel = 0;
  int levelLine = 0;
  int lastLine = 0;
  int questions = 0;
  std::map<std::string, int> texts;
  // Runs when a new level starts and once after the loop for the last one. Level 0 means that no
  // row has come yet, so there is nothing to close.
  auto closeLevel = [&] {
    if (level > 0 && mode == GameMode::Normal && rowsInLevel < maxRows)
      Add(file, levelLine, false,
          "level " + std::to_string(level) + " has " + std::to_string(rowsInLevel) + " of " +
              std::to_string(maxRows) + " questions");
  };

  while (csv.Next(row, line)) {
    lastLine = line;
    const int number = std::stoi(row[0]);  // the reader accepted it
    // Each row must carry the current level number or the next one. After rows 1 and 1, a row
    // numbered 3 is an error, expected 1 or 2, yet it is counted as level 2.
    if (number != level) {
      if (number != level + 1)
        Add(file, line, true,
            "level number " + std::to_string(number) + " does not follow " + std::to_string(level) + " (expected " +
                (level > 0 ? std::to_string(level) + " or " : "") + std::to_string(level + 1) + ")");
      // Must come before the counters change, because it reports the level that just ended.
      closeLevel();
      ++level;  // the game opens exactly one level, whatever the number
      rowsInLevel = 0;
      levelLine = line;
    }
    // Equality rather than greater-than reports only the first surplus row of a level: with a
    // limit of 1 the second row is reported and the third is not.
    if (++rowsInLevel == maxRows + 1)
      Add(file, line, true,
          "level " + std::to_string(level) + " has more than " + std::to_string(maxRows) +
              (maxRows == 1 ? " row" : " rows"));
    ++questions;

    auto question = reader->ParseQuestion(row);
    if (auto* common = dynamic_cast<Core::CommonQuestion*>(question.get())) {
      const auto& options = common->Options();
      if (Normalize(common->Text()).empty()) Add(file, line, true, "the question text is empty");
      if (TextEncoding::Length(common->Text()) > limits_.questionText)
        Add(file, line, true,
            "the question text is " + std::to_string(TextEncoding::Length(common->Text())) +
                " characters, more than the " + std::to_string(limits_.questionText) + " that fit");
      const auto placeholders = Placeholders(common->Text());
      // The set is sorted and free of repeats, so starting at 0 and ending at size - 1 leaves no
      // room for a gap. {0} and {2} give size 2 with last number 2, not 1, and fail.
      const bool numbered =
          placeholders.empty() || (*placeholders.begin() == 0 &&
                                   *placeholders.rbegin() == static_cast<int>(placeholders.size()) - 1);
      if (!numbered) Add(file, line, true, "the placeholders must be numbered {0}, {1}, ... without gaps");
      // Text without placeholders takes one whole option; otherwise an option needs one item per
      // placeholder.
      const std::size_t items = placeholders.empty() ? 1 : placeholders.size();
      std::map<std::string, std::size_t> seen;
      for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string label = i == 0 ? "the answer" : "wrong option " + std::to_string(i);
        const std::string joined = JoinItems(options[i]->Items());
        bool emptyItem = options[i]->Items().empty();
        for (const auto& item : options[i]->Items()) emptyItem = emptyItem || Normalize(item).empty();
        // One blank item is enough to call the option empty. Skipping the rest keeps two empty
        // options from being reported as repeats as well.
        if (emptyItem) {
          Add(file, line, true, label + " is empty");
          continue;
        }
        // Without sound numbering there is no item count to hold the options to.
        if (numbered && options[i]->Items().size() != items)
          Add(file, line, true,
              label + " has " + std::to_string(options[i]->Items().size()) + " items but the text has " +
                  (placeholders.empty() ? "no placeholders" : std::to_string(placeholders.size()) + " placeholders"));
        if (TextEncoding::Length(joined) > limits_.option)
          Add(file, line, true,
              label + " is " + std::to_string(TextEncoding::Length(joined)) + " characters, more than the " +
                  std::to_string(limits_.option) + " that fit");
        // emplace keeps the first index for a text, so every later copy is reported against the
        // earliest option.
        auto [it, fresh] = seen.emplace(Normalize(joined), i);
        if (!fresh) {
          const std::size_t j = it->second;
          Add(file, line, true,
              label + " repeats " + (j == 0 ? std::string("the answer") : "wrong option " + std::to_string(j)) + " " +
                  Quoted(joined));
        }
      }
      // `texts` covers the whole file, so a repeat in another level counts too. Blank texts are
      // left out, as they already have their own error.
      auto [it, fresh] = texts.emplace(Normalize(common->Text()), line);
      if (!fresh && !it->first.empty()) Add(file, line, true, "the same question as line " + std::to_string(it->second));
    } else if (auto* riddle = dynamic_cast<Core::Riddles::RiddlesQuestion*>(question.get())) {
      if (Normalize(riddle->Text()).empty()) Add(file, line, true, "the riddle text is empty");
      if (riddle->Answer().empty()) Add(file, line, true, "the answer is empty");
      if (TextEncoding::Length(riddle->Text()) > limits_.riddleText)
        Add(file, line, true,
            "the riddle text is " + std::to_string(TextEncoding::Length(riddle->Text())) +
                " characters, more than the " + std::to_string(limits_.riddleText) + " that fit");
      if (TextEncoding::Length(riddle->Answer()) > limits_.riddleAnswer)
        Add(file, line, true,
            "the answer has " + std::to_string(TextEncoding::Length(riddle->Answer())) + " letters, more than the " +
                std::to_string(limits_.riddleAnswer) + " slots that fit");
      if (TextEncoding::Length(riddle->Key()) > limits_.riddleKey)
        Add(file, line, true,
            "the key has " + std::to_string(TextEncoding::Length(riddle->Key())) + " letters, more than the " +
                std::to_string(limits_.riddleKey) + " tiles that fit");
      // The board compares letters exactly, so case counts.
      std::multiset<std::string> pool;
      // One entry per tile: with key "ABC", the answer "ABBA" uses up A and B, and the second B
      // and second A end up in `missing` as "BA".
      for (auto& letter : TextEncoding::Characters(riddle->Key())) pool.insert(letter);
      std::string missing;
      for (auto& letter : TextEncoding::Characters(riddle->Answer())) {
        auto found = pool.find(letter);
        if (found == pool.end()) {
          missing += letter;
        } else {
          // Erasing by iterator takes out a single tile; erasing by value would remove all equal
          // letters.
          pool.erase(found);
        }
      }
      if (!missing.empty())
        Add(file, line, true,
            "the answer " + Quoted(riddle->Answer()) + " cannot be built from the key " + Quoted(riddle->Key()) +
                " (missing " + Quoted(missing) + ")");
      auto [it, fresh] = texts.emplace(Normalize(riddle->Text()), line);
      if (!fresh && !it->first.empty()) Add(file, line, true, "the same riddle as line " + std::to_string(it->second));
    }
  }
  closeLevel();
  if (level % ConstValue::chapterLevelCount != 0)
    Add(file, lastLine, true,
        std::to_string(level) + " levels is not a multiple of " + std::to_string(ConstValue::chapterLevelCount) +
            ": the short last chapter would be counted as full");
  // Recorded even when rows had errors, because the file could be read and its count is known.
  levelCounts_[language][mode] = level;
  if (mode == GameMode::Normal) normalQuestionCounts_[language] = questions;
}

// Relies on CheckLevelFile having seen the Normal file of the same language. For a well-formed
// list it stays silent if that file was unreadable, gives one error if there was none, and
// otherwise checks each entry against the question count.
void Linter::CheckDailyChallenge(const std::string& file, std::string_view text, Language language) {
  nlohmann::json list;
  try {
    list = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    Add(file, 0, true, std::string("not valid JSON: ") + e.what());
    return;
  }
  if (!list.is_array()) {
    Add(file, 0, true, "must be a JSON list of question indices");
    return;
  }
  const auto byLanguage = levelCounts_.find(language);
  if (byLanguage != levelCounts_.end() && byLanguage->second.contains(GameMode::Normal) &&
      byLanguage->second.at(GameMode::Normal) < 0)
    return;  // its Normal file is already reported as unreadable
  const auto found = normalQuestionCounts_.find(language);
  if (found == normalQuestionCounts_.end()) {
    Add(file, 0, true,
        "none of its " + std::to_string(list.size()) + " questions exists: " +
            ContentLayout::LevelSource(language, GameMode::Normal) + " is missing");
    return;
  }
  const int count = found->second;
  // Holds only indices that exist, so a missing one listed twice counts as missing twice, not as a
  // repeat.
  std::set<long long> seen;
  int missing = 0;
  constexpr int kShown = 10;  // then one line for the rest
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& v = list[i];
    if (!v.is_number_integer()) {
      Add(file, 0, true, "entry " + std::to_string(i) + " is not an integer");
      continue;
    }
    const auto index = v.get<long long>();
    // Indices start at 0, so with 80 questions the last one is 79.
    if (index < 0 || index >= count) {
      // The tally goes on past the limit: 25 bad entries give ten messages and one line saying 15
      // more.
      if (++missing <= kShown)
        Add(file, 0, true,
            "entry " + std::to_string(i) + ": question " + std::to_string(index) + " does not exist (" +
                Name(language) + " Normal has " + std::to_string(count) + " questions)");
    } else if (!seen.insert(index).second) {
      Add(file, 0, false, "entry " + std::to_string(i) + ": question " + std::to_string(index) + " is listed twice");
    }
  }
  if (missing > kShown)
    Add(file, 0, true, "and " + std::to_string(missing - kShown) + " more entries name questions that do not exist");
}

void Linter::CheckConfig() {
  const fs::path path = source_ / ContentLayout::kConfigSource;
  const std::string file = path.string();
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    Add(file, 0, true, "missing: the game cannot start without its configuration");
    return;
  }
  std::string error;
  const auto config = Configure::ConfigureManager::TryFromJson(FileIO::Read(path), error);
  if (!config) {
    Add(file, 0, true, error);
    return;
  }
  const auto& localization = config->Localization();
  // Collects disabled languages too, for the completeness check after the loop.
  std::set<Language> listed;
  bool defaultEnabled = false;
  for (const auto& entry : localization.LanguageConfigures()) {
    const auto& info = entry.LanguageInfo();
    const std::string name = Name(info.Language());
    if (!listed.insert(info.Language()).second) Add(file, 0, true, name + " is listed more than once");
    if (info.TwoLetterISOLanguageName().size() != 2)
      Add(file, 0, true, name + ": the ISO language name must have two letters");
    if (info.DisplayName().empty()) Add(file, 0, true, name + ": the display name is empty");
    if (info.Language() == localization.DefaultLanguage() && info.Enable()) defaultEnabled = true;
    // For a disabled language the level files and counts do not matter, but its name and code have
    // been checked by now.
    if (!info.Enable()) continue;
    const auto counts = levelCounts_.find(info.Language());
    if (counts == levelCounts_.end() || !counts->second.contains(GameMode::Normal))
      Add(file, 0, false, name + " is enabled but " + ContentLayout::LevelSource(info.Language(), GameMode::Normal) +
                              " is missing");
    for (const auto& mode : entry.LanguageLevelConfig().Modes()) {
      if (counts == levelCounts_.end() || !counts->second.contains(mode.Mode())) continue;
      const int actual = counts->second.at(mode.Mode());
      // -1 marks a file already reported as unreadable, so its count is not compared.
      if (actual >= 0 && actual != mode.Count())
        Add(file, 0, false,
            name + " " + std::string(ToString(mode.Mode())) + ": the count says " + std::to_string(mode.Count()) +
                " levels, the file has " + std::to_string(actual));
    }
  }
  // Depends on the Language values running from 0 to Count() - 1 in step with the name table.
  for (std::size_t i = 0; i < GameFramework::Localization::kLanguageNames.Count(); ++i) {
    const auto l = static_cast<Language>(i);
    if (!listed.contains(l)) Add(file, 0, false, Name(l) + " is not in the language list");
  }
  if (!defaultEnabled)
    Add(file, 0, true, "the default language " + Name(localization.DefaultLanguage()) + " is not an enabled language");

  std::set<Configure::Configures::ProductType> products;
  for (const auto& p : config->Purchase().ProductInfos()) {
    const std::string name(Configure::Configures::kProductTypeNames.Name(p.Type()));
    if (!products.insert(p.Type()).second) Add(file, 0, true, "product " + name + " is listed more than once");
    if (p.GemCount() < 0 || p.ItemCount() < 0) Add(file, 0, true, "product " + name + " grants a negative amount");
  }
  // The set holds distinct types, so a size below the table's count means that some type is
  // absent.
  if (products.size() != Configure::Configures::kProductTypeNames.Count())
    Add(file, 0, false, "not every product type is in the product list");

  const auto& daily = config->Strategy().DailyReward();
  // The number of reward types is the upper bound for the reset day, as every step needs a type of
  // its own.
  const int steps = static_cast<int>(Strategy::DailyReward::kDailyRewardTypeNames.Count());
  if (daily.ResetDay() < 1 || daily.ResetDay() > steps)
    Add(file, 0, true, "the daily reward reset day must be between 1 and " + std::to_string(steps));
  std::set<int> days;
  std::set<Strategy::DailyReward::DailyRewardType> types;
  for (const auto& step : daily.DailyRewardInfos()) {
    if (!days.insert(step.Day()).second) Add(file, 0, true, "daily reward day " + std::to_string(step.Day()) + " is listed twice");
    if (!types.insert(step.Type()).second)
      Add(file, 0, true,
          "daily reward button " + std::string(Strategy::DailyReward::kDailyRewardTypeNames.Name(step.Type())) +
              " is used twice");
    if (step.GemCount() <= 0) Add(file, 0, true, "daily reward day " + std::to_string(step.Day()) + " grants no gems");
  }
  // Looks for gaps: with a reset day of 3 and steps for days 1 and 3, day 2 is reported.
  for (int d = 1; d <= daily.ResetDay(); ++d)
    if (!days.contains(d)) Add(file, 0, true, "daily reward day " + std::to_string(d) + " has no step");
}

}  // namespace Lorvane::ContentTool
