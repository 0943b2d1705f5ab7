// The shared parts of the screen (toast, background, floating buttons), the
// small building blocks (progress bar, aspect filler) and the decorative
// loops, plus a check that every interface template builds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/random.h"
#include "engine/text.h"
#include "engine/tween_manager.h"
#include "ui/button_light_animation.h"
#include "ui/logo_animation.h"
#include "ui/progress_bar.h"
#include "ui/rect_transform_aspect_ratio_filler.h"
#include "ui/rotate_light.h"
#include "ui/shiny_animation.h"
#include "ui/ui_system_manager.h"
#include "view_fixture.h"

using GameFramework::UI::VisibleElementState;
using Lorvane::UI::BackgroundType;

// Steps the built interface frame by frame and reads node state back to check the toast, the
// background, the floating buttons and the small visual components. Sixty frames make one second,
// so the frame counts follow from the animation times. The shared parts are reached through
// Instance(), so the layers have to be built before a test touches them. Where a component must
// find its settings in place as it wakes, the test adds it to an inactive node and activates that
// last. The last test runs a UISystemManager with its own view system and background manager
// instead of the fixture's.
class SharedPartsTest : public ViewTest {
 protected:
  void SetUp() override {
    // The base set-up registers the component types and the asset root, and BuildInterface() needs
    // both to build the layer template. An ASSERT that fails in here also keeps the test body from
    // running.
    ViewTest::SetUp();
    BuildInterface();
  }
  static Lorvane::UI::Toast& TheToast() { return *Lorvane::UI::Toast::Instance(); }
  static float ToastAlpha() { return TheToast().node().GetComponent<Engine::CanvasGroup>()->alpha(); }
};

TEST_F(SharedPartsTest, ToastFadesInStaysAndFadesOutAtItsPosition) {
  ASSERT_NE(Lorvane::UI::Toast::Instance(), nullptr);
  EXPECT_FLOAT_EQ(ToastAlpha(), 0);
  TheToast().Show(Lorvane::UI::Toast::Position::High, "Level {0} unlocked", {"4"});
  EXPECT_EQ(TheToast().rectTransform().anchoredPosition().y, 800);
  EXPECT_EQ(TheToast().text->text(), "Level 4 unlocked");
  Frames(16);  // the fade in
  EXPECT_FLOAT_EQ(ToastAlpha(), 1);
  Frames(116);  // 2.2 s: still there
  EXPECT_FLOAT_EQ(ToastAlpha(), 1);
  Frames(20);  // past 2.5 s: gone
  EXPECT_FLOAT_EQ(ToastAlpha(), 0);
  EXPECT_FALSE(TheToast().IsShowing());
  TheToast().Show("Saved");
  EXPECT_EQ(TheToast().rectTransform().anchoredPosition().y, 300);
}

TEST_F(SharedPartsTest, SecondToastReplacesTheTextWithoutRestartingTheTiming) {
  TheToast().Show("First");
  // The second message comes 100 frames, about 1.67 s, into the first one's run. If Show()
  // restarted the timing, the toast would still be visible at frame 152.
  Frames(100);
  TheToast().Show("Second");
  EXPECT_EQ(TheToast().text->text(), "Second");
  Frames(52);  // 2.5 s after the first message: its timing ends the second too
  EXPECT_FLOAT_EQ(ToastAlpha(), 0);
  EXPECT_FALSE(TheToast().IsShowing());
}

TEST_F(SharedPartsTest, InsertValuesAreNotSearchedAgain) {
  // The values go in during one pass over the text. Replacing {0} and then {1} in the result would
  // give "b and b". A placeholder with no matching value, like {2} below, stays as it is.
  EXPECT_EQ(Lorvane::UI::UILinks::Current().LocalizeText("{0} and {1}", {"{1}", "b"}), "{1} and b");
  EXPECT_EQ(Lorvane::UI::UILinks::Current().LocalizeText("{2} stays", {"a"}), "{2} stays");
}

TEST_F(SharedPartsTest, BackgroundChangesFadeTheOldOneOutAndKeepTheTemplates) {
  int loadsSeen = 0;
  auto inner = backgrounds;
  background.SetBackgroundLoader([&](BackgroundType t, std::shared_ptr<Engine::Template>& out) {
    ++loadsSeen;
    auto it = inner.find(t);
    if (it == inner.end()) return false;
    out = it->second;
    return true;
  });
  background.UpdateBackground(BackgroundType::Loading, true);
  Engine::Handle<GameFramework::UI::UIElementController> loading(background.CurrentBackground());
  ASSERT_TRUE(loading);
  EXPECT_EQ(loading->node().parent(), Layers()->BackgroundLayer());
  background.UpdateBackground(BackgroundType::Loading);  // already shown: nothing
  EXPECT_EQ(background.CurrentBackground(), loading.Get());
  background.UpdateBackground(BackgroundType::Game);
  EXPECT_EQ(background.CurrentBackgroundType(), BackgroundType::Game);
  EXPECT_EQ(loading->VisibleElement()->VisibleState(), VisibleElementState::Hiding);
  Settle();
  EXPECT_FALSE(loading);
  EXPECT_EQ(Layers()->BackgroundLayer()->childCount(), 1u);
  // The first Loading object is gone, so a new one is built, but from the template kept since the
  // first load: the count stays at 2.
  background.UpdateBackground(BackgroundType::Loading);
  EXPECT_EQ(loadsSeen, 2);  // each template loaded once
}

TEST_F(SharedPartsTest, MissingBackgroundLeavesTheCurrentOne) {
  backgrounds.erase(BackgroundType::Game);
  background.UpdateBackground(BackgroundType::Loading, true);
  auto* current = background.CurrentBackground();
  background.UpdateBackground(BackgroundType::Game);
  EXPECT_EQ(background.CurrentBackground(), current);
  EXPECT_EQ(background.CurrentBackgroundType(), BackgroundType::Loading);
  EXPECT_EQ(current->VisibleElement()->VisibleState(), VisibleElementState::Shown);
}

TEST_F(SharedPartsTest, FloatingLayerShowsTheGemBalanceAndFollowsItsChanges) {
  // SetUp() built an interface while the gem links were empty. It is cleared and built again so
  // that the links are in place before the floating layer is initialized.
  Engine::Scene::Current().Clear();
  GameFramework::Event<int> changed;
  Lorvane::UI::UILinks::Current().gemBalance = [] { return 300; };
  Lorvane::UI::UILinks::Current().gemBalanceChanged = &changed;
  BuildInterface();
  EXPECT_EQ(FloatUI()->gemText->text(), "300");
  changed.Invoke(1250);
  EXPECT_EQ(FloatUI()->gemText->text(), "1250");
  // Both buttons sit 20 units below their template places; the shop's is its home.
  EXPECT_EQ(FloatUI()->ShopHomePosition(), Engine::Vector2(-40, -40));
  EXPECT_EQ(FloatUI()->back->rectTransform().anchoredPosition(), Engine::Vector2(40, -40));
  // The argument is an offset from the home position, not from where the button is now, so {0, 0}
  // given 5 frames into this move takes the button home.
  FloatUI()->MoveShopButton({0, -100});
  Frames(5);
  FloatUI()->MoveShopButton({0, 0});  // replaces the move under way
  Settle();
  EXPECT_EQ(FloatUI()->Shop()->rectTransform().anchoredPosition(), FloatUI()->ShopHomePosition());
  FloatUI()->DisableInteractable();
  EXPECT_FALSE(FloatUI()->layerCanvasGroup->blocksRaycasts());
  FloatUI()->EnableInteractable();
  EXPECT_TRUE(FloatUI()->layerCanvasGroup->blocksRaycasts());
}

TEST_F(SharedPartsTest, ProgressBarIsItsMaskFill) {
  Engine::Node& n = Root("Bar");
  auto& image = n.AddComponent<Engine::Image>();
  auto& bar = n.AddComponent<Lorvane::UI::ProgressBar>();
  EXPECT_EQ(bar.Progress(), 0);  // no mask yet
  bar.mask = &image;
  bar.SetProgress(0.25f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
  bar.SetProgress(3);
  EXPECT_FLOAT_EQ(bar.Progress(), 1);
}

TEST_F(SharedPartsTest, AspectRatioFiller) {
  using Mode = Lorvane::UI::RectTransformAspectRatioFiller::FillMode;
  // The expected scale comes from two size ratios. For 540 x 480 they are 1080 / 540 = 2 and 1920
  // / 480 = 4: FitInParent takes the smaller, EnvelopeParent the larger. For 2160 x 960 they are
  // 0.5 and 2, so enveloping gives 2. A zero width gives no usable ratio, and the scale stays 1.
  struct Case {
    Mode mode;
    Engine::Vector2 own;
    float scale;
  };
  // Parent 1080 x 1920.
  const std::vector<Case> cases = {
      {Mode::FitInParent, {540, 480}, 2.0f},   {Mode::EnvelopeParent, {540, 480}, 4.0f},
      {Mode::None, {540, 480}, 1.0f},          {Mode::FitInParent, {0, 480}, 1.0f},  // no area: left alone
      {Mode::EnvelopeParent, {2160, 960}, 2.0f}};
  Engine::Node& parent = Root("Parent");
  for (const auto& c : cases) {
    Engine::Node& n = parent.AddChild("Filled");
    n.rectTransform().SetSize(c.own);
    // Inactive while the component is added and its mode set; activating the node then applies the
    // scale at once, with no frame run before the checks.
    n.SetActive(false);
    n.AddComponent<Lorvane::UI::RectTransformAspectRatioFiller>().fillMode = c.mode;
    n.SetActive(true);
    EXPECT_FLOAT_EQ(n.rectTransform().localScale().x, c.scale);
    EXPECT_FLOAT_EQ(n.rectTransform().localScale().y, c.scale);
  }
}

TEST_F(SharedPartsTest, DecorativeLoopsNeverEndAndStopWithTheirNode) {
  Engine::Node& root = Root("Deco");
  Engine::Node& rays = Box(root, "Rays", {0, 0}, {100, 100});
  auto& rotate = rays.AddComponent<Lorvane::UI::RotateLight>();
  rotate.duration = 1;
  Frame();  // Start plays it, and tweens run later in the same frame
  Frames(89);
  EXPECT_TRUE(rotate.IsPlaying());
  // 1 + 89 frames are 1.5 s, so at one turn a second the angle is -540 degrees, or -180 without
  // the whole turn. fmod keeps the sign, which tells clockwise from anticlockwise.
  EXPECT_NEAR(std::fmod(rays.rectTransform().localRotation(), 360.0f), -180.0f, 1.0f);  // clockwise, half a turn

  Engine::Node& glow = Box(root, "Glow", {0, 0}, {300, 100});
  auto& light = glow.AddComponent<Lorvane::UI::ButtonLightAnimation>();
  Frame();
  Frames(45);  // the top of the swell
  // A plain scale of 1.2 would add 60 to the width of 300 but 20 to the height of 100. The
  // component narrows the rect as it swells: a width of about 266.7 times 1.2 is 320, which is
  // also 20 more than at rest.
  EXPECT_NEAR(glow.rectTransform().localScale().x, 1.2f, 1e-3);
  // Visually the glow grew by as much sideways as upwards.
  EXPECT_NEAR(glow.rectTransform().size().x * 1.2f - 300, 100 * 1.2f - 100, 0.5f);
  EXPECT_NEAR(glow.GetComponent<Engine::Graphic>()->alpha(), 0.5f, 1e-3);
  Frames(45);
  EXPECT_NEAR(glow.rectTransform().localScale().x, 1.0f, 1e-3);
  EXPECT_FLOAT_EQ(light.WidthAt(1), 300);

  // Compared with an earlier reading and not with zero, so other running tweens don't matter. Each
  // of the two loops counts as one active tween that has to end with its node.
  const std::size_t before = Engine::TweenManager::ActiveCount();
  Engine::Node::Destroy(rays);
  Engine::Node::Destroy(glow);
  Frames(2);
  EXPECT_EQ(Engine::TweenManager::ActiveCount(), before - 2);
}

TEST_F(SharedPartsTest, ShinySweepRepeatsFromTheStartWithTheSecondGlintLeadingByOneSecond) {
  Engine::Node& root = Root("Shiny");
  Engine::Node& first = root.AddChild("Glint");
  Engine::Node& second = root.AddChild("Glint2");
  root.SetActive(false);
  auto& shiny = root.AddComponent<Lorvane::UI::ShinyAnimation>();
  shiny.glint = &first;
  shiny.secondGlint = &second;
  shiny.startPosition = {-500, 0};
  shiny.endPosition = {500, 0};
  shiny.duration = 2;
  shiny.interval = 1;
  shiny.delay = 0.5f;
  root.SetActive(true);
  EXPECT_EQ(first.rectTransform().anchoredPosition(), Engine::Vector2(-500, 0));
  EXPECT_FLOAT_EQ(shiny.CycleDuration(), 4);  // 1 s lead: moves end at 3 s, then the pause
  shiny.Play();
  Frames(30);  // still in the delay
  EXPECT_EQ(first.rectTransform().anchoredPosition().x, -500);
  Frames(90);  // 1.5 s into the sweep: the first is near its end, the second half a second out
  // 120 frames less the 0.5 s delay are 1.5 s. The move eases along a cosine, x = -500 * cos(pi *
  // t / 2): 353.6 at t = 1.5 for the first glint, and -353.6 at t = 0.5 for the second, which sets
  // off 1 s later. Linear motion would give 250 and -250.
  EXPECT_NEAR(first.rectTransform().anchoredPosition().x, 353.6f, 1);
  EXPECT_NEAR(second.rectTransform().anchoredPosition().x, -353.6f, 1);
  Frames(155);  // just past 4 s: the next sweep starts where the first did
  // 275 frames less the delay are about 4.08 s, so the new sweep is 0.08 s old and the glint has
  // moved about 4 units, inside the tolerance of 5.
  EXPECT_NEAR(first.rectTransform().anchoredPosition().x, -500, 5);
  shiny.SetStartAndEnd({0, 100}, {0, -100});
  EXPECT_EQ(second.rectTransform().anchoredPosition(), Engine::Vector2(0, 100));
}

TEST_F(SharedPartsTest, LogoStarsTakeSeededRandomPeriods) {
  Engine::Random::Seed(3);
  Engine::Node& root = Root("Logo");
  Engine::Node& star = root.AddChild("Star");
  Engine::Node& hand = root.AddChild("Hand");
  root.SetActive(false);
  auto& logo = root.AddComponent<Lorvane::UI::LogoAnimation>();
  logo.stars = {&star};
  logo.hand = &hand;
  root.SetActive(true);
  Frame();
  Frames(30);  // the hand reached its start angle in half its 1 s period
  EXPECT_NEAR(hand.rectTransform().localRotation(), 10, 0.5f);
  Frames(30);  // and swung to its end angle
  EXPECT_NEAR(hand.rectTransform().localRotation(), -5, 0.5f);
  EXPECT_TRUE(logo.IsPlaying());
  const float s = star.rectTransform().localScale().x;
  EXPECT_GT(s, 0.45f);
  EXPECT_LT(s, 1.25f);
  logo.Stop();
  EXPECT_FALSE(logo.IsPlaying());
}

TEST_F(SharedPartsTest, EveryInterfaceTemplateBuilds) {
  const std::filesystem::path dir = std::filesystem::path(LORVANE_SOURCE_DIR) / "assets/Lorvane/Templates";
  int checked = 0;
  for (const char* folder : {"Layers", "Toast", "Background", "Test"}) {
    for (const auto& entry : std::filesystem::directory_iterator(dir / folder)) {
      const std::string path = std::string("Lorvane/Templates/") + folder + "/" + entry.path().stem().string();
      auto t = Engine::Resources::Load<Engine::Template>(path);
      ASSERT_NE(t, nullptr) << path;
      const auto errors = t->Validate();
      EXPECT_TRUE(errors.empty()) << path << ": " << (errors.empty() ? "" : errors[0].ToString());
      ++checked;
    }
  }
  // Catches folders that have lost files, which the loop alone would pass over. Adding a template
  // to one of these folders means raising the number.
  EXPECT_EQ(checked, 8);
}

TEST_F(SharedPartsTest, UISystemManagerOpensTheLoadingViewWhenStartUpCompletes) {
  Lorvane::UI::UISystemManager manager;
  GameFramework::Event<> initialized, escape;
  // The manager's view system and background manager are its own, so the fixture's loaders don't
  // reach them. They are set before start-up completes, because that opens the first view.
  manager.View().SetViewLoader([this](Lorvane::UI::View::ViewType t, std::string_view, std::shared_ptr<Engine::Template>& out) {
    AddView(t, false);
    out = templates[{t, ""}];
    return true;
  });
  manager.Background().SetBackgroundLoader([this](BackgroundType t, std::shared_ptr<Engine::Template>& out) {
    out = backgrounds[t];
    return true;
  });
  manager.Initialize(initialized, escape);
  EXPECT_EQ(manager.FloatUI(), FloatUI());
  initialized.Invoke();
  ASSERT_TRUE(manager.View().HasCurrentView());
  EXPECT_EQ(manager.View().CurrentViewType(), Lorvane::UI::View::ViewType::Loading);
  // Entered at once, and without the enter sound.
  EXPECT_EQ(manager.View().CurrentViewElementController()->VisibleElement()->VisibleState(), VisibleElementState::Shown);
  EXPECT_TRUE(recorder.sounds.empty());
  // AddView() was given no settings here, so the view keeps those of the test template, which
  // choose the Game background even for the Loading type.
  EXPECT_EQ(manager.Background().CurrentBackgroundType(), BackgroundType::Game);
  Settle();
  escape.Invoke();  // the test view's default: quit
  EXPECT_EQ(manager.View().ViewStack().size(), 1u);
}
