// The nickname dialog with the keyboard, buying avatars and frames, and the
// account picture's bounded wait.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/file_util.h"
#include "engine/sprite.h"
#include "engine/rich_text.h"
#include "engine/text.h"
#include "profile_fixture.h"
#include "progression/profile/nickname_text.h"
#include "screens/profile/avatar_widget.h"
#include "screens/profile/google_play_games_icon_downloader.h"
#include "screens/profile/nickname_input_field.h"
#include "storage/storage_datas/winning_streak_data.h"

namespace {

using Lorvane::Strategy::Profile::NicknameText;

const std::string kLength = "Nickname must be between 1 and 15 characters long.";
const std::string kLengthKey = "Nickname - Must be between 1 and 15 in length.";
const std::string kCharacters = "The nickname can only be composed of numbers, letters or symbols.";

// Here n counts copies, not bytes: 15 copies of a two-byte letter make 30 bytes. Zero or a
// negative n gives an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Counts with the decoder from the game's own nickname code, so the test and the game agree on
// what a character of UTF-8 text is.
int CodePoints(const std::string& s) { return static_cast<int>(NicknameText::Decode(s).size()); }

}  // namespace

// ---- the name dialog ----

TEST_F(ProfileScreenTest, TypedNamesAreTakenOrRefusedWithTheReason) {
  // A row fills either id or message, never both. An empty message is what sends the loop down the
  // branch for an accepted name.
  struct Case {
    const char* what;
    std::string typed;
    std::string id;       // the id afterwards; empty: unchanged
    std::string message;  // the dialog's message; empty: closed
  };
  const std::string arabic = "\u0645\u0631\u064a\u0645";  // four letters, eight bytes
  // The rows share one profile, so their order matters: the Cyrillic name is the last one
  // accepted, and the four refused rows after it must leave that name in place.
  const Case cases[] = {
      {"one letter", "A", "A", ""},
      {"accented", "Zo\u00eb", "Zo\u00eb", ""},
      {"Arabic", arabic, arabic, ""},
      {"Cyrillic", "\u041e\u043b\u044f", "\u041e\u043b\u044f", ""},
      {"a space", "Ann Lee", "", kCharacters},
      {"a symbol outside the set", "Bob^", "", kCharacters},
      {"an emoji", "Bob\U0001F600", "", kCharacters},
      {"nothing", "", "", kLengthKey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Read anew for this row, because an accepted name from an earlier row has already replaced
    // the generated id.
    const std::string before = Profile().Id();
    auto* dialog = OpenNameDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(Top(), ViewType::EnterNewName);
    // The last row types an empty string, so Return is pressed on an untouched field.
    Type(c.typed);
    Press(Engine::Key::Return);
    Settle();
    EXPECT_EQ(Profile().Id(), c.id.empty() ? before : c.id);
    if (c.message.empty()) {
      EXPECT_EQ(Top(), ViewType::Profile);
      // Taking a chosen name also turns off the prefix that is shown before generated ids.
      EXPECT_FALSE(Profile().ShowPrefix());
    } else {
      // The dialog pointer is read only in this branch, where the dialog is still open. After an
      // accepted name the view has closed and the pointer must not be used.
      ASSERT_EQ(Top(), ViewType::EnterNewName);
      // The manager's text without a localization table is its key, formatted.
      EXPECT_EQ(dialog->Error(), c.message == kLengthKey ? "Nickname - Must be between 1 and 15 in length." : c.message);
      EXPECT_TRUE(dialog->textError->node().activeSelf());
      // A refused name leaves two views open: this step closes the dialog and the one after the
      // branch closes the profile. An accepted name has closed the dialog already and needs only
      // the second.
      Back();
    }
    Back();
  }
}

TEST_F(ProfileScreenTest, TheFieldStopsAtFifteenCharactersNotBytes) {
  auto* dialog = OpenNameDialog();
  ASSERT_NE(dialog, nullptr);
  const std::string arabicLetter = "\u0628";
  // All 20 letters arrive as one 40-byte input, so the field has to cut inside a single event. It
  // keeps the first 15 letters, which are 30 bytes; a limit counted in bytes would have stopped at
  // seven letters.
  Type(Repeat(arabicLetter, 20));
  const std::string& value = dialog->inputField->Value();
  EXPECT_EQ(CodePoints(value), 15);
  EXPECT_EQ(value.size(), 30u);
  // Whole characters only: one more letter after a full field is dropped.
  Type("Z");
  EXPECT_EQ(dialog->inputField->Value(), Repeat(arabicLetter, 15));
  Press(Engine::Key::Return);
  Settle();
  EXPECT_EQ(Profile().Id(), Repeat(arabicLetter, 15));
  // The name is shown as typed in the profile, its Arabic shaped for display.
  auto* profile = dynamic_cast<ProfileView*>(Views().CurrentViewElementController());
  ASSERT_NE(profile, nullptr);
  EXPECT_NE(profile->textId->text().find(Repeat(arabicLetter, 15)), std::string::npos) << profile->textId->text();
}

TEST_F(ProfileScreenTest, ATooLongNameSetFromOutsideTheFieldIsRefused) {
  auto* dialog = OpenNameDialog();
  ASSERT_NE(dialog, nullptr);
  // SetValue gets past the limit that applies to typing, so 16 characters, one too many, reach the
  // length check made on confirming. Without this route that check would not be tested for long
  // names.
  dialog->inputField->SetValue(Repeat("\u00e9", 16));
  Tap(dialog->okButton);
  EXPECT_EQ(dialog->Error(), "Nickname - Must be between 1 and 15 in length.");
  EXPECT_EQ(Top(), ViewType::EnterNewName);
}

TEST_F(ProfileScreenTest, BackspaceRemovesOneWholeCharacter) {
  auto* dialog = OpenNameDialog();
  ASSERT_NE(dialog, nullptr);
  auto& field = *dialog->inputField;
  // A decomposed e with its accent is one character to the reader.
  Type("Ab\u0645e\u0301");
  // The text is five code points but four characters. This first press must take the accent and
  // its e together; removing only the last code point would leave a bare e behind.
  Press(Engine::Key::Backspace);
  EXPECT_EQ(field.Value(), "Ab\u0645");
  Press(Engine::Key::Backspace);
  EXPECT_EQ(field.Value(), "Ab");
  Press(Engine::Key::Backspace);
  Press(Engine::Key::Backspace);
  // Two presses have emptied the field, so this one finds nothing to remove and must leave it
  // empty without failing.
  Press(Engine::Key::Backspace);
  EXPECT_EQ(field.Value(), "");
  EXPECT_TRUE(field.placeholder->activeSelf());
}

TEST_F(ProfileScreenTest, TextBeingComposedIsShownButNeverCommitted) {
  const std::string before = Profile().Id();
  auto* dialog = OpenNameDialog();
  ASSERT_NE(dialog, nullptr);
  auto& field = *dialog->inputField;
  Type("Kai");
  // The composed text belongs to the display only. Value stays "Kai" until the input method
  // commits something.
  Compose("\u306b\u307b");
  EXPECT_EQ(field.Value(), "Kai");
  EXPECT_NE(field.DisplayText().find("\u306b\u307b"), std::string::npos);
  EXPECT_FALSE(field.placeholder->activeSelf());
  // The input method owns these keys while it composes.
  Press(Engine::Key::Backspace);
  // If the dialog acted on these keys, Backspace would shorten the name to "Ka", Return would save
  // it and the back key would close the dialog. The checks below rule out all three.
  Press(Engine::Key::Return);
  Back();
  EXPECT_EQ(field.Value(), "Kai");
  EXPECT_EQ(Top(), ViewType::EnterNewName);
  EXPECT_EQ(Profile().Id(), before);
  // The input method gives the composition up: nothing of it stays.
  Compose("");
  EXPECT_EQ(field.DisplayText().find("\u306b"), std::string::npos);
  // With the composition gone the same key works again, and it saves just the typed part.
  Press(Engine::Key::Return);
  Settle();
  EXPECT_EQ(Profile().Id(), "Kai");
}

TEST_F(ProfileScreenTest, EscapeKeepsTheOldNameAndRandomFillsTheField) {
  const std::string before = Profile().Id();
  auto* dialog = OpenNameDialog();
  ASSERT_NE(dialog, nullptr);
  Type("Neo");
  Back();
  EXPECT_EQ(Top(), ViewType::Profile);
  EXPECT_EQ(Profile().Id(), before);
  // Leaving without confirming keeps the generated id, so its prefix stays on as well.
  EXPECT_TRUE(Profile().ShowPrefix());

  dialog = OpenNameDialog();
  ASSERT_NE(dialog, nullptr);
  Tap(dialog->randomButton);
  // A copy is kept because confirming closes the dialog, and the field with it, before the saved
  // id is compared.
  const std::string random = dialog->inputField->Value();
  EXPECT_FALSE(random.empty());
  EXPECT_NE(random, before);
  Tap(dialog->okButton);
  Settle();
  EXPECT_EQ(Profile().Id(), random);
  // Tags typed into a name show as typed.
  dialog = OpenNameDialog();
  ASSERT_NE(dialog, nullptr);
  Type("<b>x");
  // DisplayText is rich text, and Strip drops whatever counts as a tag. Had the field passed the
  // typed text on as it was, "<b>" would be taken as markup and only "x" would remain.
  EXPECT_NE(Engine::RichText::Strip(dialog->inputField->DisplayText()).find("<b>x"), std::string::npos);
}

// ---- buying ----

TEST_F(ProfileScreenTest, ABoughtAvatarOrFrameIsChargedOnceAndPutInUse) {
  // Enough for both purchases: 2600 less 500 for the avatar is 2100, less 1500 for the frame is
  // 600. Charging the avatar twice would leave 1600 and show up at the first balance check.
  Player().SetGemBalance(2600);
  auto* view = Open<Selection>(ViewType::AvatarSelection);
  Settle();
  ASSERT_NE(view, nullptr);
  auto& avatars = *view->avatarArea;
  EXPECT_EQ(view->CurrentTab(), 0);
  // Owned first, the platform picture last; the grid has four rows.
  const auto order = avatars.ItemTypes();
  ASSERT_EQ(order.size(), 13u);
  EXPECT_EQ(order.front(), AvatarType::Type0);
  EXPECT_EQ(order.back(), AvatarType::GooglePlayGames);
  EXPECT_EQ(avatars.PageCount(), 4);

  // Tapping a locked avatar only selects and previews it. The profile keeps the one in use until
  // the purchase, so preview and profile differ for a while.
  Tap(avatars.Item(AvatarType::Type3)->button);
  EXPECT_TRUE(avatars.Item(AvatarType::Type3)->IsSelected());
  EXPECT_TRUE(avatars.Item(AvatarType::Type3)->IsLocked());
  EXPECT_TRUE(avatars.unlockButton->node().activeSelf());
  EXPECT_EQ(avatars.unlockPrice->text(), "500");
  EXPECT_EQ(Profile().AvatarType(), AvatarType::Type0);  // not owned: not in use
  EXPECT_EQ(view->previewWidget->GetAvatarType(), AvatarType::Type3);
  Tap(avatars.unlockButton);
  // Called directly so that the hidden unlock button cannot mask a double charge. The avatar is
  // already owned here, and the handler must notice that.
  avatars.OnClickUnlock();  // a second tap that slipped through
  Settle();
  EXPECT_EQ(Player().GemBalance(), 2100);
  EXPECT_TRUE(Profile().IsUnlock(AvatarType::Type3));
  EXPECT_EQ(Profile().AvatarType(), AvatarType::Type3);
  EXPECT_FALSE(avatars.unlockButton->node().activeSelf());
  EXPECT_FALSE(avatars.Item(AvatarType::Type3)->IsLocked());
  EXPECT_TRUE(avatars.Item(AvatarType::Type3)->IsUsed());
  EXPECT_FALSE(avatars.Item(AvatarType::Type0)->IsUsed());
  EXPECT_EQ(view->textGems->text(), "2100");
  // Owned ones go back into use for free.
  Tap(avatars.Item(AvatarType::Type0)->button);
  EXPECT_EQ(Profile().AvatarType(), AvatarType::Type0);
  EXPECT_EQ(Player().GemBalance(), 2100);

  // The frame tab: the most expensive frame.
  Tap(view->tabButtons[1]->node().GetComponent<Lorvane::UI::ButtonController>());
  EXPECT_EQ(view->CurrentTab(), 1);
  EXPECT_EQ(view->areas[0]->alpha(), 0.0f);
  // Being invisible is not enough: the hidden avatar area must also let taps through, or it could
  // catch those meant for the frames.
  EXPECT_FALSE(view->areas[0]->blocksRaycasts());
  auto& frames = *view->frameArea;
  EXPECT_EQ(frames.ItemTypes().front(), AvatarFrameType::Type0);
  Tap(frames.Item(AvatarFrameType::Type10)->button);
  EXPECT_EQ(frames.unlockPrice->text(), "1500");
  Tap(frames.unlockButton);
  // The repeat follows with no settling between, and the balance is read at once, so the first
  // call must have charged and unlocked the frame before it returned.
  frames.OnClickUnlock();
  EXPECT_EQ(Player().GemBalance(), 600);
  EXPECT_EQ(Profile().AvatarFrameType(), AvatarFrameType::Type10);
  EXPECT_EQ(view->previewWidget->GetAvatarFrameType(), AvatarFrameType::Type10);
}

TEST_F(ProfileScreenTest, TooFewGemsOpenTheShopAndSpendNothing) {
  // The test rests on this amount being too small for the avatar tapped below. If the starting
  // gems grew past its price, the tap would buy it and no shop would open.
  ASSERT_EQ(Player().GemBalance(), 300);
  // The profile is opened first so that two pop-ups lie under the shop, and both have to be gone
  // once it closes.
  Open<ProfileView>(ViewType::Profile);
  Settle();
  auto* view = Open<Selection>(ViewType::AvatarSelection);
  Settle();
  ASSERT_NE(view, nullptr);
  auto& avatars = *view->avatarArea;
  Tap(avatars.Item(AvatarType::Type5)->button);
  Tap(avatars.unlockButton);
  Settle();
  EXPECT_EQ(Top(), ViewType::Shop);
  EXPECT_EQ(Player().GemBalance(), 300);
  EXPECT_FALSE(Profile().IsUnlock(AvatarType::Type5));
  EXPECT_EQ(Profile().AvatarType(), AvatarType::Type0);
  // The pop-ups made way: closing the shop leaves no profile screen behind.
  Back();
  EXPECT_NE(Top(), ViewType::AvatarSelection);
  EXPECT_NE(Top(), ViewType::Profile);
}

TEST_F(ProfileScreenTest, TheProfileShowsTheRecordsAndMakesWayForTheShop) {
  Player().GetLevelData(GameMode::Normal).unlockLevel = 7;
  Streak().WinningStreakData().SetMaxWinningStreakCount(4);
  auto* view = Open<ProfileView>(ViewType::Profile);
  Settle();
  ASSERT_NE(view, nullptr);
  // The prefix text comes from the fixture's localization lookup, and it shows because no nickname
  // has been chosen yet.
  EXPECT_EQ(view->textId->text(), "ID: PLAYER-" + Profile().Id());
  EXPECT_EQ(view->labelLevelPassed->text(), "Level Passed:");
  EXPECT_EQ(view->textLevelPassed->text(), "7");
  EXPECT_EQ(view->textWinningStreak->text(), "4");
  EXPECT_EQ(view->textGems->text(), "300");
  // Not signed in: the sign-in area stands where the rank would be.
  EXPECT_TRUE(view->signInArea->activeSelf());
  EXPECT_FALSE(view->textRank->node().activeSelf());
  // The balance changes while the view is open. The label must follow at once, as no frame runs
  // and nothing is reopened before the check.
  Player().SetGemBalance(420);
  EXPECT_EQ(view->textGems->text(), "420");
  Tap(view->shopButton);
  Settle();
  EXPECT_EQ(Top(), ViewType::Shop);
  Back();
  EXPECT_NE(Top(), ViewType::Profile);
}

// ---- the account picture ----

class AccountPictureTest : public ProfileScreenTest {
 protected:
  void SetUp() override {
    // The base comes first: it chooses the folder and deletes old contents, so a picture written
    // earlier would have no place or be lost.
    ProfileScreenTest::SetUp();
    picture = folder / "account.png";
    std::filesystem::create_directories(folder);
    // The picture is wider than tall on purpose. With a square one the test could not tell which
    // side was fitted to the mask.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 160, 90, 255));
    ASSERT_EQ(IMG_SavePNG(surface, picture.string().c_str()), 0);
    SDL_FreeSurface(surface);
    auto& links = Lorvane::Screens::ProfileAvatarSource::Current().links;
    // The lambda reads the flag when it is called, so a test signs in later just by setting
    // signedIn.
    links.isAuthenticated = [this] { return signedIn; };
    links.loadLocalUser = [this](std::function<void(std::optional<Lorvane::Platform::GameService::UserProfile>)> reply) {
      ++profileRequests;
      // The reply is kept instead of answered, which lets a test decide when the account arrives
      // and look at the state in between.
      pending = std::move(reply);
    };
    spriteChanges = 0;
    connection = Profile().OnAvatarSpriteChanged().Connect([this](AvatarType type) {
      if (type == AvatarType::GooglePlayGames) ++spriteChanges;
    });
  }
  // Answers the held request and then drops it, so one request gets one reply. A failed assertion
  // here leaves only this helper; the test goes on.
  void Reply() {
    ASSERT_TRUE(pending);
    pending(Lorvane::Platform::GameService::UserProfile{"local_player", "Local Player", picture});
    pending = nullptr;
  }
  // Builds one avatar cell from the real template without the selection screen around it. The
  // result is null when the template cannot be built, so callers check it first.
  Lorvane::UI::AvatarSelection::AvatarWidget* Widget() {
    auto& root = Root("Widget");
    std::vector<Engine::TemplateError> errors;
    auto* node = Engine::Template::Instantiate("Lorvane/Templates/Profile/AvatarItem", root, errors);
    return node ? node->GetComponent<Lorvane::UI::AvatarSelection::ViewContentAvatarItem>()->avatarWidget.Get() : nullptr;
  }

  // Lies inside the fixture's folder, so the base's TearDown deletes it too.
  std::filesystem::path picture;
  bool signedIn = false;
  int profileRequests = 0;
  int spriteChanges = 0;
  std::function<void(std::optional<Lorvane::Platform::GameService::UserProfile>)> pending;
  Engine::Connection connection;
};

TEST_F(AccountPictureTest, TheWaitEndsAfterFourSecondsWithTheDefaultPictureAndIsTriedAgainLater) {
  auto* widget = Widget();
  ASSERT_NE(widget, nullptr);
  widget->SetAvatarType(AvatarType::GooglePlayGames);
  // The two waits enclose the limit: after 3.5 seconds the widget is still loading, after 4.1 it
  // has given up.
  Wait(3.5f);
  EXPECT_TRUE(widget->IsLoading());
  Wait(0.6f);
  EXPECT_FALSE(widget->IsLoading());
  EXPECT_EQ(widget->avatarImage->sprite(), Lorvane::Screens::AvatarAssets::Get().Default());
  EXPECT_EQ(profileRequests, 0);
  // The default picture must not be stored as the account's, or later loads would take it from the
  // cache and never ask for the real one.
  EXPECT_FALSE(Profile().HasGooglePlayGamesAvatarCache());

  // Signed in later: a new wait asks for the account once and caches its picture.
  signedIn = true;
  widget->Reload();
  // The new wait needs some frames to notice the sign-in and send its request, and after the reply
  // some more to pick up the picture.
  Frames(3);
  EXPECT_EQ(profileRequests, 1);
  Reply();
  Frames(3);
  EXPECT_FALSE(widget->IsLoading());
  ASSERT_NE(widget->avatarImage->sprite(), nullptr);
  EXPECT_NE(widget->avatarImage->sprite(), Lorvane::Screens::AvatarAssets::Get().Default());
  EXPECT_TRUE(Profile().HasGooglePlayGamesAvatarCache());
  EXPECT_GE(spriteChanges, 1);
  // Covers the mask: the picture's smaller side meets the mask's width.
  const float mask = widget->avatarMask->rectTransform().size().x;
  // The 64 by 48 picture is scaled until its height equals the mask's width. With a mask 96 wide
  // it would be 128 by 96, the extra width lying outside the mask.
  EXPECT_NEAR(widget->avatarImage->node().rectTransform().sizeDelta().y, mask, 0.5f);
  EXPECT_EQ(profileRequests, 1);
}

TEST_F(AccountPictureTest, ACachedPictureIsUsedWithoutWaiting) {
  auto bytes = Engine::FileUtil::Read(picture);
  ASSERT_TRUE(bytes);
  // Stores the PNG bytes through the profile itself, so the downloader finds them where a real
  // download would have left them.
  ASSERT_TRUE(Profile().SaveGooglePlayGamesAvatarCache(*bytes));
  auto downloader = Lorvane::Screens::ProfileAvatarSource::Current().GetIconDownloader(AvatarType::GooglePlayGames);
  auto request = downloader->GetIconRequest();
  // No frame has run since the request was made, so the picture must be ready from the start.
  // Nobody is signed in either: the cache alone is enough.
  EXPECT_FALSE(request->keepWaiting());
  EXPECT_NE(request->Icon(), nullptr);
  EXPECT_EQ(profileRequests, 0);
}

TEST_F(AccountPictureTest, ThePlatformCellAsksToSignInUntilSignedIn) {
  auto* view = Open<Selection>(ViewType::AvatarSelection);
  Settle();
  ASSERT_NE(view, nullptr);
  auto& avatars = *view->avatarArea;
  auto* cell = avatars.Item(AvatarType::GooglePlayGames);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->IsLogin());
  Tap(cell->button);
  // For this cell signing in takes the place of buying, so the sign-in button appears and the
  // unlock button stays hidden.
  EXPECT_TRUE(avatars.signInButton->node().activeSelf());
  EXPECT_FALSE(avatars.unlockButton->node().activeSelf());
  // Not signed in: the platform picture is not put in use.
  EXPECT_EQ(Profile().AvatarType(), AvatarType::Type0);
}
