// The running challenge remembers the language it was drawn for: stored
// records keep reading as before, and a challenge is never resumed over
// another language's questions.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/core/collection.h"
#include "content/core/common_question.h"
#include "engine/random.h"
#include "gameplay/gameplay_links.h"
#include "progression/daily_challenge/daily_challenge_manager.h"
#include "storage/framework/json_codec.h"
#include "storage/storage_datas/contrast_data.h"
#include "storage/storage_datas/daily_challenge_data.h"
#include "storage/storage_datas/daily_challenged_data.h"

namespace {

using GameFramework::Storage::Json;
using GameFramework::Storage::JsonCodec;
using Lorvane::Strategy::DailyChallenge::ChallengeInfo;
using Lorvane::Strategy::DailyChallenge::DailyChallengeManager;
using Language = GameFramework::Localization::Language;

// Errors from the parser or the codec pass through to the caller. If the codec leaves the optional
// empty, the result is a default ChallengeInfo.
ChallengeInfo Read(const std::string& text) {
  std::optional<ChallengeInfo> info;
  JsonCodec::Read(Json::parse(text), info, "challengeInfo");
  return info.value_or(ChallengeInfo{});
}

// dump() without an indent gives compact text, so a result can be compared with a stored record
// character by character.
std::string Write(const ChallengeInfo& info) {
  Json out;
  JsonCodec::Write(out, info);
  return out.dump();
}

TEST(ChallengeLanguageTest, OldRecordsReadAndWriteBackUnchanged) {
  const std::string old = R"({"questions":[3,14,15],"currentQuestion":1,"correctCount":1,"time":12.5})";
  const ChallengeInfo info = Read(old);
  EXPECT_FALSE(info.language.has_value());
  EXPECT_EQ(info.questions, (std::vector<int>{3, 14, 15}));
  EXPECT_EQ(Write(info), old);

  const std::string tagged =
      R"({"questions":[3],"currentQuestion":0,"correctCount":0,"time":25.0,"language":1})";
  const ChallengeInfo spanish = Read(tagged);
  EXPECT_EQ(spanish.language, Language::Spanish);
  EXPECT_EQ(Write(spanish), tagged);
  // A null language is an unknown one, as in an old record.
  EXPECT_FALSE(Read(R"({"questions":[3],"language":null})").language.has_value());
  // A language of the wrong kind is a format error of the record, never a guess.
  EXPECT_ANY_THROW(Read(R"({"questions":[3],"language":true})"));
}

// Runs the manager without a registry: its links lead to the members below, so a test changes what
// the manager sees by assigning to them.
class ChallengeLanguageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Random::Seed(3);
    for (auto language : {Language::English, Language::Spanish}) {
      auto c = std::make_shared<Lorvane::Core::Collection>();
      // 90 questions per language make 30 levels in 8 chapters, the last holding only two levels.
      // The chapter check comes first because every twelfth question opens both, and the level
      // needs a chapter to go into.
      for (int i = 0; i < 90; ++i) {
        if (i % 12 == 0) c->Chapters().emplace_back();
        if (i % 3 == 0) c->Chapters().back().Levels().emplace_back();
        auto q = std::make_shared<Lorvane::Core::CommonQuestion>();
        // The text starts with the language's name, as in "Spanish 0", which later shows whose
        // collection a drawn question came from.
        q->SetText(std::string(ToString(language)) + " " + std::to_string(i));
        c->Chapters().back().Levels().back().Questions().push_back(q);
      }
      collections[language] = c;
    }
    manager.links.challengeData = [this] { return &data; };
    manager.links.challengedData = [this] { return &challenged; };
    manager.links.normalUnlockLevel = [] { return 12; };
    // Read at each call, so assigning `language` in a test switches the player's language for the
    // manager at once.
    manager.links.currentLanguage = [this] { return language; };
    manager.links.normalCollection = [this](Language l) { return collections[l]; };
    manager.links.loadChallengeLevel = [](Language, std::string& text) {
      text = "[]";
      return true;
    };
    // The time stands still, so repeated calls for today's challenge mean the same day and differ
    // only in language or stored record.
    manager.links.strategyTime = [] { return Engine::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, 0, Engine::DateTimeKind::Local); };
    manager.links.timeChanged = [] { return nullptr; };
    // Set before Initialize, like the other links, so that the manager starts with its data
    // sources in place.
    manager.Variant().contrastData = [this] { return &contrast; };
    manager.Initialize();
  }
  void TearDown() override { Lorvane::Game::GameplayLinks::Reset(); }

  Lorvane::Storage::StorageDatas::DailyChallengeData data;
  Lorvane::Storage::StorageDatas::DailyChallengedData challenged;
  Lorvane::Storage::StorageDatas::ContrastData contrast;
  std::map<Language, std::shared_ptr<Lorvane::Core::Collection>> collections;
  Language language = Language::English;
  // Declared last and so destroyed first, while the records and collections its links point to
  // still exist.
  DailyChallengeManager manager;
};

// ChallengeCount tells a new draw from a resumed run: the English and the Spanish draw bring it to
// 2, and resuming the old record leaves it there.
TEST_F(ChallengeLanguageManagerTest, AChallengeResumesOnlyInItsOwnLanguage) {
  auto [drawn, level] = manager.GetTodayChallenge(false);
  ASSERT_EQ(level.Questions().size(), 10u);
  EXPECT_EQ(drawn.language, Language::English);
  // Progress of 4 is stored so that the zeros expected after the switch prove a fresh run, not one
  // that had not begun.
  manager.SetCurrentQuestion(4);
  manager.SetCorrectCount(4);

  // The player switches to Spanish: the English run is not played with Spanish questions.
  language = Language::Spanish;
  auto [spanish, spanishLevel] = manager.GetTodayChallenge(false);
  EXPECT_EQ(spanish.language, Language::Spanish);
  EXPECT_EQ(spanish.currentQuestion, 0);
  EXPECT_EQ(spanish.correctCount, 0);
  ASSERT_FALSE(spanishLevel.Questions().empty());
  auto* first = dynamic_cast<const Lorvane::Core::CommonQuestion*>(spanishLevel.Questions()[0].get());
  ASSERT_NE(first, nullptr);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(first->Text().rfind("Spanish ", 0), 0u);
  EXPECT_EQ(data.ChallengeCount(), 2);

  // A challenge stored before the language was kept resumes as it always did.
  language = Language::English;
  // Built from its question numbers alone, the info has no language, just like a record from
  // before the field. Storing it replaces the Spanish run as the one to resume.
  ChallengeInfo old({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  old.currentQuestion = 6;
  old.correctCount = 6;
  data.SetChallengeInfo(old);
  auto [resumed, resumedLevel] = manager.GetTodayChallenge(false);
  EXPECT_EQ(resumed.questions, old.questions);
  EXPECT_EQ(resumed.currentQuestion, 6);
  EXPECT_FALSE(resumed.language.has_value());
  EXPECT_EQ(data.ChallengeCount(), 2);
}

}  // namespace
