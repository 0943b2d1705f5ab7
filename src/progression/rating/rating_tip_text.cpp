/*
 * Assembles the rating tip as one string and lists the score rows of the widget. Build asks the
 * source for each localized text, fills its places, joins the parts through the optional layout
 * hook and hands the finished string to the optional shaping hook at the end. A text the language
 * lacks drops its own part instead of failing the whole tip. Full marks and grade thresholds are
 * read from the rating rules.
 */
#include "progression/rating/rating_tip_text.h"

#include <array>
#include <cctype>

#include "progression/rating/rating_rule.h"

namespace Lorvane::Strategy::Rating {

namespace {

constexpr const char* kHighlight = "#FFF335";

struct Category {
  const char* name;
  int full;
  const char* sentence;
  int argument;  // -1: the sentence takes none
};
// The order ties each entry to the same slot of the names array in Build. The arguments are
// literals to be kept in step with the rules: 25.0 s still gives 10 - ceil(0 / 5) = 10 points,
// while 26 s gives 9.
constexpr std::array<Category, 4> kCategories{{
    {"No Props Used", RatingRule::fullItemScore, "Complete a level without using any items.", -1},
    {"One-time Pass", RatingRule::fullOneTimeScore, "Complete a level on the first try.", -1},
    {"Perfect Time", RatingRule::fullTimeScore, "Complete the level within 25s.", 25},
    {"Winning Streak", RatingRule::fullWinningStreakScore,
     "The more winning streaks, the more scores you get, and you can get up to 20 scores.", 20},
}};

class Builder {
 public:
  explicit Builder(const RatingTipText::Source& s) : source(s) {}

  bool Text(const std::string& key, std::string& out) const {
    out.clear();
    return source.tryGetText && source.tryGetText(key, out);
  }
  std::string Layout(const std::vector<std::string>& parts) const {
    if (source.layout) return source.layout(parts);
    std::string joined;
    for (const auto& p : parts) joined += p;
    return joined;
  }
  std::string Upper(const std::string& text) const {
    if (source.toUpper) return source.toUpper(text);
    std::string upper = text;
    // The cast matters for UTF-8 bytes above 127, which may be negative as char and are then
    // invalid input for toupper.
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
  }
  std::string Bullet(const std::string& text) const { return Layout({"    ", "-", text}) + "\n\n"; }

  // Held by reference, so the source must outlive the builder.
  const RatingTipText::Source& source;
};

}  // namespace

std::string RatingTipText::FormatNamed(std::string text, const std::string& name, const std::string& value) {
  const std::string token = "{" + name + "}";
  // The search resumes behind the inserted value, so a value that itself contains the token cannot
  // loop forever.
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
  return text;
}

std::string RatingTipText::Build(const Source& source) {
  const Builder b(source);
  std::string result, text;
  if (b.Text("Your final score consists of Basic Scores and Extra Scores.", text)) result += b.Bullet(text);
  if (b.Text("Basic Scores are points earned for completing each level.", text)) result += b.Bullet(text);

  std::array<std::string, 4> names;
  bool allNames = true;
  for (std::size_t i = 0; i < kCategories.size(); ++i) allNames = b.Text(kCategories[i].name, names[i]) && allNames;
  // One missing category name leaves out both the summary line and all four explanations.
  if (allNames) {
    std::string extras;
    if (b.Text("Extra Scores include four categories, which are NO PROPS USED(5), ONE-TIME PASS(10), PERFECT "
               "TIME(10), WINNING STREAK(20).",
               extras)) {
      std::string joined;
      for (std::size_t i = 0; i < kCategories.size(); ++i) {
        // Overwrites the plain name with a label such as "NO PROPS USED(5)", which the
        // explanations below reuse; without the summary text they show the plain name.
        names[i] = b.Layout({b.Upper(names[i]), "(", std::to_string(kCategories[i].full), ")"});
        if (i > 0) joined += source.isArabic ? " , " : ", ";
        joined += names[i];
      }
      // The Arabic text takes the list at {0}; the others take the highlight colour at {0} and the
      // list at {1}.
      const std::string line = source.isArabic ? FormatNamed(extras, "0", joined)
                                               : FormatNamed(FormatNamed(extras, "0", kHighlight), "1", joined);
      result += b.Bullet(line);
    }
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
      std::string sentence;
      if (!b.Text(kCategories[i].sentence, sentence)) continue;
      if (kCategories[i].argument >= 0) sentence = FormatNamed(sentence, "0", std::to_string(kCategories[i].argument));
      result += b.Layout({"    ", "-", names[i], ":", " ", sentence}) + "\n\n";
    }
  }

  std::string grade;
  if (b.Text("{Level}: Get at least {value} scores.", grade)) {
    // F is left out because it needs no points; the S line reads "S: Get at least 35 scores." in
    // English.
    for (RatingLevel level : {RatingLevel::S, RatingLevel::A, RatingLevel::B, RatingLevel::C, RatingLevel::D}) {
      // Tables write the entry with named or with numbered places; both are filled.
      const std::string name(kRatingLevelNames.Name(level));
      const std::string value = std::to_string(RatingRule::GetRatingLevelNeedScore(level));
      std::string line = FormatNamed(FormatNamed(grade, "Level", name), "value", value);
      line = FormatNamed(FormatNamed(line, "0", name), "1", value);
      result += "    <color=#FFF335>" + line + "</color>\n";
    }
  }
  return source.fixText ? source.fixText(result) : result;
}

std::vector<RatingTipText::ScoreLine> RatingTipText::GetScoreLines(const RatingScore& score) {
  return {{"Basic Score", score.BasicScore(), score.FullBasicScore()},
          {"No Props Used", score.ItemScore(), score.FullItemScore()},
          {"One-time Pass", score.OneTimeScore(), score.FullOneTimeScore()},
          {"Perfect Time", score.TimeScore(), score.FullTimeScore()},
          {"Winning Streak", score.WinningStreakScore(), score.FullWinningStreakScore()}};
}

std::string RatingTipText::ScoreValueText(int score, int full) { return std::to_string(score) + "/" + std::to_string(full); }

}  // namespace Lorvane::Strategy::Rating
