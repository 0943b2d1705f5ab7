#pragma once
// A headless portrait window with its renderer, for tests that take golden
// pictures of views: each picture is written next to the test binary as
// <suite>_<name>.png and compared, with tolerance, with
// tests/<suite>/golden/<name>.png. Run with LORVANE_UPDATE_GOLDEN=1 to write
// new goldens after a change meant to alter the look, then look at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/renderer.h"
#include "support/image_compare.h"

namespace TestSupport {

class HeadlessScreen {
 public:
  // Opens the window; check `ok()` (gtest assertions cannot leave a constructor).
  explicit HeadlessScreen(int width = 540, int height = 960) {
    Engine::ApplicationOptions options;
    options.headless = true;
    options.windowWidth = width;
    options.windowHeight = height;
    app_ = std::make_unique<Engine::Application>(options);
    if (app_->Open()) renderer_ = std::make_unique<Engine::Renderer>(*app_);
  }
  bool ok() const { return renderer_ != nullptr; }
  Engine::Application& app() { return *app_; }

  // Draws one more frame and compares it with the suite's golden `name`
  // (".png" may be left out); `maxShare` is the share of pixels allowed to differ.
  void CompareWithGolden(const std::string& suite, std::string name, double maxShare = 0.003) {
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0) name += ".png";
    app_->Step(1.0f / 60.0f);
    const auto shot = std::filesystem::path(LORVANE_BINARY_DIR) / (suite + "_" + name);
    ASSERT_TRUE(renderer_->SaveScreenshot(shot.string())) << shot;
    const auto goldenDir = std::filesystem::path(LORVANE_SOURCE_DIR) / "tests" / suite / "golden";
    const auto golden = goldenDir / name;
    if (std::getenv("LORVANE_UPDATE_GOLDEN")) {
      std::filesystem::create_directories(goldenDir);
      std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << "no golden image at " << golden << " (run with LORVANE_UPDATE_GOLDEN=1)";
    EXPECT_LT(DifferentShare(shot, golden, 24), maxShare) << "compare " << shot << " with " << golden;
  }

 private:
  std::unique_ptr<Engine::Application> app_;
  std::unique_ptr<Engine::Renderer> renderer_;
};

}  // namespace TestSupport
