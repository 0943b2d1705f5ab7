/*
 * Exercises the profile manager on in-memory data, a list of competitor names and a gem count,
 * with the real character file and a temporary folder for the picture cache. Nicknames go through
 * TryUpdateId, which returns an empty string when it accepts a name and the message to show when
 * it refuses. Purchases go through Buy, which changes the gems through links and selects the item.
 * The last test builds view data from the state such calls leave behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/file_util.h"
#include "engine/random.h"
#include "progression/profile/nickname_text.h"
#include "progression/profile/profile_manager.h"
#include "progression/profile/profile_view_data.h"
#include "storage/storage_datas/profile_data.h"

namespace {

using Lorvane::Strategy::Profile::AvatarFrameType;
using Lorvane::Strategy::Profile::AvatarType;
using Lorvane::Strategy::Profile::NicknameText;
using Lorvane::Strategy::Profile::ProfileManager;
using Lorvane::Strategy::Profile::ProfileViewData;
using BuyResult = ProfileManager::BuyResult;

// These English texts are what the manager returns while no tryGetText link is set.
const std::string kLength = "Nickname - Must be between 1 and 15 in length.";
const std::string kTaken = "This nickname is already taken, please try another nickname.";
const std::string kCharacters = "The nickname can only be composed of numbers, letters or symbols.";

// Works on whole strings because one letter may take several bytes; a count of zero gives an empty
// string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the engine's random draws repeat from run to run.
    Engine::Random::Seed(11);
    // The test's name is part of the folder name, so tests running side by side do not delete each
    // other's files. The folder is cleared at the start as well, since an aborted run never
    // reaches TearDown.
    folder = std::filesystem::temp_directory_path() /
             ("lorvane-profile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    manager.links.profileData = [this] { return &data; };
    // An unreadable file gives an empty text and false, so the manager can tell it from a file
    // that was read.
    manager.links.loadValidCharacters = [](std::string& text) {
      auto file = Engine::FileUtil::Read(std::filesystem::path(LORVANE_SOURCE_DIR) /
                                         "assets/Lorvane/Profile/ValidCharacters.txt");
      text = file.value_or("");
      return file.has_value();
    };
    // The lambdas read the members when called, so a test may change fakeIds or gems after SetUp
    // and the manager sees the new value.
    manager.links.currentFakeIds = [this] { return fakeIds; };
    manager.links.gemBalance = [this] { return gems; };
    manager.links.setGemBalance = [this](int v) { gems = v; };
    manager.links.openShop = [this] { ++shopOpened; };
    manager.links.addAvatar = [this] { ++avatarUnlocks; };
    manager.links.addAvatarFrame = [this] { ++frameUnlocks; };
    manager.links.persistentDataPath = [this] { return folder; };
    // Added before any name is set, so idChanges records the changes from the very first one.
    manager.OnIdChanged().Add([this](const std::string& id) { idChanges.push_back(id); });
    manager.Initialize();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  Lorvane::Storage::StorageDatas::ProfileData data;
  std::vector<std::string> fakeIds{"Maya", "K7Q2ZP", "Omar99"};
  // Enough for the cheapest frame at 200, too little for an avatar at 500.
  int gems = 300;
  int shopOpened = 0, avatarUnlocks = 0, frameUnlocks = 0;
  std::vector<std::string> idChanges;
  std::filesystem::path folder;
  ProfileManager manager;
};

TEST_F(ProfileTest, NicknameLengthIsCountedInCharactersNotBytes) {
  // The limit counts UTF-16 units: fifteen Arabic letters pass, while eight emoji count as sixteen
  // and fail. The emoji case expects the length message although emoji are not allowed characters
  // either, so length is checked first.
  const std::pair<std::string, std::string> cases[] = {
      {"", kLength},
      {"A", ""},
      {Repeat("a", 15), ""},
      {Repeat("a", 16), kLength},
      {Repeat("\u0645", 15), ""},  // fifteen Arabic letters, thirty bytes
      {Repeat("\u0645", 16), kLength},
      {Repeat("\u00e9", 15), ""},
      {"\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35", ""},  // Thai with combining vowels
      {Repeat("\U0001F600", 8), kLength},          // two UTF-16 units each
  };
  for (const auto& [name, message] : cases) {
    // Putting a known name back before each case shows that a refusal leaves the old name alone.
    data.SetId("before");
    EXPECT_EQ(manager.TryUpdateId(name), message) << name;
    EXPECT_EQ(manager.Id(), message.empty() ? name : "before") << name;
  }
}

TEST_F(ProfileTest, TakenNamesAreRefusedBeforeTheCharacterCheck) {
  EXPECT_EQ(manager.TryUpdateId("Maya"), kTaken);
  // The comparison with taken names is case-sensitive, so a lower-case first letter is enough to
  // make the name free.
  EXPECT_EQ(manager.TryUpdateId("maya"), "");
}

TEST_F(ProfileTest, CharactersOutsideTheFileAreRefused) {
  // The last two names are broken UTF-8: the byte ff never occurs in it, and c3 opens a two-byte
  // character that has no second byte. Both get the character message.
  for (const std::string name : {"A B", "<b>x</b>", "tab\there", "\u4e2d\u6587", "\U0001F600", "bad\xff", "a\xc3"})
    EXPECT_EQ(manager.TryUpdateId(name), kCharacters) << name;
  for (const std::string name : {"Zo\u00eb_99", "\u0639\u0645\u0631", "\u0418\u0432\u0430\u043d", "x-y.z!"})
    EXPECT_EQ(manager.TryUpdateId(name), "") << name;
}

TEST_F(ProfileTest, AFileLineBreakIsNotANicknameCharacter) {
  // Both the carriage return and the line feed are dropped, so a file saved with either style of
  // line ending gives the same set.
  const auto set = NicknameText::ParseCharacterSet("ab\r\n");
  EXPECT_EQ(set, (std::set<char32_t>{U'a', U'b'}));
  EXPECT_EQ(NicknameText::Utf16Length("\U0001F600a"), 3);
}

TEST_F(ProfileTest, MessagesAreLocalizedAndAMissingTextSaysSo) {
  // Only keys starting with "Nickname" have a text here. The placeholders are filled with 1 and
  // 15, while the lookup for a taken name fails and must give the fixed notice instead of the
  // English text.
  manager.links.tryGetText = [](const std::string& key, std::string& text) {
    if (key.starts_with("Nickname")) {
      text = "Entre {0} et {1}";
      return true;
    }
    return false;
  };
  EXPECT_EQ(manager.TryUpdateId(""), "Entre 1 et 15");
  EXPECT_EQ(manager.TryUpdateId("Maya"), "Localization missing");
}

TEST_F(ProfileTest, TheGeneratedNameAvoidsCompetitorsAndLosesItsPrefixWhenChanged) {
  // Stands in for the name generator: it offers QX41TR unless that name is to be avoided, then
  // QX41TS. The checks inside confirm that the manager asks for a prefixed name and passes the
  // competitors on.
  manager.links.createFakeId = [](bool showPrefix, const std::set<std::string>& avoid) {
    EXPECT_TRUE(showPrefix);
    EXPECT_TRUE(avoid.contains("Maya"));
    return std::string(avoid.contains("QX41TR") ? "QX41TS" : "QX41TR");
  };
  // Makes the generator's first choice a taken name, so QX41TS is the expected result.
  fakeIds.push_back("QX41TR");
  manager.InitializeId();
  EXPECT_EQ(manager.Id(), "QX41TS");
  EXPECT_TRUE(manager.ShowPrefix());
  EXPECT_EQ(manager.GetDisplayId(), "PLAYER-QX41TS");
  // The player already has a name, so this call must neither replace it nor raise the event again.
  manager.InitializeId();  // only once
  EXPECT_EQ(idChanges.size(), 1u);

  // Choosing a name by hand drops the PLAYER- prefix from the display.
  EXPECT_EQ(manager.TryUpdateId("Lena"), "");
  EXPECT_FALSE(manager.ShowPrefix());
  EXPECT_EQ(manager.GetDisplayId(), "Lena");
  manager.SetId("Lena");  // unchanged: no event
  EXPECT_EQ(idChanges, (std::vector<std::string>{"QX41TS", "Lena"}));
}

TEST_F(ProfileTest, WithoutTheNameGeneratorASixCharacterCodeIsUsed) {
  // No createFakeId link is set in this test. The fallback code must pass the same character check
  // as a typed name.
  const std::string id = manager.GetRandomId("", true);
  EXPECT_EQ(id.size(), 6u);
  EXPECT_TRUE(manager.IsValidCharacters(id));
}

TEST_F(ProfileTest, Prices) {
  for (int t = 0; t <= 11; ++t) EXPECT_EQ(ProfileManager::GetPrice(static_cast<AvatarType>(t)), 500);
  // Indexed by frame type. Type0 has a price of 200 even though it is owned from the start.
  const int frames[] = {200, 500, 500, 500, 500, 800, 800, 1000, 1000, 1000, 1500, 1500};
  for (int t = 0; t <= 11; ++t) EXPECT_EQ(ProfileManager::GetPrice(static_cast<AvatarFrameType>(t)), frames[t]) << t;
}

TEST_F(ProfileTest, TooFewGemsOpensTheShopAndSpendsNothing) {
  // 300 gems do not cover 500, so the shop opens once and neither gems nor unlocks change.
  EXPECT_EQ(manager.Buy(AvatarType::Type3), BuyResult::NotEnoughGems);
  EXPECT_EQ(shopOpened, 1);
  EXPECT_EQ(gems, 300);
  EXPECT_FALSE(manager.IsUnlock(AvatarType::Type3));
}

TEST_F(ProfileTest, APriceIsChargedOnceAndCountedOnce) {
  gems = 2500;
  EXPECT_EQ(manager.Buy(AvatarType::Type3), BuyResult::Bought);
  EXPECT_EQ(gems, 2000);
  EXPECT_EQ(manager.AvatarType(), AvatarType::Type3);
  // Switching away first shows that buying an owned avatar again selects it without charging: the
  // gems stay at 2000 and the unlock count at 1.
  manager.SetAvatarType(AvatarType::Type0);
  EXPECT_EQ(manager.Buy(AvatarType::Type3), BuyResult::AlreadyOwned);
  EXPECT_EQ(gems, 2000);
  EXPECT_EQ(manager.AvatarType(), AvatarType::Type3);
  EXPECT_EQ(avatarUnlocks, 1);

  EXPECT_EQ(manager.Buy(AvatarFrameType::Type0), BuyResult::AlreadyOwned);  // owned from the start
  EXPECT_EQ(manager.Buy(AvatarFrameType::Type10), BuyResult::Bought);
  // 2500 less 500 for the avatar and 1500 for the frame leaves 500.
  EXPECT_EQ(gems, 500);
  EXPECT_EQ(frameUnlocks, 1);
  EXPECT_EQ(data.UnlockAvatarFrames(), (std::vector<AvatarFrameType>{AvatarFrameType::Type0, AvatarFrameType::Type10}));
}

TEST_F(ProfileTest, CompetitorsNeverGetThePlatformPicture) {
  std::set<AvatarType> avatars;
  std::set<AvatarFrameType> frames;
  // With twelve values and 400 even draws, missing one is practically impossible, so the sizes
  // below show that every ordinary type can come up.
  for (int i = 0; i < 400; ++i) {
    avatars.insert(ProfileManager::GetRandomAvatarType());
    frames.insert(ProfileManager::GetRandomAvatarFrameType());
  }
  EXPECT_FALSE(avatars.contains(AvatarType::GooglePlayGames));
  EXPECT_EQ(avatars.size(), 12u);
  EXPECT_EQ(frames.size(), 12u);
}

TEST_F(ProfileTest, ThePlatformPictureFallsBackWhenItsCacheIsGone) {
  const auto path = manager.GetGooglePlayGamesAvatarCachePath();
  EXPECT_EQ(path, folder / "Lorvane" / "User" / "Profile" / "GooglePlayGamesAvatarCache.png");
  int spriteChanges = 0;
  // Adding the comparison counts the event only when it names the platform picture.
  manager.OnAvatarSpriteChanged().Add([&](AvatarType t) { spriteChanges += t == AvatarType::GooglePlayGames; });

  // The content is not a real image; saving and loading must return the same bytes without
  // decoding them. Saving raises the sprite event but does not select the picture, which the next
  // step does.
  ASSERT_TRUE(manager.SaveGooglePlayGamesAvatarCache("\x89PNG fake"));
  EXPECT_EQ(spriteChanges, 1);
  manager.SetAvatarType(AvatarType::GooglePlayGames);
  manager.CheckGooglePlayGames();
  EXPECT_EQ(manager.AvatarType(), AvatarType::GooglePlayGames);
  std::string png;
  EXPECT_TRUE(manager.TryLoadGooglePlayGamesAvatarCache(png));
  EXPECT_EQ(png, "\x89PNG fake");

  // With the file gone the selected picture can no longer be shown, so the check has to move the
  // player back to Type0. While the file existed, the same check kept the selection.
  std::filesystem::remove(path);
  manager.CheckGooglePlayGames();
  EXPECT_EQ(manager.AvatarType(), AvatarType::Type0);
}

TEST_F(ProfileTest, SelectionAreasListOwnedFirstAndThePlatformItemLast) {
  gems = 5000;
  manager.Buy(AvatarType::Type7);
  // The order is the avatar in use, then other owned ones, then locked ones, with the platform
  // item after the twelve ordinary types. Buy has put Type7 in use, so it comes before Type0.
  const auto avatars = ProfileViewData::AvatarArea(manager, AvatarType::Type2, false);
  ASSERT_EQ(avatars.size(), 13u);
  EXPECT_EQ(avatars[0].type, AvatarType::Type7);  // in use
  EXPECT_EQ(avatars[1].type, AvatarType::Type0);
  EXPECT_EQ(avatars[2].type, AvatarType::Type1);
  EXPECT_TRUE(avatars[2].isLocked);
  EXPECT_EQ(avatars.back().type, AvatarType::GooglePlayGames);
  EXPECT_TRUE(avatars.back().isLogin);
  const auto buttons = ProfileViewData::AvatarButtons(manager, AvatarType::Type2, false);
  EXPECT_TRUE(buttons.unlock);
  EXPECT_EQ(buttons.price, 500);
  EXPECT_TRUE(ProfileViewData::AvatarButtons(manager, AvatarType::GooglePlayGames, false).signIn);
  // Twelve avatars at four a page fill three pages; the expected fourth leaves room for the
  // platform item.
  EXPECT_EQ(ProfileViewData::AvatarPageCount(12, 4), 4);
  EXPECT_EQ(ProfileViewData::RankText(10000), "10000");
  // Zero is shown as being beyond 10000, not as a rank.
  EXPECT_EQ(ProfileViewData::RankText(0), "10000+");
}

}  // namespace
