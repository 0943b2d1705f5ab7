// The demo screen in a real headless application: the script drives it the
// way a player would, and the last frame is compared with a golden image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/application.h"
#include "support/image_compare.h"
#include "engine/builtin_components.h"
#include "engine/demo_controller.h"
#include "engine/random.h"
#include "engine/recycling_list.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/script_driver.h"
#include "engine/template.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {
const std::filesystem::path kGolden = std::filesystem::path(LORVANE_SOURCE_DIR) / "tests/engine_ui/golden/demo.png";

using TestSupport::DifferentShare;
}  // namespace

class DemoScreenTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterBuiltinComponents();
    Resources::SetRoot(std::filesystem::path(LORVANE_SOURCE_DIR) / "assets");
    Random::Seed(7);
  }
  void TearDown() override {
    Resources::SetRoot("assets");
    UiTest::TearDown();
  }
};

TEST_F(DemoScreenTest, ScriptedVisitMatchesTheGoldenImage) {
  ApplicationOptions options;
  options.headless = true;
  options.maxFrames = 3000;  // a hung script still ends
  Application app(options);
  ASSERT_TRUE(app.Open());
  Renderer renderer(app);
  std::vector<TemplateError> errors;
  auto demo = Resources::Load<Template>("Lorvane/Templates/Demo/Demo")->Instantiate(errors);
  ASSERT_NE(demo, nullptr);
  Node& root = Scene::Current().AddRoot(std::move(demo));

  const auto shot = std::filesystem::temp_directory_path() / ("lorvane_demo_" + std::to_string(::getpid()) + ".png");
  ScriptDriver driver;
  std::ostringstream out, err;
  driver.SetOutput(out);
  driver.SetErrorOutput(err);
  std::string error;
  ASSERT_TRUE(driver.Load("tap Demo/Buttons/Play\n"
                          "expect-text Taps: 1\n"
                          "drag Demo/List 0 300 0.2\n"
                          "wait 2\n"
                          "tap-text Open dialog\n"
                          "expect-text A dialog\n"
                          "back\n"
                          "wait 1.5\n"
                          "screenshot " + shot.string() + "\n",
                          error))
      << error;
  driver.Attach(app);
  EXPECT_EQ(app.Run(), ScriptDriver::kExitOk) << err.str();
  EXPECT_EQ(root.GetComponent<DemoController>()->taps(), 1);
  EXPECT_FALSE(root.Find("Dialog")->activeSelf());
  EXPECT_GT(root.Find("List")->GetComponent<RecyclingList>()->firstVisibleRow(), 0);

  SDL_Surface* got = IMG_Load(shot.string().c_str());
  ASSERT_NE(got, nullptr) << IMG_GetError();
  EXPECT_EQ(got->w, 540);
  EXPECT_EQ(got->h, 960);
  if (std::getenv("LORVANE_UPDATE_GOLDEN")) {
    std::filesystem::create_directories(kGolden.parent_path());
    std::filesystem::copy_file(shot, kGolden, std::filesystem::copy_options::overwrite_existing);
  }
  SDL_Surface* want = IMG_Load(kGolden.string().c_str());
  ASSERT_NE(want, nullptr) << "no golden image at " << kGolden << " (run with LORVANE_UPDATE_GOLDEN=1)";
  // The software renderer repeats itself bit for bit; the slack is for text
  // rasterising that moves by a pixel between library builds. A wrong counter
  // digit alone is more than this.
  EXPECT_LT(DifferentShare(got, want, 24), 0.0001) << "compare " << shot << " with " << kGolden;
  SDL_FreeSurface(got);
  SDL_FreeSurface(want);
  if (!::testing::Test::HasFailure()) std::filesystem::remove(shot);  // kept to look at when it differs
  Scene::Current().Clear();
}
