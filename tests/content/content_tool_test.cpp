/*
 * Checks the content tool's packer, linter and command line against a private copy of the fixture
 * tree. A test usually overwrites one or more source files, runs Packer or Linter directly or the
 * built tool through a shell, and then looks at the packed files, the findings or the exit status.
 * The lint rules share one parameterized test, with each case giving a file, its new text and the
 * finding it must draw. Many expected counts and line numbers rest on the fixture's contents, such
 * as four English levels in each mode, so changing the fixture means changing the numbers here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/configure/configure_manager.h"
#include "content/core/data_error.h"
#include "content/utility.h"
#include "content_test_support.h"
#include "linter.h"
#include "packer.h"

using namespace Lorvane;
using namespace ContentTest;
using Lorvane::ContentTool::Linter;
using Lorvane::ContentTool::Packer;

namespace {

// Paths are relative to the tree root, so they can be joined to the source or the packed folder
// and also appear in expected messages. The level CSV files and the configuration lose their
// extension when packed; the daily list keeps its own.
const std::string kNormal = "Lorvane/Levels/English/Normal/Level.csv";
const std::string kRiddles = "Lorvane/Levels/English/Riddles/Level.csv";
const std::string kDaily = "Lorvane/DailyChallengLevels/English/Level.json";
const std::string kConfig = "Lorvane/Configs/Config.json";

// A collection holds its levels in chapters, so the total is summed over them.
int LevelCount(const Core::Collection& c) {
  int n = 0;
  for (const auto& chapter : c.Chapters()) n += static_cast<int>(chapter.Levels().size());
  return n;
}

// A copy of the fixture tree that a test may change.
class ContentTreeTest : public ::testing::Test {
 protected:
  // Tests write into this copy, so the shared fixture stays as it is and tests do not depend on
  // each other's order.
  void SetUp() override {
    fs::copy(Fixtures() + "/assets", source, fs::copy_options::recursive);
  }
  void Write(const std::string& relative, const std::string& bytes) { WriteFile(source / relative, bytes); }
  // The arguments go to a shell as they are, so callers put paths in single quotes themselves.
  std::string Tool(const std::string& args) { return std::string(LORVANE_CONTENT_TOOL) + " " + args; }

  // Must stay ahead of the two paths: members are initialized in declaration order and both are
  // built from it.
  TempDir dir;
  fs::path source = dir / "assets";
  fs::path packed = dir / "packed";
};

// ---- pack ----

TEST_F(ContentTreeTest, PackEnciphersLevelsAndConfigAndCopiesTheRest) {
  Write("Lorvane/Profile/IdLib/English.txt", "Ann\nBo\n");
  // A dot file, which the packer must leave out.
  Write("Lorvane/.keep", "");
  WriteFile(packed / kConfig, "{\"plain\": true}");  // an old plain copy
  const auto report = Packer(source, packed).Run();
  // The one removed file is the plain configuration written above, which no longer belongs in the
  // packed tree.
  EXPECT_EQ(report.removed, 1);
  // None of the outputs existed before this run, so each counted file had to be written.
  EXPECT_EQ(report.written, report.files);

  EXPECT_FALSE(fs::exists(packed / kNormal)) << "the plain source is not shipped";
  EXPECT_FALSE(fs::exists(packed / kConfig));
  EXPECT_FALSE(fs::exists(packed / "Lorvane/.keep"));
  EXPECT_EQ(ReadFile(packed / "Lorvane/Profile/IdLib/English.txt"), "Ann\nBo\n");
  // The daily list is shipped as plain JSON, byte for byte.
  EXPECT_EQ(ReadFile(packed / kDaily), ReadFile(source / kDaily));

  const auto normal = Bytes(ReadFile(packed / "Lorvane/Levels/English/Normal/Level"));
  // Reading the packed bytes back through the game's own parser shows that the game can use what
  // the packer wrote.
  EXPECT_EQ(LevelCount(Utility::Parse(normal, GameMode::Normal)), 4);
  const auto riddles = Bytes(ReadFile(packed / "Lorvane/Levels/English/Riddles/Level"));
  EXPECT_EQ(LevelCount(Utility::Parse(riddles, GameMode::Riddles)), 4);
  const auto config = Configure::ConfigureManager::FromPackagedText(ReadFile(packed / "Lorvane/Configs/Config"));
  EXPECT_EQ(config, Configure::ConfigureManager::FromJson(ReadFile(source / kConfig)));
}

TEST_F(ContentTreeTest, PackRewritesOnlyChangedOutputsAndDropsStaleOnes) {
  Write("Lorvane/Profile/ValidCharacters.txt", "abc");
  Packer(source, packed).Run();
  const auto normalOut = packed / "Lorvane/Levels/English/Normal/Level";
  const auto riddlesOut = packed / "Lorvane/Levels/English/Riddles/Level";
  // Moves both outputs an hour back, so a rewrite shows in the time stamp even where the file
  // system keeps coarse times.
  const auto old = fs::last_write_time(normalOut) - std::chrono::hours(1);
  fs::last_write_time(normalOut, old);
  fs::last_write_time(riddlesOut, old);

  std::string riddles = ReadFile(source / kRiddles);
  // Swaps two letters and keeps the length, so the packer has to notice a change of content and
  // not just of size.
  riddles.replace(riddles.find("BOTTLE"), 6, "BOTTEL");
  Write(kRiddles, riddles);
  fs::remove(source / "Lorvane/Profile/ValidCharacters.txt");
  const auto report = Packer(source, packed).Run();

  // Only the riddles output is written again; the single removal is the text file whose source was
  // deleted above.
  EXPECT_EQ(report.written, 1);
  EXPECT_EQ(report.removed, 1);
  EXPECT_EQ(fs::last_write_time(normalOut), old) << "unchanged source, untouched output";
  EXPECT_NE(fs::last_write_time(riddlesOut), old);
  EXPECT_FALSE(fs::exists(packed / "Lorvane/Profile/ValidCharacters.txt"));
}

TEST_F(ContentTreeTest, PackRefusesMalformedSources) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {kNormal, "Level,Tip,Question,Answer,W1,W2,W3\n1,False,Q,a,b,c,d\n1,Maybe,Q,a,b,c,d\n",
       kNormal + ":3: tip \"Maybe\" is neither True nor False"},
      {kRiddles, "Level,Text,Answer,Key\n1,Riddle,EGG\n", kRiddles + ":2: a Riddles row needs 4 cells"},
      {kConfig, "{ not json", kConfig + ": configuration is not valid JSON"},
      {kConfig, R"({"localization": {"default language": "Elvish"}})", "\"Elvish\" is not a Language"},
      {"Lorvane/Levels/Klingon/Normal/Level.csv", "h\n", "\"Klingon\" is not a language name"},
      {kNormal, "Level,Tip\n1,False,Caf\xE9,a,b,c,d\n", kNormal + ": not UTF-8 text"},
  };
  for (const auto& [file, text, message] : cases) {
    // Each case gets a new tree, so a bad file from one case cannot cause the error expected in
    // the next.
    TempDir tree;
    fs::copy(Fixtures() + "/assets", tree / "assets", fs::copy_options::recursive);
    WriteFile(tree / "assets" / file, text);
    try {
      Packer(tree / "assets", tree / "packed").Run();
      // Reached only when Run returned without throwing, which means the bad source was accepted.
      ADD_FAILURE() << file << ": packed";
    } catch (const std::runtime_error& e) {
      // An exception not derived from std::runtime_error is not caught here and fails the test by
      // itself.
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

// ---- lint ----

// Level 1 from `rows`, then three clean levels, so only the rows under test
// can draw a finding.
std::string NormalFile(const std::string& rows) {
  std::string text = "Level,Tip,Question,Answer,Wrong1,Wrong2,Wrong3\n" + rows;
  // Levels 2 to 4 get three questions each, which brings the file to four levels, a full chapter.
  // The text uses level * 10 + q, so level 2 gives 20, 21 and 22 and level 4 gives 40, 41 and 42:
  // no two filler questions are the same, and the duplicate rule stays quiet.
  for (int level = 2; level <= 4; ++level)
    for (int q = 0; q < 3; ++q)
      text += std::to_string(level) + ",False,Filler " + std::to_string(level * 10 + q) + "?,a,b,c,d\n";
  return text;
}

struct LintCase {
  // Used in failure messages only. The names hold spaces, which GoogleTest does not allow in test
  // names, so those are built from the case's index instead.
  const char* name;
  std::string file;
  std::string text;
  std::string finding;  // as printed, without the folder
};

// ContentTreeTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LintRuleTest : public ContentTreeTest, public ::testing::WithParamInterface<LintCase> {};

// The finding only has to be among those reported, since one bad row may break several rules. All
// findings are collected so that a failure can show what came out instead.
TEST_P(LintRuleTest, ReportsTheFaultWithItsLine) {
  const auto& c = GetParam();
  Write(c.file, c.text);
  Linter linter(source);
  std::string all;
  bool found = false;
  for (const auto& f : linter.Run()) {
    std::string printed = f.ToString();
    // Cuts the source folder and the slash after it, so the text starts with the same relative
    // path as the expected finding.
    printed.erase(0, source.string().size() + 1);
    all += printed + "\n";
    found = found || printed.find(c.finding) != std::string::npos;
  }
  EXPECT_TRUE(found) << c.name << "\nexpected: " << c.finding << "\ngot:\n" << all;
  // The fault must count as an error; a warning with the same text would not be enough.
  EXPECT_GT(linter.Errors(), 0) << c.name;
}

// One character more than the 150 that fit, so it tests the limit right at its edge.
const std::string kLong(151, 'x');

// Repeats are matched past case and spacing: "paris " repeats the answer Paris, and "same
// question?" repeats "Same  question?". A riddle's key must hold each letter as often as the
// answer needs it: EGG takes two G's and EGXY has one. Daily entries count questions from 0, so
// with 12 questions 11 is the last that exists and 12 draws the finding. Level numbers may stay or
// rise by one, so 3 after 1 is a skip.
INSTANTIATE_TEST_SUITE_P(
    Rules, LintRuleTest,
    ::testing::Values(
        LintCase{"unreadable row", kNormal, NormalFile("1,False,Q?,a,b,c\n"),
                 kNormal + ":2: a Normal row needs 7 cells, this one has 6"},
        LintCase{"empty text", kNormal, NormalFile("1,False, ,a,b,c,d\n"), kNormal + ":2: the question text is empty"},
        LintCase{"empty option", kNormal, NormalFile("1,False,Q?,a,b,,d\n"), kNormal + ":2: wrong option 2 is empty"},
        LintCase{"repeated option", kNormal, NormalFile("1,False,Q?,Paris,Lyon,paris ,Nice\n"),
                 kNormal + ":2: wrong option 2 repeats the answer \"paris \""},
        LintCase{"items do not match placeholders", kNormal,
                 NormalFile("1,False,The {0} and the {1}.,a|b,c|d,e,f|g\n"),
                 kNormal + ":2: wrong option 2 has 1 items but the text has 2 placeholders"},
        LintCase{"items without placeholders", kNormal, NormalFile("1,False,Q?,a|b,c,d,e\n"),
                 kNormal + ":2: the answer has 2 items but the text has no placeholders"},
        LintCase{"placeholder gap", kNormal, NormalFile("1,False,The {1}.,a,b,c,d\n"),
                 kNormal + ":2: the placeholders must be numbered"},
        LintCase{"duplicate question", kNormal, NormalFile("1,False,Same  question?,a,b,c,d\n1,False,same question?,e,f,g,h\n"),
                 kNormal + ":3: the same question as line 2"},
        LintCase{"text too long", kNormal, NormalFile("1,False," + kLong + ",a,b,c,d\n"),
                 kNormal + ":2: the question text is 151 characters, more than the 150 that fit"},
        LintCase{"numbering skips", kNormal,
                 "Level,Tip,Question,Answer,W1,W2,W3\n1,False,A?,a,b,c,d\n3,False,B?,a,b,c,d\n",
                 kNormal + ":3: level number 3 does not follow 1 (expected 1 or 2)"},
        LintCase{"four rows in a level", kNormal,
                 NormalFile("1,False,A?,a,b,c,d\n1,False,B?,a,b,c,d\n1,False,C?,a,b,c,d\n1,False,D?,a,b,c,d\n"),
                 kNormal + ":5: level 1 has more than 3 rows"},
        LintCase{"short last chapter", kNormal,
                 "Level,Tip,Question,Answer,W1,W2,W3\n1,False,A?,a,b,c,d\n2,False,B?,a,b,c,d\n",
                 kNormal + ":3: 2 levels is not a multiple of 4"},
        LintCase{"riddle not buildable", kRiddles,
                 "Level,Text,Answer,Key\n1,R1?,EGG,EGXY\n2,R2?,PIANO,PIANOX\n3,R3?,OWL,LWOX\n4,R4?,CAT,TACX\n",
                 kRiddles + ":2: the answer \"EGG\" cannot be built from the key \"EGXY\" (missing \"G\")"},
        LintCase{"riddle letters are case-sensitive", kRiddles,
                 "Level,Text,Answer,Key\n1,R1?,EGG,egg\n2,R2?,PIANO,PIANOX\n3,R3?,OWL,LWOX\n4,R4?,CAT,TACX\n",
                 kRiddles + ":2: the answer \"EGG\" cannot be built"},
        LintCase{"two riddles in a level", kRiddles,
                 "Level,Text,Answer,Key\n1,R1?,EGG,EGG\n1,R1b?,OWL,LWO\n2,R2?,CAT,TAC\n3,R3?,DOG,GOD\n4,R4?,COW,WOC\n",
                 kRiddles + ":3: level 1 has more than 1 row"},
        LintCase{"daily challenge past the end", kDaily, "[0, 12, -1]",
                 kDaily + ": entry 1: question 12 does not exist (English Normal has 12 questions)"},
        LintCase{"daily challenge not a list", kDaily, "{\"a\": 1}", kDaily + ": must be a JSON list"},
        LintCase{"config not json", kConfig, "{", kConfig + ": configuration is not valid JSON"},
        LintCase{"default language disabled", kConfig,
                 R"({"localization": {"default language": "Thai", "language list": []}})",
                 kConfig + ": the default language Thai is not an enabled language"}),
    [](const auto& info) { return "rule" + std::to_string(info.index); });

TEST_F(ContentTreeTest, LintPassesTheFixtureAndWarnsWithoutFailing) {
  Linter clean(source);
  // The counts are read only after Run, which does the checking.
  clean.Run();
  EXPECT_EQ(clean.Errors(), 0);
  EXPECT_EQ(clean.Warnings(), 0);

  // A level of two questions is playable, but worth a look.
  std::string normal = ReadFile(source / kNormal);
  // Cuts from the tip row of level 1 up to the first row of level 2. The tip is the third question
  // of level 1, so two questions are left there.
  normal.erase(normal.find("1,True,"), normal.find("2,False,") - normal.find("1,True,"));
  Write(kNormal, normal);
  Write(kDaily, "[0, 2, 4]");  // the last question moved up by one
  Linter warned(source);
  warned.Run();
  EXPECT_EQ(warned.Errors(), 0);
  // ASSERT, because the next line reads the first finding and must not run on an empty list.
  ASSERT_EQ(warned.Warnings(), 1);
  EXPECT_NE(warned.Findings()[0].ToString().find("warning: level 1 has 2 of 3 questions"), std::string::npos);
}

// ---- the command line ----

TEST_F(ContentTreeTest, LintCommandPrintsFileLineMessageAndFails) {
  // Run is qualified because inside a fixture the plain name would find the member Run of
  // ::testing::Test.
  EXPECT_EQ(ContentTest::Run(Tool("lint '" + source.string() + "'")).status, 0);
  // The answer and the first wrong option are both "a", which is enough to make the lint fail.
  Write(kNormal, NormalFile("1,False,Q?,a,a,c,d\n"));
  const auto result = ContentTest::Run(Tool("lint '" + source.string() + "'"));
  EXPECT_EQ(result.status, 1);
  // The command prints the full path of the file, unlike the rule cases above, where the folder is
  // cut off.
  EXPECT_NE(result.output.find((source / kNormal).string() + ":2: wrong option 1 repeats the answer"),
            std::string::npos)
      << result.output;
}

TEST_F(ContentTreeTest, StrictLintFailsOnWarnings) {
  std::string config = ReadFile(source / kConfig);
  // Both strings are 10 characters long. The first count of 4 in the file is the one for English
  // Normal, as the expected warning shows, and it now claims five levels too many.
  config.replace(config.find("\"count\": 4"), 10, "\"count\": 9");
  Write(kConfig, config);
  // The same tree passes without --strict and fails with it: a warning alone changes the exit
  // status only in strict mode.
  EXPECT_EQ(ContentTest::Run(Tool("lint '" + source.string() + "'")).status, 0);
  const auto strict = ContentTest::Run(Tool("lint --strict '" + source.string() + "'"));
  EXPECT_EQ(strict.status, 1);
  EXPECT_NE(strict.output.find("warning: English Normal: the count says 9 levels, the file has 4"), std::string::npos)
      << strict.output;
}

TEST_F(ContentTreeTest, DumpPrintsTheCollectionInFileOrder) {
  // Packs first, because the first dump below reads the enciphered level file and not its CSV
  // source.
  ASSERT_EQ(ContentTest::Run(Tool("pack '" + source.string() + "' '" + packed.string() + "'")).status, 0);
  const auto result =
      ContentTest::Run(Tool("dump '" + (packed / "Lorvane/Levels/English/Normal/Level").string() +
                            "' --language English --mode Normal"));
  // Stops here on failure, since the output would then be an error text that the JSON parser
  // throws on.
  ASSERT_EQ(result.status, 0) << result.output;
  const auto json = nlohmann::json::parse(result.output);
  EXPECT_EQ(json["levelCount"], 4);
  // Indexes start at 0, so this is the second question of level 2.
  const auto& second = json["chapters"][0]["levels"][1]["questions"][1];
  EXPECT_EQ(second["text"], "The {0} is the largest ocean and the {1} the second.");
  EXPECT_EQ(second["options"][0]["answer"], true);
  // The text has two placeholders, so the option carries two items, in the order of {0} and {1}.
  EXPECT_EQ(second["options"][0]["items"], (nlohmann::json{"Pacific", "Atlantic"}));
  EXPECT_EQ(json["chapters"][0]["levels"][0]["questions"][2]["tip"], true);

  // The same command also takes the plain CSV source, and here it runs without --language.
  const auto plain = ContentTest::Run(Tool("dump '" + (source / kRiddles).string() + "' --mode Riddles"));
  ASSERT_EQ(plain.status, 0) << plain.output;
  EXPECT_EQ(nlohmann::json::parse(plain.output)["chapters"][0]["levels"][3]["questions"][0]["answer"], "BOTTLE");

  auto damaged = ReadFile(packed / "Lorvane/Levels/English/Normal/Level");
  // Dropping a single byte at the end must be enough for the file to be refused.
  damaged.resize(damaged.size() - 1);
  WriteFile(dir / "damaged", damaged);
  const auto bad = ContentTest::Run(Tool("dump '" + (dir / "damaged").string() + "' --mode Normal"));
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.output.find("damaged"), std::string::npos) << bad.output;
}

TEST_F(ContentTreeTest, ConfigDumpAndCipherPipes) {
  ASSERT_EQ(ContentTest::Run(Tool("pack '" + source.string() + "' '" + packed.string() + "'")).status, 0);
  const auto dumped = ContentTest::Run(Tool("config-dump '" + (packed / "Lorvane/Configs/Config").string() + "'"));
  ASSERT_EQ(dumped.status, 0) << dumped.output;
  // Both sides are parsed before comparing, so differences in spacing or layout between dump and
  // source do not matter.
  EXPECT_EQ(Configure::ConfigureManager::FromJson(dumped.output),
            Configure::ConfigureManager::FromJson(ReadFile(source / kConfig)));

  // The newline and control bytes show whether the pipes pass data through unchanged; there is no
  // newline at the end, so an added one would show too.
  WriteFile(dir / "plain", "any bytes\n\x01\x02");
  const std::string in = "'" + (dir / "plain").string() + "'";
  // Runs the round trip once with raw cipher bytes and once with Base64 text.
  for (const char* form : {"", " --base64"}) {
    // A shell reports the status of the last command in a pipe, so the status checked below is
    // that of decrypt.
    const auto round =
        ContentTest::Run(Tool(std::string("encrypt") + form + " < " + in + " | " + Tool(std::string("decrypt") + form)));
    EXPECT_EQ(round.status, 0);
    EXPECT_EQ(round.output, "any bytes\n\x01\x02") << form;
  }
  // The build's key can be changed, and the wrong one is refused.
  const auto other = ContentTest::Run(Tool("--key Zz9Zz9Zz encrypt < " + in + " | " + Tool("decrypt")));
  EXPECT_NE(other.status, 0);
  // The error redirection that Run appends applies to the last command of the pipe, decrypt, so
  // its message ends up in the output.
  EXPECT_NE(other.output.find("wrong key or damaged data"), std::string::npos) << other.output;
  // An unknown command gives status 2, while a known command that fails, as with the key on the
  // next line, gives 1.
  EXPECT_EQ(ContentTest::Run(Tool("frobnicate")).status, 2);
  EXPECT_EQ(ContentTest::Run(Tool("--key short encrypt < " + in)).status, 1);
}

}  // namespace
