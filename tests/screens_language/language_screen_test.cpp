// The language dialog: what it shows when it opens, what taps and keys do,
// and the wait for a language whose levels are not loaded yet.
#include <gtest/gtest.h>

#include "engine/scroll_rect.h"
#include "language_fixture.h"

// Runs the dialog three times in one interface, once for each way the list can be placed: held at
// its start, centred, and held at its end.
TEST_F(LanguageScreenTest, OpensWithTheCurrentLanguageMarkedAndCentred) {
  struct Case {
    Language current;
    const char* where;
  } cases[] = {{Language::English, "first: the list stays at its top"},
               {Language::German, "middle: the row is in the middle of the list"},
               {Language::Thai, "last: the list stops at its end"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    // Sets the language directly, without loading its levels; marking the current row does not
    // depend on them.
    Localization().SetCurrentLanguage(c.current);
    // Leaves a wrong target behind on purpose. The check after opening then proves that the dialog
    // resets the target to the current language rather than happening to find it right.
    Lorvane::Localization::LanguageSelection::SetTargetLanguage(Language::Polish);
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Lorvane::Localization::LanguageSelection::TargetLanguage(), c.current);
    ASSERT_EQ(view->Buttons().size(), kEnabled.size());
    const std::size_t index = IndexOf(*view, c.current);
    for (const auto& b : view->Buttons()) {
      ASSERT_TRUE(b);
      // Exactly one row may be highlighted. The ring and the spinner share a place, so at rest the
      // ring is fully visible and the spinner fully clear.
      EXPECT_FLOAT_EQ(Alpha(b->imageHighlight), b->GetLanguage() == c.current ? 1.0f : 0.0f)
          << ToString(b->GetLanguage());
      EXPECT_FLOAT_EQ(Alpha(b->imageBorder), 1.0f);
      EXPECT_FLOAT_EQ(Alpha(b->imageSpinner), 0.0f);
    }
    // The marker must already be on the row once the dialog has opened, for rows that needed
    // scrolling as well.
    EXPECT_FLOAT_EQ(view->MarkerY(), view->RowCenterY(index));

    // Where the row sits in the viewport, on the canvas.
    Engine::Node* viewport = view->scrollRect->viewport();
    // All three rectangles are taken in world space, so the row, the content and the viewport can
    // be compared directly.
    const Engine::Rect port = viewport->rectTransform().worldRect();
    const Engine::Rect row = view->Button(c.current)->rectTransform().worldRect();
    const Engine::Rect content = view->content->rectTransform().worldRect();
    if (c.current == Language::English) {
      EXPECT_FLOAT_EQ(view->ScrollOffset(), 0);
    } else if (c.current == Language::German) {
      // A positive offset rules out a row that is central only because the list never scrolled.
      EXPECT_GT(view->ScrollOffset(), 0);
      EXPECT_NEAR(row.center().y, port.center().y, 1.0f);
    } else {
      EXPECT_NEAR(content.y, port.y, 1.0f);  // the content's end on the viewport's end
      // Centring the last row would need space below the content, so it must sit clearly away from
      // the middle, by more than 10 units.
      EXPECT_GT(std::abs(row.center().y - port.center().y), 10.0f);
    }
    EXPECT_TRUE(port.Contains(row.center()));
    // Closes the dialog and lets it finish, so the next case enters a new one instead of reading
    // this one's state.
    ASSERT_TRUE(Views().TryQuitView(true));
    Settle();
  }
}

TEST_F(LanguageScreenTest, RowsShowFlagAndOwnNameOfTheirLanguage) {
  auto* view = Open();
  ASSERT_NE(view, nullptr);
  // Known-language order (the configuration's), each with its own name.
  const auto& rows = view->Selection()->Buttons();
  // These rows are the selection's own data, while Button(language) below returns the component
  // drawn for a row.
  ASSERT_EQ(rows.front().language, Language::English);
  ASSERT_EQ(rows.back().language, Language::Thai);
  for (const auto language : kEnabled) {
    LanguageButton* b = view->Button(language);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->node().name(), ToString(language));
    ASSERT_TRUE(b->imageFlag);
    // The flag list is indexed by the language's enum value, not by the row's position.
    EXPECT_EQ(b->imageFlag->sprite(), view->flags[static_cast<std::size_t>(language)]) << ToString(language);
    // The equality above would also hold for two null sprites, so the flag itself is checked as
    // well.
    EXPECT_NE(b->imageFlag->sprite(), nullptr);
  }
  EXPECT_EQ(view->Button(Language::Thai)->textName->text(), "ไทย");
  EXPECT_EQ(view->Button(Language::Spanish)->textName->text(), "Español");
  // Arabic reads right-to-left on an English screen; English does not.
  EXPECT_EQ(view->Button(Language::Arabic)->textName->direction(), Engine::TextDirection::RightToLeft);
  EXPECT_NE(view->Button(Language::English)->textName->direction(), Engine::TextDirection::RightToLeft);
}

TEST_F(LanguageScreenTest, ALoadedLanguageIsAppliedAtOnceAndTheCurrentOneChangesNothing) {
  // Loaded before the dialog opens, so the tap on Spanish below has nothing to wait for.
  Load(Language::Spanish);
  auto* view = Open();
  ASSERT_NE(view, nullptr);

  // Tapping the current language still reports Changed, yet no change event may follow and no
  // spinner may appear.
  EXPECT_EQ(view->OnClickLanguage(Language::English), Tap::Changed);
  Settle();
  EXPECT_EQ(languageChanges, 0);
  EXPECT_FLOAT_EQ(Alpha(view->Button(Language::English)->imageHighlight), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(view->Button(Language::English)->imageSpinner), 0.0f);
  // The single request is the one SetUp made, so the tap started no load.
  EXPECT_EQ(requests[Language::English], 1);

  view->Button(Language::Spanish)->Click();
  // Checked without running a frame: the click itself must apply a loaded language.
  EXPECT_EQ(Localization().CurrentLanguage(), Language::Spanish);
  EXPECT_EQ(languageChanges, 1);
  EXPECT_FALSE(view->Button(Language::Spanish)->IsLoadingShown());
  EXPECT_EQ(view->FocusIndex(), 1u);  // the unused keyboard focus follows
  // The marker slides over 0.25 s and the highlights follow.
  Frames(3);
  // Positions grow down the list, so after three frames the marker must still be short of row 1,
  // having started from row 0.
  EXPECT_LT(view->MarkerY(), view->RowCenterY(1));
  Engine::Image* highlight = view->Button(Language::Spanish)->imageHighlight.Get();
  EXPECT_FLOAT_EQ(highlight->fillAmount(), 0.0f);  // the sweep waits for the fade
  Frames(14);
  // After 3 + 14 = 17 frames the fade is nearly done while the sweep has barely begun, which pins
  // down the order of the two animations.
  EXPECT_GT(highlight->alpha(), 0.95f);
  EXPECT_LT(highlight->fillAmount(), 0.3f);
  EXPECT_LT(Alpha(view->Button(Language::English)->imageHighlight), 0.05f);
  Settle();
  EXPECT_FLOAT_EQ(view->MarkerY(), view->RowCenterY(1));
  EXPECT_FLOAT_EQ(Alpha(view->Button(Language::Spanish)->imageHighlight), 1.0f);
  EXPECT_FLOAT_EQ(view->Button(Language::Spanish)->imageHighlight->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(view->Button(Language::English)->imageHighlight), 0.0f);
  // Still one after the animations, so their end does not apply the language a second time.
  EXPECT_EQ(languageChanges, 1);
}

TEST_F(LanguageScreenTest, ALanguageStillLoadingSpinsUntilItsLevelsArrive) {
  auto* view = Open();
  ASSERT_NE(view, nullptr);
  LanguageButton* thai = view->Button(Language::Thai);

  // Thai's gate is closed, so the load starts and then stays pending for as long as the test
  // needs.
  EXPECT_EQ(view->OnClickLanguage(Language::Thai), Tap::StartedLoading);
  Frames(10);
  // Taken early and compared again after Settle; two different angles show that the spinner keeps
  // turning during the wait.
  const float turned = thai->imageSpinner->rectTransform().localRotation();
  Settle();
  EXPECT_TRUE(thai->IsLoadingShown());
  EXPECT_FLOAT_EQ(Alpha(thai->imageBorder), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(thai->imageSpinner), 1.0f);
  EXPECT_NE(thai->imageSpinner->rectTransform().localRotation(), turned);  // it turns
  // The choice is only pending: the old language stays in force and no change event has been
  // raised.
  EXPECT_EQ(Localization().CurrentLanguage(), Language::English);
  EXPECT_EQ(languageChanges, 0);

  // A second tap asks the player to wait and starts no second load.
  thai->Click();
  auto* toast = Lorvane::UI::Toast::Instance();
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->IsShowing());
  EXPECT_EQ(toast->Key(), "Level is loading, please wait...");
  // Still the request of the first tap; the second one must not reach the level files.
  EXPECT_EQ(requests[Language::Thai], 1);

  OpenGate(Language::Thai);
  ASSERT_TRUE(FramesUntil([&] { return Levels().IsLoadCompleted(Language::Thai); }));
  // One more frame gives the dialog an update after the levels have arrived, before its state is
  // read.
  Frame();
  EXPECT_EQ(Localization().CurrentLanguage(), Language::Thai);
  EXPECT_EQ(languageChanges, 1);
  EXPECT_FALSE(thai->IsLoadingShown());
  Settle();
  EXPECT_FLOAT_EQ(Alpha(thai->imageBorder), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(thai->imageSpinner), 0.0f);
  EXPECT_FLOAT_EQ(view->MarkerY(), view->RowCenterY(IndexOf(*view, Language::Thai)));
  // The spinner has stopped with the animation.
  const float rest = thai->imageSpinner->rectTransform().localRotation();
  Frames(10);
  EXPECT_FLOAT_EQ(thai->imageSpinner->rectTransform().localRotation(), rest);
  EXPECT_EQ(requests[Language::Thai], 1);
}

TEST_F(LanguageScreenTest, OnlyTheLanguageChosenLastIsApplied) {
  auto* view = Open();
  ASSERT_NE(view, nullptr);
  // Both gates are closed here, so the two loads are pending together and French replaces Thai as
  // the choice.
  view->Button(Language::Thai)->Click();
  view->Button(Language::French)->Click();
  OpenGate(Language::French);
  ASSERT_TRUE(FramesUntil([&] { return !Levels().IsLoadRunning(Language::French); }));
  EXPECT_EQ(Localization().CurrentLanguage(), Language::French);
  // Thai arrives after French on purpose: a late load that still applied its language would
  // overwrite the later choice.
  OpenGate(Language::Thai);
  ASSERT_TRUE(FramesUntil([&] { return !Levels().IsLoadRunning(Language::Thai); }));
  Settle();
  EXPECT_EQ(Localization().CurrentLanguage(), Language::French);
  // One event in all, so Thai was not applied for a moment and then replaced either.
  EXPECT_EQ(languageChanges, 1);
  // The row that lost the choice must stop spinning too, although its language was never applied.
  EXPECT_FALSE(view->Button(Language::Thai)->IsLoadingShown());
}

TEST_F(LanguageScreenTest, KeysMoveTheFocusPickARowAndClose) {
  // Loaded beforehand, so Return can apply the row at once and the check needs no wait.
  Load(Language::Portuguese);
  auto* view = Open();
  ASSERT_NE(view, nullptr);
  // No focus mark is shown until a key is used.
  EXPECT_FALSE(view->Button(Language::Spanish)->focus->activeSelf());

  Press(Engine::Key::Up);  // already at the top: the focus shows where it is
  EXPECT_EQ(view->FocusIndex(), 0u);
  EXPECT_TRUE(view->Button(Language::English)->focus->activeSelf());
  Press(Engine::Key::Down);
  Press(Engine::Key::Down);
  // The Up press stayed at 0 and the two Down presses gave 1 and 2, the row of Portuguese.
  EXPECT_EQ(view->FocusIndex(), 2u);
  EXPECT_FALSE(view->Button(Language::English)->focus->activeSelf());
  EXPECT_TRUE(view->Button(Language::Portuguese)->focus->activeSelf());
  Press(Engine::Key::Return);
  EXPECT_EQ(Localization().CurrentLanguage(), Language::Portuguese);
  EXPECT_EQ(languageChanges, 1);
  Settle();

  // Escape is the way back: the dialog shrinks away and is gone.
  Engine::Handle<LanguageViewController> handle(view);
  // The handle turns false once the controller is destroyed. After this, the raw view pointer must
  // not be used.
  Views().OnEscapeKeyDown();
  Settle();
  EXPECT_FALSE(handle);
  EXPECT_TRUE(Views().CurrentView()->Settings()->IsEmpty());
}

TEST_F(LanguageScreenTest, EscapeDuringTheShowAnimationDoesNothing) {
  // Enters the view directly because Open would wait for the show animation to end, and the first
  // Escape has to fall inside it.
  ASSERT_TRUE(Views().EnterView(ViewType::Language));
  Engine::Handle<LanguageViewController> view(
      dynamic_cast<LanguageViewController*>(Views().CurrentViewElementController()));
  Views().OnEscapeKeyDown();
  Settle();
  // The first Escape must be dropped, not kept for later: the dialog is still there after the
  // animation has ended.
  EXPECT_TRUE(view);
  Views().OnEscapeKeyDown();
  Settle();
  EXPECT_FALSE(view);
}

TEST_F(LanguageScreenTest, WithoutLevelCollectionsTheDialogOpensEmptyAndCloses) {
  // Removes the level collections after SetUp has used them, so the dialog has to open without
  // any.
  registry.gameSystemManager.reset();
  auto* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->Buttons().empty());
  // No rows exist, so even an enabled language is unknown to the dialog.
  EXPECT_EQ(view->OnClickLanguage(Language::Thai), Tap::Unknown);
  Engine::Handle<LanguageViewController> handle(view);
  Views().OnEscapeKeyDown();
  Settle();
  EXPECT_FALSE(handle);
}

TEST_F(LanguageScreenTest, TemplatesBindAndTheFlagListCoversEveryLanguage) {
  for (const char* path : {"Lorvane/Templates/View/Language", "Lorvane/Templates/View/LanguageButton"}) {
    auto t = Engine::Resources::Load<Engine::Template>(path);
    ASSERT_NE(t, nullptr) << path;
    const auto errors = t->Validate();
    EXPECT_TRUE(errors.empty()) << path << ": " << (errors.empty() ? "" : errors[0].ToString());
  }
  auto* view = Open();
  ASSERT_NE(view, nullptr);
  // Flags are looked up by enum value, so the list needs an entry for every known language,
  // including those switched off.
  ASSERT_EQ(view->flags.size(), GameFramework::Localization::kLanguageNames.Count());
  for (std::size_t i = 0; i < view->flags.size(); ++i) EXPECT_NE(view->flags[i], nullptr) << i;
}

TEST_F(LanguageScreenTest, AShortListShrinksTheDialogToItsRows) {
  using Info = GameFramework::Localization::LanguageInfo;
  // Replaces the whole system with three languages. The text tables and the change counter of
  // SetUp belonged to the old one, so languageChanges says nothing in this test.
  registry.localizationSystem = std::make_shared<Lorvane::Localization::LocalizationSystem>(
      Language::English, std::vector<Info>{{true, Language::English, "English", "English", "en", false},
                                           {true, Language::Spanish, "Spanish", "Español", "es", false},
                                           {true, Language::Arabic, "Arabic", "العربية", "ar", true}});
  auto* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->Buttons().size(), 3u);
  // The viewport is as tall as its content, so there is nothing to scroll and the offset below
  // stays 0.
  EXPECT_NEAR(view->ViewportHeight(), view->ContentHeight(), 0.5f);
  EXPECT_LT(view->box->rectTransform().size().y, 1000.0f);
  // The box shrinks with its rows but not below this minimum.
  EXPECT_GE(view->box->rectTransform().size().y, LanguageViewController::kMinBoxHeight);
  EXPECT_FLOAT_EQ(view->ScrollOffset(), 0);
}
