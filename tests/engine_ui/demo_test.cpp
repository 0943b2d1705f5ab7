/*
 * Checks the demo templates and plays the demo without opening an application. One test loads and
 * validates each template on disk; the other builds the demo scene, lets a script tap through it,
 * then flings the list with direct pointer events. Both rely on SetUp having registered the
 * components and set the resource root before anything is loaded. The script is stepped once
 * before each frame, so its input is handled in that frame.
 */
#include <filesystem>
#include <sstream>

#include "engine/builtin_components.h"
#include "engine/demo_controller.h"
#include "engine/particle_system.h"
#include "engine/recycling_list.h"
#include "engine/resources.h"
#include "engine/script_driver.h"
#include "engine/template.h"
#include "engine/text.h"
#include "ui_fixture.h"

using namespace Engine;

class DemoTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterBuiltinComponents();
    Resources::SetRoot(std::filesystem::path(LORVANE_SOURCE_DIR) / "assets");
  }
  void TearDown() override {
    // The root outlives a test, so it is put back to the relative folder for whatever runs next in
    // the same process.
    Resources::SetRoot("assets");
    UiTest::TearDown();
  }
};

TEST_F(DemoTest, EveryDemoTemplateBinds) {
  const auto dir = std::filesystem::path(LORVANE_SOURCE_DIR) / "assets/Lorvane/Templates/Demo";
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    const std::string path = "Lorvane/Templates/Demo/" + entry.path().stem().string();
    auto t = Resources::Load<Template>(path);
    ASSERT_NE(t, nullptr) << path;
    // ADD_FAILURE does not stop the test, so one run lists the errors of all templates. Only a
    // template that fails to load ends it early.
    for (const auto& e : t->Validate()) ADD_FAILURE() << e.ToString();
    ++seen;
  }
  // Without this, a folder with no .json files would pass with nothing checked.
  EXPECT_GE(seen, 2);
}

TEST_F(DemoTest, ScriptTapsScrollsAndGoesBack) {
  auto t = Resources::Load<Template>("Lorvane/Templates/Demo/Demo");
  ASSERT_NE(t, nullptr);
  std::vector<TemplateError> errors;
  auto demo = t->Instantiate(errors);
  ASSERT_NE(demo, nullptr) << errors.front().ToString();
  Node& root = Scene::Current().AddRoot(std::move(demo));
  auto* controller = root.GetComponent<DemoController>();
  ASSERT_NE(controller, nullptr);
  auto* list = root.Find("List")->GetComponent<RecyclingList>();
  ASSERT_NE(list, nullptr);

  ScriptDriver driver;
  std::ostringstream out, err;
  driver.SetOutput(out);
  driver.SetErrorOutput(err);
  std::string error;
  ASSERT_TRUE(driver.Load(R"(# the demo, the way a player would use it
tap Demo/Buttons/Play
expect-text Taps: 1
tap-text Play
expect-text Taps: 2
tap-text Open dialog
expect-text A dialog
back
frames 2
expect-text Row 1
)",
                          error))
      << error;
  // The cap of 600 frames ends the loop even when the script never finishes.
  for (int i = 0; i < 600 && !driver.finished(); ++i) {
    driver.Step();
    Frame();
  }
  EXPECT_EQ(driver.exitCode(), ScriptDriver::kExitOk) << err.str();
  EXPECT_EQ(controller->taps(), 2);
  EXPECT_GT(root.Find("Particles")->GetComponent<ParticleSystem>()->particleCount(), 0u);
  EXPECT_FALSE(root.Find("Dialog")->activeSelf());

  // A fling through the thousand rows keeps only the rows in view.
  EXPECT_EQ(list->totalCount(), 1000);
  EventSystem& es = EventSystem::Current();
  Vector2 p = root.Find("List")->rectTransform().worldRect().center();
  // Eight moves of 60 units, each with its own frame, drag the list 480 units upwards before the
  // release.
  es.PointerDown(1, p);
  for (int i = 0; i < 8; ++i) {
    p.y += 60;
    es.PointerMove(1, p);
    Frame();
  }
  es.PointerUp(1, p);
  Frames(240);
  // The drag alone covers 480 / 104, less than 5 rows, so getting past row 5 needs the list to
  // keep moving after the release.
  EXPECT_GT(list->firstVisibleRow(), 5);
  // 880 / 104 is about 8.5, so at most 10 rows can show at once, even partly. The limit allows one
  // more.
  EXPECT_LE(list->cells().size(), 11u);  // 880 units of view over 104-unit rows
  // Rows count from 0 and their labels from 1, so row 6 must read "Row 7". A recycled cell that
  // kept its old text would fail here.
  const std::string first = "Row " + std::to_string(list->firstVisibleRow() + 1);
  EXPECT_EQ(list->CellForRow(list->firstVisibleRow())->GetComponentInChildren<Text>()->text(), first);
}
