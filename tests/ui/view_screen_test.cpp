// The view system in a real headless application, driven by a script the
// way the game's screen tests drive it: views are opened, stacked and closed
// and the steady states are compared with each other. Set LORVANE_UI_SHOTS
// to a folder to keep the frames (in-between ones included) for a look.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "engine/application.h"
#include "support/image_compare.h"
#include "engine/input.h"
#include "engine/renderer.h"
#include "engine/script_driver.h"
#include "ui/view_script_commands.h"
#include "view_fixture.h"

using Lorvane::UI::View::ViewType;

namespace {
using TestSupport::DifferentShare;
// Raises the back-key event the way the start-up controller does.
class BackKeyRelay : public Engine::Component {
 public:
  explicit BackKeyRelay(GameFramework::Event<>& e) : event(e) {}
  void Update() override {
    if (Engine::Input::GetKeyDown(Engine::Key::Escape)) event.Invoke();
  }

 private:
  GameFramework::Event<>& event;
};
}  // namespace

class ViewScreenTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    const char* keep = std::getenv("LORVANE_UI_SHOTS");
    shots = keep ? std::filesystem::path(keep)
                 : std::filesystem::temp_directory_path() / ("lorvane_ui_" + std::to_string(::getpid()));
    std::filesystem::create_directories(shots);
    AddView(ViewType::Home, false);
    AddView(ViewType::Settings, true);
    AddView(ViewType::Shop, false, {{"showShopButton", false}, {"showBackButton", true}});
  }
  void TearDown() override {
    if (!std::getenv("LORVANE_UI_SHOTS")) std::filesystem::remove_all(shots);
    ViewTest::TearDown();
  }
  // The script commands of the view system, plus one to open views (the
  // game's own screens open them through their buttons).
  void Prepare(Engine::ScriptDriver& driver) {
    Lorvane::UI::ViewScriptCommands::Register(driver, [this] { return &views; });
    driver.RegisterCommand({"enter-view", 1, 1, false, true, nullptr,
                            [this](Engine::ScriptDriver&, const Engine::ScriptDriver::Command& c, int) {
                              auto type = Lorvane::UI::View::kViewTypeNames.Parse(c.args[0]);
                              if (!type || !views.EnterView(*type))
                                return Engine::ScriptDriver::Result::Fail("expected to open " + c.args[0] + " got nothing");
                              return Engine::ScriptDriver::Result::Done();
                            }});
  }
  std::string Shot(const std::string& name) const { return (shots / (name + ".png")).string(); }

  std::filesystem::path shots;
};

TEST_F(ViewScreenTest, ScriptOpensStacksAndClosesViews) {
  Engine::ApplicationOptions options;
  options.headless = true;
  options.maxFrames = 3000;  // a hung script still ends
  Engine::Application app(options);
  ASSERT_TRUE(app.Open());
  Engine::Renderer renderer(app);
  BuildInterface();
  background.UpdateBackground(Lorvane::UI::BackgroundType::Game, true);
  GameFramework::Event<> escape;
  views.Initialize(escape);
  Root("Input").AddComponent<BackKeyRelay>(escape);

  Engine::ScriptDriver driver;
  std::ostringstream out, err;
  driver.SetOutput(out);
  driver.SetErrorOutput(err);
  Prepare(driver);
  std::string error;
  ASSERT_TRUE(driver.Load("enter-view Home\n"
                          "expect-view Home\n"
                          "screenshot " + Shot("1-home") + "\n"
                          "enter-view Settings\n"
                          "expect-view Settings\n"
                          "screenshot " + Shot("2-dialog") + "\n"
                          "dump-views\n"
                          "back\n"
                          "expect-view Home\n"
                          "screenshot " + Shot("3-home-again") + "\n"
                          "tap FloatUI/Shop/Button\n"
                          "expect-view Shop\n"
                          "screenshot " + Shot("4-shop") + "\n"
                          "tap FloatUI/Back/Button\n"
                          "expect-view Home\n"
                          "screenshot " + Shot("5-home-last") + "\n",
                          error))
      << error;
  driver.Attach(app);
  ASSERT_EQ(app.Run(), Engine::ScriptDriver::kExitOk) << err.str();
  EXPECT_NE(out.str().find("1 Home GameViewLayer Cover Background Shown\n2 Settings PopupLayer Float Active Shown"),
            std::string::npos)
      << out.str();

  // Closing a dialog or the shop returns to exactly the frame before it.
  EXPECT_LT(DifferentShare(Shot("1-home"), Shot("3-home-again")), 0.0001);
  EXPECT_LT(DifferentShare(Shot("1-home"), Shot("5-home-last")), 0.0001);
  EXPECT_GT(DifferentShare(Shot("1-home"), Shot("2-dialog")), 0.3);  // the whole screen dims
  EXPECT_GT(DifferentShare(Shot("1-home"), Shot("4-shop")), 0.0005);  // the buttons change places

  // A frame in the middle of a dialog's entrance, for a look: half faded, box still growing.
  views.EnterView(ViewType::Settings);
  for (int i = 0; i < 7; ++i) app.Step(1.0f / 60.0f);
  ASSERT_TRUE(renderer.SaveScreenshot(Shot("6-dialog-entering")));
  EXPECT_GT(DifferentShare(Shot("6-dialog-entering"), Shot("2-dialog")), 0.05);
  EXPECT_GT(DifferentShare(Shot("6-dialog-entering"), Shot("1-home")), 0.05);
  Engine::Scene::Current().Clear();
}

TEST_F(ViewScreenTest, ExpectViewNamesWhatIsOnTop) {
  Engine::ApplicationOptions options;
  options.headless = true;
  options.maxFrames = 600;
  Engine::Application app(options);
  ASSERT_TRUE(app.Open());
  BuildInterface();
  Engine::ScriptDriver driver;
  std::ostringstream out, err;
  driver.SetOutput(out);
  driver.SetErrorOutput(err);
  Prepare(driver);
  std::string error;
  EXPECT_FALSE(driver.Load("expect-view Nowhere\n", error));
  EXPECT_NE(error.find("unknown view type 'Nowhere'"), std::string::npos) << error;
  ASSERT_TRUE(driver.Load("expect-view Home\n", error)) << error;
  driver.Attach(app);
  EXPECT_EQ(app.Run(), Engine::ScriptDriver::kExitFailed);
  EXPECT_NE(err.str().find("script:1: expected view Home got none"), std::string::npos) << err.str();
  Engine::Scene::Current().Clear();
}

TEST_F(ViewScreenTest, CommandsWaitWhileAViewShows) {
  BuildInterface();
  Engine::ScriptDriver driver;
  Prepare(driver);
  views.EnterView(ViewType::Home);
  Frame();
  EXPECT_FALSE(driver.Idle());
  Settle();
  EXPECT_TRUE(driver.Idle());
  views.TryQuitView();
  EXPECT_FALSE(driver.Idle());  // the closing view still fades
  Settle();
  EXPECT_TRUE(driver.Idle());
}
