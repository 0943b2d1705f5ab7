// The language screen's state: buttons, marker, taps, loads that report
// back, and the scroll position that centres the current button.
#include <gtest/gtest.h>

#include "content/game/level_collection_manager.h"
#include "localization/language_selection.h"
#include "localization_fixture.h"

using namespace LocalizationTest;
using Lorvane::GameMode;
using Lorvane::Game::LevelCollectionManager;
using Lorvane::Localization::LanguageSelection;
using Tap = LanguageSelection::TapResult;

namespace {

// Drives the language screen over a level collection manager whose requests carry no data, so a
// load runs until frames are stepped and then ends empty. SetUp connects the screen to the
// fixture's localization system and records its messages and events in vectors. The tests open the
// screen, tap languages, step frames, then compare the records, the button states and the current
// language. Buttons are addressed by position: 0 English, 1 Arabic, 2 German, 3 Thai. The scroll
// arithmetic is checked on its own, without a screen.
class LanguageSelectionTest : public LocalizationTestBase {
 protected:
  void SetUp() override {
    LocalizationTestBase::SetUp();
    Engine::Scene::Current().CreateRoot("App").AddComponent<GameFramework::ApplicationController>();
    // Every load takes one frame per mode and finds no files, so the test
    // decides when a load ends by stepping frames.
    levels = std::make_unique<LevelCollectionManager>([this](Language l, GameMode) {
      ++requests[l];
      return std::make_shared<LevelCollectionManager::LevelRequest>(nullptr);
    });
    screen = std::make_unique<LanguageSelection>(*system, *levels, [this](const std::string& m) { messages.push_back(m); });
    screen->OnLoadingChanged().Add([this](std::size_t i, bool on) { loading.emplace_back(i, on); });
    screen->OnMarkerMoved().Add([this](std::size_t i) { marker.push_back(i); });
    screen->OnHighlightChanged().Add([this](std::size_t i, bool on) { highlights.emplace_back(i, on); });
  }
  void TearDown() override {
    // Torn down in reverse of SetUp, since the screen was built on references to the manager and
    // the system.
    screen.reset();
    levels.reset();
    LocalizationTestBase::TearDown();
  }
  void FramesUntilLoaded(Language l) {
    // The limit of 10 frames keeps a load that never ends from hanging the run. With no load
    // running, no frame is stepped.
    for (int i = 0; i < 10 && levels->IsLoadRunning(l); ++i) Frame();
  }

  std::unique_ptr<LevelCollectionManager> levels;
  std::unique_ptr<LanguageSelection> screen;
  std::map<Language, int> requests;
  std::vector<std::string> messages;
  std::vector<std::pair<std::size_t, bool>> loading, highlights;
  std::vector<std::size_t> marker;
};

}  // namespace

TEST_F(LanguageSelectionTest, OpeningBuildsOneButtonPerKnownLanguage) {
  system->SetCurrentLanguage(Language::German);
  // A stale target that Open must replace with the current language. The target is static, so it
  // outlives each screen.
  LanguageSelection::SetTargetLanguage(Language::Thai);
  screen->Open();
  EXPECT_EQ(LanguageSelection::TargetLanguage(), Language::German);
  const auto& b = screen->Buttons();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[1].language, Language::Arabic);
  EXPECT_EQ(b[1].displayName, "العربية");
  EXPECT_EQ(b[1].flagIndex, 8);
  EXPECT_EQ(screen->CurrentIndex(), 2u);
  for (std::size_t i = 0; i < b.size(); ++i) {
    EXPECT_EQ(b[i].isCurrent, i == 2);
    EXPECT_FALSE(b[i].isLoading);
  }
}

TEST_F(LanguageSelectionTest, ALoadedLanguageIsAppliedAtOnce) {
  screen->Open();
  // Started on the manager and not by a tap, so the loading events below come from the tap alone.
  levels->LoadLanguageData(Language::Arabic);
  FramesUntilLoaded(Language::Arabic);
  // Files missing: the load ended without a collection, so it is not
  // "completed"; a tap is then finished at once instead of spinning.
  EXPECT_EQ(screen->Tap(Language::Arabic), Tap::StartedLoading);
  EXPECT_EQ(system->CurrentLanguage(), Language::Arabic);
  EXPECT_FALSE(screen->Buttons()[1].isLoading);
  // The handlers were attached before Open, so these exact lists also show that opening raised
  // none of the three events.
  EXPECT_EQ(loading, (std::vector<std::pair<std::size_t, bool>>{{1, true}, {1, false}}));
  EXPECT_EQ(marker, std::vector<std::size_t>{1});
  // The old button loses its highlight before the new one gains it.
  EXPECT_EQ(highlights, (std::vector<std::pair<std::size_t, bool>>{{0, false}, {1, true}}));
  EXPECT_EQ(requests[Language::Arabic], 1);
}

TEST_F(LanguageSelectionTest, OnlyTheLastChosenLanguageIsApplied) {
  screen->Open();
  EXPECT_EQ(screen->Tap(Language::Thai), Tap::StartedLoading);
  EXPECT_EQ(screen->Tap(Language::German), Tap::StartedLoading);
  EXPECT_EQ(LanguageSelection::TargetLanguage(), Language::German);
  // Choosing German does not cancel Thai: its button keeps spinning until its own load ends.
  EXPECT_TRUE(screen->Buttons()[3].isLoading);
  FramesUntilLoaded(Language::Thai);
  FramesUntilLoaded(Language::German);
  EXPECT_EQ(system->CurrentLanguage(), Language::German);
  EXPECT_FALSE(screen->Buttons()[3].isLoading);
  EXPECT_FALSE(screen->Buttons()[2].isLoading);
  EXPECT_TRUE(screen->Buttons()[2].isCurrent);
  EXPECT_FALSE(screen->Buttons()[0].isCurrent);
}

TEST_F(LanguageSelectionTest, ASecondTapWithoutTheMessageTextShowsNothing) {
  // With an empty English table the lookup of the message finds no text, so the tap reports
  // StillLoading but passes nothing on.
  system->UpdateLocalizationData(Language::English, Table({}));
  screen->Open();
  screen->Tap(Language::Thai);
  EXPECT_EQ(screen->Tap(Language::Thai), Tap::StillLoading);
  EXPECT_TRUE(messages.empty());
  // No frame ran between the taps, so the second one met the first load and did not ask again.
  EXPECT_EQ(requests[Language::Thai], 1);
}

TEST_F(LanguageSelectionTest, ALanguageWithoutAButtonIsIgnored) {
  screen->Open();
  EXPECT_EQ(screen->Tap(Language::Spanish), Tap::Unknown);
  EXPECT_EQ(LanguageSelection::TargetLanguage(), Language::English);
}

TEST(CenteredScrollTest, CentresAndStaysWithinTheContent) {
  struct Case {
    float center, content, viewport, want;
  } cases[] = {
      {1000, 2000, 800, 600},  // centred
      {100, 2000, 800, 0},     // near the start: clamped to 0
      {1950, 2000, 800, 1200}, // near the end: clamped to content - viewport
      {300, 600, 800, 0},      // everything fits
  };
  // The offset is center - viewport / 2, clamped: 1000 - 400 = 600, while 1950 - 400 = 1550 is cut
  // to 2000 - 800 = 1200.
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(LanguageSelection::CenteredScrollOffset(c.center, c.content, c.viewport), c.want) << c.center;
}
