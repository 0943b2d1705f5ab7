// Pictures of the letter board, the win, failure and recovery screens at
// 540 x 960, rendered headless, for looking at (written next to the test
// binary as screens_result_*.png).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/application.h"
#include "engine/renderer.h"
#include "screen_fixture.h"
#include "screens/game/game_view_controller.h"
#include "screens/result/failed_view_controller.h"
#include "screens/result/recovery_view_controller.h"
#include "screens/result/win_view_controller.h"
#include "screens/riddles/riddles_game_area.h"
#include "screens/riddles/riddles_select_area.h"
#include "screens/riddles/riddles_word_area.h"

// Brings each screen into a chosen state with the same fixture as the behaviour tests, then steps
// one frame and saves it as a PNG. A picture test fails if the file cannot be written, but the
// image is not compared with anything. The state must be complete before Shot is called, because
// Shot adds only that single frame.
class ResultScreenshotTest : public ScreenTest {
 protected:
  // The renderer is built on the application, so the application has to be open first. If opening
  // fails, the assertion ends SetUp and the test body is skipped.
  void SetUp() override {
    ScreenTest::SetUp();
    Engine::ApplicationOptions options;
    options.headless = true;
    options.windowWidth = 540;
    options.windowHeight = 960;
    app = std::make_unique<Engine::Application>(options);
    ASSERT_TRUE(app->Open());
    renderer = std::make_unique<Engine::Renderer>(*app);
  }
  // Takes things down in reverse: scene nodes while the renderer still exists, then the renderer,
  // then the application it refers to. Resetting a pointer that SetUp never filled does no harm.
  void TearDown() override {
    Engine::Scene::Current().Clear();
    renderer.reset();
    app.reset();
    ScreenTest::TearDown();
  }
  // The name becomes part of the file name, so "win" is written as screens_result_win.png in the
  // binary directory. An existing picture of that name is the one to expect replaced.
  void Shot(const std::string& name) {
    app->Step(1.0f / 60.0f);
    const auto path = std::filesystem::path(LORVANE_BINARY_DIR) / ("screens_result_" + name + ".png");
    EXPECT_TRUE(renderer->SaveScreenshot(path.string())) << path;
  }
  // Declared before the renderer, so that even plain member destruction would release the renderer
  // first.
  std::unique_ptr<Engine::Application> app;
  std::unique_ptr<Engine::Renderer> renderer;
};

TEST_F(ResultScreenshotTest, RiddlesBoard) {
  // The links must be in place before StartGame, so that the game view exists once the scene has
  // settled.
  Lorvane::Game::GameplayLinks::Current().changeView = [](ViewType type, bool immediate, const std::string& style) {
    Lorvane::Screens::ScreenUtility::ChangeView(type, immediate, style);
  };
  Lorvane::Game::GameplayLinks::Current().isRiddlesGuideComplete = [] { return false; };
  AddRiddle(0, "What has keys but can't open locks?", "PIANO", "PIANOKEYS");
  ASSERT_TRUE(Game().StartGame(GameMode::Riddles, 0, 0, false, true));
  Settle();
  auto* game = Lorvane::Screens::GameViewController::Current();
  ASSERT_NE(game, nullptr);
  auto* area = dynamic_cast<Lorvane::Screens::RiddlesGameArea*>(game->GetGameArea());
  ASSERT_NE(area, nullptr);
  // With the lesson not done the pool keeps its order, so indices 0 and 2 of PIANOKEYS are P and
  // A. Two of five slots are filled, which shows the board before a full word is checked.
  area->AddLetter(0);
  area->AddLetter(2);
  Settle();
  Shot("riddles");
}

TEST_F(ResultScreenshotTest, WinNormal) {
  AddNormalLevels(3);
  Play(GameMode::Normal);
  Streak().Win();
  Open<Lorvane::Screens::WinViewController>(ViewType::Win);
  Reveal();
  Shot("win");
}

TEST_F(ResultScreenshotTest, WinRiddlesMidChapter) {
  for (int i = 0; i < 4; ++i) AddRiddle(i, "I have a face and two hands but no arms or legs.", "CLOCK", "CLOCKXYZ");
  // Index 1 is the second level of the four-step chapter, so the bar is caught half full.
  Player().GetLevelData(GameMode::Riddles).unlockLevel = 1;
  Player().GetLevelData(GameMode::Riddles).currentLevel = 1;
  Play(GameMode::Riddles);
  Open<Lorvane::Screens::WinViewController>(ViewType::Win, "Riddles");
  Reveal();
  Shot("win_riddles");
}

TEST_F(ResultScreenshotTest, WinRiddlesChapterGift) {
  for (int i = 0; i < 4; ++i) AddRiddle(i, "I have a face and two hands but no arms or legs.", "CLOCK", "CLOCKXYZ");
  Player().GetLevelData(GameMode::Riddles).unlockLevel = 3;
  Player().GetLevelData(GameMode::Riddles).currentLevel = 3;
  Play(GameMode::Riddles);
  auto* win = Open<Lorvane::Screens::WinViewController>(ViewType::Win, "Riddles");
  // Stops while the gift still waits for a choice, so no video or no button is tapped.
  for (int i = 0; i < 600 && !Active(win->noUIController); ++i) Frame();
  Settle();
  Shot("win_riddles_gift");
}

TEST_F(ResultScreenshotTest, Failed) {
  AddNormalLevels(3);
  // Together with the loss below this makes three failures, which puts the skip offer in the
  // picture.
  Player().GetLevelData(GameMode::Normal).unlockLevelFailCount = 2;
  Play(GameMode::Normal, 0);
  Open<Lorvane::Screens::FailedViewController>(ViewType::Failed);
  Reveal();
  Shot("failed");
}

TEST_F(ResultScreenshotTest, FailedNormal) {
  AddNormalLevels(3);
  Play(GameMode::Normal, 1);
  Open<Lorvane::Screens::FailedViewController>(ViewType::Failed, "Leaderboard");
  Reveal();
  Shot("failed_leaderboard");
}

TEST_F(ResultScreenshotTest, Recovery) {
  AddNormalLevels(3);
  Play(GameMode::Normal, 1);
  Open<Lorvane::Screens::RecoveryViewController>(ViewType::Recovery);
  // Leaves about 6.5 of the 8 seconds on the countdown.
  Wait(1.5f);
  Shot("recovery");
}

TEST_F(ResultScreenshotTest, VideoOverlay) {
  AddNormalLevels(3);
  Play(GameMode::Normal, 1);
  auto* recovery = Open<Lorvane::Screens::RecoveryViewController>(ViewType::Recovery);
  Settle();
  Tap(recovery->recoveryButton);
  // Two seconds into playback the overlay is still open, with the recovery's countdown held
  // beneath it.
  Wait(2);
  Shot("video");
}
