// The simulated board: generation, ranking, the advance after a level, the
// compact stored form and the names shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/rich_text.h"
#include "leaderboard/case_insensitive_id_set.h"
#include "leaderboard/fake_id_creator.h"
#include "leaderboard/fake_score_generator.h"
#include "leaderboard/fake_score_updater.h"
#include "leaderboard/fake_score_utility.h"
#include "leaderboard_fixture.h"
#include "storage/framework/json_codec.h"

using lb::FakeScoreUtility;
using lb::FakeScoreUpdater;
using lb::ScoreInfoList;
using Lorvane::ConstValue;

namespace {

lb::ScoreInfoPtr Local(const ScoreInfoList& list) { return FakeScoreUtility::GetLocalUserScoreInfo(list); }

// Leans on ASSERT leaving only this helper, so the calling test carries on after a wrong size.
// Ties between neighbours are allowed, a rise from one rank to the next is not, and exactly one
// entry may carry the local user id.
void ExpectRankedBoard(const ScoreInfoList& list) {
  ASSERT_EQ(list.size(), 999u);
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i]->rank, static_cast<int>(i + 1));
    if (i > 0) { EXPECT_GE(list[i - 1]->value, list[i]->value) << "at rank " << i + 1; }
  }
  EXPECT_EQ(std::count_if(list.begin(), list.end(), [](auto& e) { return e->id == ConstValue::leaderboardLocalUserId; }),
            1);
}

}  // namespace

// ---- generation ----

TEST_F(LeaderboardTest, NewBoardHasPlayerLastAmongZerosAndUniqueIds) {
  names.push_back("NOVA");  // the profile id in other case must still be refused
  names.push_back("Alexandrina-Maximiliana");  // too long for a number to be added
  // No stored entries, so the whole board is generated. The names are read through a link at call
  // time, so the two pushed above already count.
  const auto board = FakeScoreUtility::FillScoreInfos(profileId, {});
  ExpectRankedBoard(board);

  auto local = Local(board);
  EXPECT_EQ(local->value, 0);
  EXPECT_FALSE(local->showPrefix);
  EXPECT_EQ(dynamic_cast<lb::FakeIconDownloader&>(*local->iconDownloader).IconType(), lb::FakeIconType::Local);
  // First among the zeros.
  const auto firstZero = std::find_if(board.begin(), board.end(), [](auto& e) { return e->value == 0; });
  EXPECT_EQ((*firstZero)->id, ConstValue::leaderboardLocalUserId);

  // Add returns false for an id already present in any letter case. With the profile id put in
  // first, a generated "nova" or "NOVA" fails just like a repeated id.
  lb::CaseInsensitiveIdSet ids;
  ids.Add(profileId);
  for (const auto& e : board) {
    if (e == local) continue;
    EXPECT_TRUE(ids.Add(e->id)) << "duplicate id " << e->id;
    EXPECT_TRUE(e->value == 0 || e->value == 10) << e->value;
    EXPECT_TRUE(e->showAvatar);
    EXPECT_TRUE(e->userName.empty());
    const auto flag = dynamic_cast<lb::FakeIconDownloader&>(*e->iconDownloader).IconType();
    EXPECT_GE(static_cast<int>(flag), static_cast<int>(lb::FakeIconType::Denmark));
    EXPECT_LE(lb::FakeIdCreator::CharacterCount(e->id), lb::FakeIdCreator::maxIdLength);
    // An entry with the prefix flag has a random code as its id instead of a name: six characters,
    // all taken from letters.
    if (e->showPrefix) {
      EXPECT_EQ(e->id.size(), 6u);
      EXPECT_EQ(e->id.find_first_not_of(lb::FakeIdCreator::letters), std::string::npos) << e->id;
    }
  }
}

TEST_F(LeaderboardTest, FillKeepsStoredEntriesAndBoundsTheRest) {
  // A spread board with the player in the middle, then only its stored part.
  auto board = FakeScoreUtility::FillScoreInfos(profileId, {});
  for (int i = 0; i < 40; ++i) board = FakeScoreUpdater::Update(board, 30, 5);
  const auto kept = FakeScoreUtility::SimplifyScoreInfos(board);
  ASSERT_LE(kept.size(), static_cast<std::size_t>(FakeScoreUtility::maxStoredCount));
  // Copied out as plain numbers, because a rebuilt board can hold the very entry objects it was
  // given, and comparing those with themselves would prove nothing.
  std::map<std::string, std::pair<int, int>> before;
  for (const auto& e : kept) before[e->id] = {e->rank, e->value};

  const auto rebuilt = FakeScoreUtility::FillScoreInfos(profileId, kept);
  ExpectRankedBoard(rebuilt);
  const auto local = Local(rebuilt);
  for (const auto& e : rebuilt) {
    auto it = before.find(e->id);
    if (it != before.end()) {
      EXPECT_EQ(e->rank, it->second.first) << e->id;
      EXPECT_EQ(e->value, it->second.second) << e->id;
    }
  }
  // Above the player never below its score; below never above it.
  for (const auto& e : rebuilt) {
    if (e->rank < local->rank) { EXPECT_GE(e->value, local->value); }
    if (e->rank > local->rank) { EXPECT_LE(e->value, local->value); }
  }
}

// With all 999 places taken nothing is generated, and ranking a board already in order moves
// nothing. The loop compares shared pointers, so it also proves that the entries are passed
// through, not copied.
TEST_F(LeaderboardTest, FullBoardIsOnlyReranked) {
  const auto board = MakeBoard(500);
  const auto filled = FakeScoreUtility::FillScoreInfos(profileId, board);
  ASSERT_EQ(filled.size(), board.size());
  for (std::size_t i = 0; i < board.size(); ++i) EXPECT_EQ(filled[i], board[i]);
}

// The 24 kept entries grow to 26: one addition repeats the id of rank 1 and claims rank 0, the
// other claims rank 2 under a new id. Neither may push the rebuilt board past 999 or leave a gap
// in its ranks.
TEST_F(LeaderboardTest, StoredBoardWithBadEntriesStaysAt999) {
  auto stored = FakeScoreUtility::SimplifyScoreInfos(MakeBoard(500));
  stored.push_back(std::make_shared<lb::ScoreInfo>(*stored[0]));       // duplicate id and rank
  stored.back()->rank = 0;                                             // and off the board
  stored.push_back(std::make_shared<lb::ScoreInfo>(*stored[1]));
  stored.back()->id = "other";                                         // a second entry for rank 2
  ExpectRankedBoard(FakeScoreUtility::FillScoreInfos(profileId, stored));
}

TEST_F(LeaderboardTest, GeneratedValueKeepsReversedBoundsBetweenThem) {
  lb::FakeScoreGenerator generator(profileId);
  generator.Generate({});
  for (int i = 0; i < 200; ++i) {
    // The bounds come as 60 and then 40, and the draw must still fall in 40..60. The value is
    // random, hence the many draws.
    const int v = generator.GenerateScoreInfo(500, 60, 40)->value;
    EXPECT_GE(v, 40);
    EXPECT_LE(v, 60);
  }
}

// ---- ranking ----

TEST_F(LeaderboardTest, RankingIsStableAndPutsThePlayerFirstAmongEquals) {
  auto make = [](std::string id, int value) {
    return std::make_shared<lb::ScoreInfo>(std::move(id), false, true, 0, value, nullptr, lb::ScoreInfo::AvatarType::Type0,
                                           lb::ScoreInfo::AvatarFrameType::Type0);
  };
  // Two groups of equals: "b" and the preLeaderboardLocalUserId entry at 7, then "a", "c", the
  // local player and "d" at 5. Each player id moves to the front of its group and the others keep
  // their input order. All ranks start at 0, so the ones checked below come from UpdateRank.
  const ScoreInfoList list = {make("a", 5), make("b", 7), make("c", 5), make(ConstValue::leaderboardLocalUserId, 5),
                              make("d", 5), make(ConstValue::preLeaderboardLocalUserId, 7)};
  const auto ranked = FakeScoreUtility::UpdateRank(list);
  std::vector<std::string> order;
  for (const auto& e : ranked) order.push_back(e->id);
  EXPECT_EQ(order, (std::vector<std::string>{ConstValue::preLeaderboardLocalUserId, "b",
                                             ConstValue::leaderboardLocalUserId, "a", "c", "d"}));
  for (std::size_t i = 0; i < ranked.size(); ++i) EXPECT_EQ(ranked[i]->rank, static_cast<int>(i + 1));
  EXPECT_EQ(ranked[1], list[1]);  // the same objects
}

// ---- the advance after a level ----

TEST_F(LeaderboardTest, TargetRankUpStaysInItsBand) {
  // lo and hi are the smallest and largest results expected, both included; -1 in both means that
  // no limit applies.
  struct Case {
    int rank, level, lo, hi;
  };
  // Ranks 29 and 30, 99 and 100, 499 and 500 stand on either side of a band edge: level 1 gives
  // 2..4 at rank 30, 3..5 at 100 and 5..7 at 500. Levels 0 and 6 lie outside 1..5 and give -1.
  const Case cases[] = {
      {5, 5, -1, -1},    {10, 0, -1, -1},   {600, 6, -1, -1},  {10, 1, 0, 1},     {29, 2, 1, 2},
      {20, 3, 1, 3},     {15, 4, 2, 4},     {25, 5, 3, 5},     {30, 1, 2, 4},     {99, 2, 3, 5},
      {50, 3, 4, 6},     {60, 4, 5, 7},     {70, 5, 6, 8},     {100, 1, 3, 5},    {499, 2, 4, 7},
      {200, 3, 6, 9},    {300, 4, 9, 12},   {400, 5, 12, 15},  {500, 1, 5, 7},    {999, 2, 7, 9},
      {700, 3, 9, 12},   {800, 4, 12, 15},  {600, 5, 15, 20},
  };
  for (const auto& c : cases) {
    // The set is ordered, so its first and last elements are the extremes drawn, and both must
    // reach the ends of the band. Were the six values of 15..20 equally likely, 400 draws would
    // miss one end with a chance of (5/6)^400, practically zero.
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(FakeScoreUpdater::GetTargetRankUp(c.rank, c.level));
    EXPECT_EQ(*seen.begin(), c.lo) << c.rank << "/" << c.level;
    EXPECT_EQ(*seen.rbegin(), c.hi) << c.rank << "/" << c.level;
  }
}

TEST_F(LeaderboardTest, RankTwentyFiveAtGradeOneIsHeldAboutOneTimeInFive) {
  int held = 0;
  constexpr int kTrials = 4000;
  // Each comparison adds 1 or 0. At a true rate of 0.2 the share over 4000 trials has a standard
  // deviation of about 0.006, so the tolerance of 0.03 is more than four of them.
  for (int i = 0; i < kTrials; ++i) held += FakeScoreUpdater::GetTargetRankUp(25, 1) == 0;
  EXPECT_NEAR(static_cast<double>(held) / kTrials, 0.2, 0.03);
}

// Rank 600 at grade 5 may climb 15 to 20 places, so the player lands between 600 - 20 = 580 and
// 600 - 15 = 585. Only the place is limited: the value keeps all its points, 800 + 5000 = 5800.
TEST_F(LeaderboardTest, WinFarDownClimbsAtMostTheAllowedPlaces) {
  for (int trial = 0; trial < 20; ++trial) {
    auto board = MakeBoard(600);
    const auto updated = FakeScoreUpdater::Update(board, 5000, 5);  // enough for rank 1 without a limit
    ExpectRankedBoard(updated);
    const auto local = Local(updated);
    EXPECT_GE(local->rank, 580);
    EXPECT_LE(local->rank, 585);
    EXPECT_EQ(local->value, 2 * (1000 - 600) + 5000);
    // Everyone it was kept behind is still ahead of it.
    for (const auto& e : updated)
      if (e->rank < local->rank) { EXPECT_GT(e->value, local->value); }
  }
}

TEST_F(LeaderboardTest, WinNearTheTopHasNoLimit) {
  auto board = MakeBoard(5);
  // The target at rank 5 is -1, so nothing holds the player back: 1990 + 5000 = 6990 points, where
  // the board was led with 1998.
  const auto updated = FakeScoreUpdater::Update(board, 5000, 5);
  EXPECT_EQ(Local(updated)->rank, 1);
}

TEST_F(LeaderboardTest, LossKeepsCompetitorsBelowFromPassing) {
  auto board = MakeBoard(300);
  std::map<std::string, int> before;
  // Recorded before the update, which raises the entry objects of the board it is given.
  for (const auto& e : board) before[e->id] = e->value;
  const auto v0 = Local(board)->value;
  const auto updated = FakeScoreUpdater::Update(board, 0, 0);
  ExpectRankedBoard(updated);
  const auto local = Local(updated);
  EXPECT_EQ(local->value, v0);
  // The rank holds although others gain: those ahead lose nothing, and those at or below the
  // player's 1400 points may at most draw level, where the player still comes first.
  EXPECT_EQ(local->rank, 300);
  for (const auto& e : updated) {
    EXPECT_GE(e->value, before[e->id]) << "a competitor lost points";
    if (e != local && before[e->id] <= v0) { EXPECT_LE(e->value, v0) << e->id; }
    // Ranks count from one and indexes from zero, so index e->rank is the next place down. The top
    // seven must each lead it by at least 20 points.
    if (e->rank <= 7) { EXPECT_GE(e->value - updated[static_cast<std::size_t>(e->rank)]->value, 20); }
  }
}

TEST_F(LeaderboardTest, FarLeaderRisesBetweenTheReversedBounds) {
  // The player is at rank 50; a competitor ten or more places ahead and 25 or
  // more points ahead has the draw 10..max(0, 34 + P - E), whose bounds are
  // reversed: its rise lies between them.
  struct Case {
    int rank;        // of the leader
    int lowestRise;  // max(0, 34 + P - E) with values 2 apart
  };
  // The player at rank 50 has 1900 points. A leader at 30 has 1940, so 34 + 1900 - 1940 = -6 is
  // raised to 0; a leader at 35 has 1930, which gives 4.
  for (const Case c : {Case{30, 0}, Case{35, 4}}) {
    std::set<int> rises;
    for (int trial = 0; trial < 100; ++trial) {
      auto board = MakeBoard(50);
      const auto& leader = board[static_cast<std::size_t>(c.rank - 1)];
      const int before = leader->value;
      ASSERT_GE(before - Local(board)->value, 25);
      // The returned board is not needed: the update raises the entry objects themselves, so the
      // leader's new value shows through the input board. That is also why each trial builds a new
      // one.
      FakeScoreUpdater::Update(board, 0, 0);
      rises.insert(leader->value - before);
    }
    EXPECT_EQ(*rises.begin(), c.lowestRise) << "leader at " << c.rank;
    EXPECT_EQ(*rises.rbegin(), FakeScoreUtility::minLevelScore) << "leader at " << c.rank;
  }
}

// ---- stored form ----

TEST_F(LeaderboardTest, CompactionKeepsTheTopThreeAndTheNeighbourhood) {
  struct Case {
    int playerRank;
    std::vector<std::pair<int, int>> keptRanges;
  };
  // Kept are ranks 1 to 3 and ten places on either side of the player. At 500 that makes 3 + 21 =
  // 24 entries, at 999 the window is cut at the end of the board, and at 13 it starts at 3, a rank
  // that must not appear twice.
  const Case cases[] = {{2, {{1, 12}}}, {500, {{1, 3}, {490, 510}}}, {999, {{1, 3}, {989, 999}}}, {13, {{1, 23}}}};
  for (const auto& c : cases) {
    const auto kept = FakeScoreUtility::SimplifyScoreInfos(MakeBoard(c.playerRank));
    std::vector<int> ranks, expected;
    for (const auto& e : kept) ranks.push_back(e->rank);
    for (auto [lo, hi] : c.keptRanges)
      for (int r = lo; r <= hi; ++r) expected.push_back(r);
    EXPECT_EQ(ranks, expected) << "player at " << c.playerRank;
    EXPECT_LE(kept.size(), static_cast<std::size_t>(FakeScoreUtility::maxStoredCount));
  }
}

TEST_F(LeaderboardTest, StoredFormRoundTripsThroughTheRecordJson) {
  const auto board = MakeBoard(500);
  Lorvane::Leaderboard::FakeScoreSaveData save;
  FakeScoreUtility::SetScoreInfos(save.languageDatas[Language::French], board);
  ASSERT_EQ(save.languageDatas[Language::French].scoreInfos.size(), 24u);

  GameFramework::Storage::Json json;
  GameFramework::Storage::JsonCodec::WriteObject(json, save);
  const auto& rows = json["languageDatas"]["French"]["scoreInfos"];
  ASSERT_EQ(rows.size(), 24u);
  // The array has no field names, so position alone carries the meaning: id, rank, value, icon
  // type, prefix flag, avatar, frame. Rank 1 of 999 has the value 2 * 999 = 1998. Changing the
  // order would misread records already stored.
  EXPECT_EQ(rows[0].dump(), R"(["C1",1,1998,14,true,1,2])");
  Lorvane::Leaderboard::FakeScoreSaveData read;
  GameFramework::Storage::JsonCodec::ReadObject(json, read, {});

  const auto rebuilt = FakeScoreUtility::GetScoreInfos(read.languageDatas[Language::French], profileId);
  ExpectRankedBoard(rebuilt);
  for (const auto& e : FakeScoreUtility::SimplifyScoreInfos(board)) {
    const auto& r = *rebuilt[static_cast<std::size_t>(e->rank - 1)];
    EXPECT_EQ(r.id, e->id);
    EXPECT_EQ(r.value, e->value);
    EXPECT_EQ(r.showPrefix, e->showPrefix);
    EXPECT_EQ(r.avatar, e->avatar);
    EXPECT_EQ(r.avatarFrame, e->avatarFrame);
    EXPECT_EQ(dynamic_cast<lb::FakeIconDownloader&>(*r.iconDownloader).IconType(), lb::FakeIconType::France);
  }
}

TEST_F(LeaderboardTest, ShortStoredEntriesTakeTheirDefaults) {
  Lorvane::Leaderboard::FakeScoreSaveData::StoredScoreInfo stored;
  stored.ReadStored(GameFramework::Storage::Json::parse(R"(["Ana",3,40,25])"), "x");
  auto& links = lb::LeaderboardLinks::Current();
  // Fixed and different types instead of a random draw, so the test can tell that the missing
  // avatar and frame come from these links and are not swapped.
  links.randomAvatarType = [] { return lb::ScoreInfo::AvatarType::Type7; };
  links.randomAvatarFrameType = [] { return lb::ScoreInfo::AvatarFrameType::Type9; };
  const auto e = FakeScoreUtility::GetScoreInfo(stored);
  EXPECT_TRUE(e->showPrefix);
  EXPECT_TRUE(e->showAvatar);
  EXPECT_EQ(e->avatar, lb::ScoreInfo::AvatarType::Type7);
  EXPECT_EQ(e->avatarFrame, lb::ScoreInfo::AvatarFrameType::Type9);
  EXPECT_EQ(dynamic_cast<lb::FakeIconDownloader&>(*e->iconDownloader).IconType(), lb::FakeIconType::Spain);
}

// ---- ids and names ----

TEST_F(LeaderboardTest, IdsFromNamesAvoidTakenOnesAndLongResults) {
  lb::CaseInsensitiveIdSet ids;
  // The set ignores case, so "Emma" cannot be used bare and needs a number, while the 14-character
  // name can only be used as it stands.
  ids.Add("emma");
  std::vector<std::string> list = {"Emma", "Abcdefghijklmn"};  // 14: any number makes it too long
  Engine::SeededRandom random(7);
  for (int i = 0; i < 300; ++i) {
    std::vector<std::string> copy = list;
    const std::string id = lb::FakeIdCreator::Create(ids, copy, &random);
    EXPECT_FALSE(ids.Contains(id)) << id;
    EXPECT_LE(lb::FakeIdCreator::CharacterCount(id), 15);
    EXPECT_NE(id, "");
  }
  // Every name taken or too long with a number: a random code.
  ids.Add("abcdefghijklmn");
  std::vector<std::string> only = {"Abcdefghijklmn"};
  const std::string code = lb::FakeIdCreator::Create(ids, only, &random);
  EXPECT_EQ(code.size(), 6u);
  EXPECT_EQ(code.find_first_not_of(lb::FakeIdCreator::letters), std::string::npos);
}

TEST_F(LeaderboardTest, FirstLetterCaseChangesWholeCharacters) {
  Engine::SeededRandom random(3);
  std::set<std::string> seen;
  // The first letter takes two bytes in UTF-8, so changing one byte alone would break the text.
  // Fifty draws are enough to see both forms, and no third form may appear.
  for (int i = 0; i < 50; ++i) seen.insert(lb::FakeIdCreator::RandomFirstLetter("ólafur", random));
  EXPECT_EQ(seen, (std::set<std::string>{"Ólafur", "ólafur"}));
  EXPECT_EQ(lb::FakeIdCreator::RandomFirstLetter("", random), "");
}

TEST_F(LeaderboardTest, DisplayNames) {
  auto& links = lb::LeaderboardLinks::Current();
  // The texts are in lower case and the expected names in upper case, so the conversion is checked
  // too. French has no texts and shows the fallback.
  std::map<std::pair<Language, std::string>, std::string> texts = {
      {{Language::English, "You"}, "you"}, {{Language::English, "Player"}, "player"},
      {{Language::Arabic, "Player"}, "P"}};
  links.tryGetText = [&](Language l, const std::string& key, std::string& out) {
    auto it = texts.find({l, key});
    if (it == texts.end()) return false;
    out = it->second;
    return true;
  };
  struct Case {
    Language language;
    std::string id;
    bool showPrefix;
    std::string userName;
    std::string expected;
  };
  // A user name wins over everything; then either player id turns into the "You" text, even with
  // the prefix flag set; then the flag adds the "Player" text. Arabic puts that text after the id,
  // and where it is missing the id stands alone without a dash.
  const Case cases[] = {
      {Language::English, "x1", false, "Real Name", "Real Name"},
      {Language::English, ConstValue::leaderboardLocalUserId, false, "", "YOU"},
      {Language::English, ConstValue::preLeaderboardLocalUserId, true, "", "YOU"},
      {Language::French, ConstValue::leaderboardLocalUserId, false, "", ConstValue::leaderboardLocalUserId},
      {Language::English, "AB12CD", true, "", "PLAYER-AB12CD"},
      {Language::Arabic, "AB12CD", true, "", "AB12CD-P"},
      {Language::French, "AB12CD", true, "", "AB12CD"},
      {Language::English, "Emma", false, "", "Emma"},
      // Tags typed by a player or sent by the service show as typed.
      {Language::English, "x", false, "<color=red>Boss</color>", Engine::RichText::Escape("<color=red>Boss</color>")},
      {Language::English, "<b>me</b>", true, "", "PLAYER-" + Engine::RichText::Escape("<b>me</b>")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FakeScoreUtility::GetDisplayName(c.language, c.id, c.showPrefix, c.userName), c.expected) << c.id;
  EXPECT_EQ(Engine::RichText::Strip(FakeScoreUtility::GetDisplayName(Language::English, "x", false, "<b>Boss</b>")),
            "<b>Boss</b>");
}

TEST_F(LeaderboardTest, DefaultAvatarDrawNeverPicksThePlatformPicture) {
  const auto& links = lb::LeaderboardLinks::Current();
  // The fixture leaves these two links at their defaults, which are what is tested here. With 3000
  // draws from 12 types each one is practically certain to turn up, and a size of exactly 12 rules
  // out any further type.
  std::set<int> avatars, frames;
  for (int i = 0; i < 3000; ++i) {
    avatars.insert(static_cast<int>(links.RandomAvatarType()));
    frames.insert(static_cast<int>(links.RandomAvatarFrameType()));
  }
  EXPECT_EQ(avatars.size(), 12u);
  EXPECT_EQ(*avatars.begin(), 0);  // never GooglePlayGames (-1)
  EXPECT_EQ(frames.size(), 12u);
}
