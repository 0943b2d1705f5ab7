// The view stack with real views built from the test templates: what Cover
// and Float views leave visible and touchable, the back key on each layer,
// sounds, the settings applied to the shared parts, template caching and a
// missing template.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/raycaster.h"
#include "frame/log_manager.h"
#include "ui/button_controller.h"
#include "ui/ui_system_manager.h"
#include "ui/view/popup_view_controller.h"
#include "view_fixture.h"

using GameFramework::UI::VisibleElementState;
using GameFramework::UI::View::ViewElementState;
using Lorvane::UI::UISound;
using Lorvane::UI::View::ViewElementController;
using Lorvane::UI::View::ViewType;

// Enters, changes and quits views by hand and reads back the stack, the view states and the
// sounds. SetUp() fills the fixture's template map and ties the view system to `escape`, which
// stands for the back key. Two kinds of state are checked apart: the role in the stack (Active or
// Background) changes within the call, while visibility (Shown, Hiding, Hid) follows the
// animation, so a test either enters with immediate = true or waits with Settle(). Index 0 of the
// stack holds an empty view, so real views count from 1.
class ViewSystemTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    BuildInterface();
    // Loading hides the shop button and has its own background, Shop swaps the shop button for the
    // back button, and Guide floats on its own layer and leaves the shared parts alone. The others
    // keep the test templates' settings. AddView() just stores the templates; the view system asks
    // for one when a view is entered.
    AddView(ViewType::Loading, false, {{"changeFloatButton", true}, {"showShopButton", false},
                                       {"changeBackground", true}, {"backgroundType", "Loading"}});
    AddView(ViewType::Home, false);
    AddView(ViewType::Level, false);
    AddView(ViewType::Shop, false, {{"showShopButton", false}, {"showBackButton", true}});
    AddView(ViewType::Settings, true);
    AddView(ViewType::FreeDiamonds, true);
    AddView(ViewType::Guide, false, {{"viewElementType", "Float"}, {"viewLayer", "GuideLayer"},
                                     {"changeFloatButton", false}, {"changeBackground", false}});
    views.Initialize(escape);
  }

  static VisibleElementState Visible(ViewElementController* c) { return c->VisibleElement()->VisibleState(); }
  static float Alpha(ViewElementController* c) { return Engine::CanvasGroup::EffectiveAlpha(c->node()); }
  // The node that would take a tap at the centre of `node`'s "Buttons/Primary".
  static Engine::Node* HitAtPrimary(ViewElementController* c) {
    Engine::Node* primary = c->node().Find("Buttons/Primary");
    return primary ? Engine::Raycaster::Raycast(CenterOf(*primary)) : nullptr;
  }
  void Enter(ViewType type, bool immediate = false) {
    // A failing ASSERT returns from this helper and not from the test, which then goes on with the
    // stack as it was.
    ASSERT_TRUE(views.EnterView(type, immediate)) << Lorvane::UI::View::ToString(type);
  }

  GameFramework::Event<> escape;
};

TEST_F(ViewSystemTest, FloatDialogLeavesTheViewBelowVisibleButTakesTheTouches) {
  Enter(ViewType::Home);
  Settle();
  ViewElementController* home = views.CurrentViewElementController();
  // Before the dialog opens, the tap has to reach the home view; otherwise the later check that
  // the dialog takes it would prove nothing. The hit may be a node around the button or another
  // part of the view.
  ASSERT_TRUE(home->node().Find("Buttons/Primary")->IsDescendantOf(*HitAtPrimary(home)) ||
              HitAtPrimary(home)->IsDescendantOf(home->node()));
  Enter(ViewType::Settings);
  Settle();
  ViewElementController* dialog = views.CurrentViewElementController();
  EXPECT_EQ(home->ViewElement()->ViewElementState(), ViewElementState::Background);
  EXPECT_EQ(dialog->ViewElement()->ViewElementState(), ViewElementState::Active);
  EXPECT_EQ(Visible(home), VisibleElementState::Shown);
  EXPECT_FLOAT_EQ(Alpha(home), 1);
  // The dialog's dimmed backdrop lies over the home view's button.
  Engine::Node* hit = HitAtPrimary(home);
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->IsDescendantOf(dialog->node()) || hit == &dialog->node());

  ASSERT_TRUE(views.TryQuitView());
  // The states change within TryQuitView(), while the dialog is still fading out. Touches are
  // checked after Settle(), when its backdrop is gone.
  EXPECT_EQ(home->ViewElement()->ViewElementState(), ViewElementState::Active);
  EXPECT_EQ(views.CurrentViewType(), ViewType::Home);
  Settle();
  EXPECT_EQ(Visible(home), VisibleElementState::Shown);
  hit = HitAtPrimary(home);
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->IsDescendantOf(home->node()));
}

TEST_F(ViewSystemTest, CoverHidesTheWholeStackAndQuittingItBringsItBack) {
  Enter(ViewType::Home, true);
  Enter(ViewType::Settings, true);
  ViewElementController* home = ControllerAt(1);
  ViewElementController* dialog = ControllerAt(2);
  Enter(ViewType::Level);
  Settle();
  EXPECT_EQ(Visible(home), VisibleElementState::Hid);
  EXPECT_EQ(Visible(dialog), VisibleElementState::Hid);
  EXPECT_FLOAT_EQ(Alpha(home), 0);
  EXPECT_FALSE(Engine::CanvasGroup::EffectiveBlocksRaycasts(dialog->node()));
  EXPECT_EQ(dialog->ViewElement()->ViewElementState(), ViewElementState::Background);
  ViewElementController* level = views.CurrentViewElementController();
  EXPECT_TRUE(HitAtPrimary(level)->IsDescendantOf(level->node()));

  ASSERT_TRUE(views.TryQuitView());
  Settle();
  // Level covered both, but the dialog floats, so quitting Level has to bring back the dialog
  // together with the home view seen under it. The dialog, on top again, is the one that becomes
  // Active.
  EXPECT_EQ(Visible(home), VisibleElementState::Shown);
  EXPECT_EQ(Visible(dialog), VisibleElementState::Shown);
  EXPECT_EQ(dialog->ViewElement()->ViewElementState(), ViewElementState::Active);
  EXPECT_EQ(home->ViewElement()->ViewElementState(), ViewElementState::Background);
  EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home, ViewType::Settings}));
}

TEST_F(ViewSystemTest, QuitViewHidesThenDestroysItsObject) {
  Enter(ViewType::Home, true);
  Enter(ViewType::Level);
  Settle();
  // The quit view leaves the stack at once but lives until its hide ends. The handle then turns
  // false, where a raw pointer would dangle.
  Engine::Handle<ViewElementController> level(views.CurrentViewElementController());
  ASSERT_TRUE(views.TryQuitView());
  EXPECT_EQ(Visible(level.Get()), VisibleElementState::Hiding);
  EXPECT_TRUE(views.IsAnimating());
  Settle();
  EXPECT_FALSE(level);
  EXPECT_FALSE(views.IsAnimating());
  EXPECT_EQ(views.QuittingViewCount(), 0u);
}

TEST_F(ViewSystemTest, BackKeyClosesTheTopViewOnEachLayer) {
  struct Case {
    ViewType type;
    const char* layerName;
  };
  for (const Case& c : {Case{ViewType::Level, "View"}, Case{ViewType::Settings, "Popup"},
                        Case{ViewType::Guide, "Guide"}}) {
    SCOPED_TRACE(c.layerName);
    Enter(ViewType::Home, true);
    Enter(c.type);
    ViewElementController* top = views.CurrentViewElementController();
    EXPECT_EQ(top->node().parent()->name(), c.layerName);
    // The view was entered with its animation and no frame has run yet, so it is still showing.
    // The same key after Settle() closes it.
    escape.Invoke();  // still showing: the key does nothing
    EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home, c.type}));
    Settle();
    escape.Invoke();
    EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home}));
    EXPECT_EQ(views.CurrentViewType(), ViewType::Home);
    // `top` has left the stack but can still be read: a quit view is destroyed after its hide
    // ends, and no frame has run since the key.
    if (auto* popup = dynamic_cast<Lorvane::UI::View::PopupViewController*>(top)) {
      ASSERT_NE(popup->BoxAnimation(), nullptr);  // the box shrinks as it goes
    }
    // Quits down to the empty view, where TryQuitView() returns false, so the next case starts
    // afresh. Settle() then lets the quit views be destroyed.
    while (views.TryQuitView(true)) {
    }
    Settle();
  }
}

TEST_F(ViewSystemTest, BackKeyIsIgnoredWhenTheViewDisablesIt) {
  Enter(ViewType::Home, true);
  // Changed on the live view after it was entered, so the setting has to be read when the key
  // comes. The immediate entry matters: a view that is still showing would ignore the key anyway.
  views.CurrentViewElementController()->Settings()->enableEscapeKeyDown = false;
  escape.Invoke();
  EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home}));
}

TEST_F(ViewSystemTest, CloseButtonOfADialogClosesItOnce) {
  Enter(ViewType::Home, true);
  Enter(ViewType::Settings);
  Settle();
  auto* close = views.CurrentViewElementController()->node().Find("Box/Close");
  ASSERT_NE(close, nullptr);
  Engine::EventSystem::Current().Tap(CenterOf(*close));
  // No frame runs between the taps, so the second one meets a dialog that is still hiding. If it
  // quit the top view again, the home view would go too.
  Engine::EventSystem::Current().Tap(CenterOf(*close));  // a second tap on the closing dialog
  EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home}));
}

TEST_F(ViewSystemTest, SameTypeTwiceStacksTwoViewsFromOneTemplate) {
  Enter(ViewType::Home, true);
  Enter(ViewType::Home, true);
  EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home, ViewType::Home}));
  EXPECT_NE(ControllerAt(1), ControllerAt(2));
  EXPECT_EQ((loads[{ViewType::Home, ""}]), 1);
  EXPECT_EQ(views.CachedTemplateCount(), 1u);
  EXPECT_EQ(Visible(ControllerAt(1)), VisibleElementState::Hid);  // a cover hides its twin
  ASSERT_TRUE(views.TryQuitView(true));
  Frame();
  EXPECT_EQ(Visible(ControllerAt(1)), VisibleElementState::Shown);
  EXPECT_EQ(ControllerAt(1)->ViewElement()->ViewElementState(), ViewElementState::Active);
}

TEST_F(ViewSystemTest, MissingTemplateChangesNothingAndIsLookedForAgain) {
  Enter(ViewType::Home, true);
  recorder.sounds.clear();
  GameFramework::LogManager::Clear();
  EXPECT_FALSE(views.EnterView(ViewType::Rate));
  // The template has to be found before the stack is touched, or ChangeView() would quit the home
  // view with nothing to put in its place.
  EXPECT_FALSE(views.ChangeView(ViewType::Rate));
  EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home}));
  EXPECT_EQ(views.CurrentViewType(), ViewType::Home);
  EXPECT_TRUE(recorder.sounds.empty());
  // One lookup for each attempt: a failure is not kept, so the template added below is found by
  // the same view system.
  EXPECT_EQ((loads[{ViewType::Rate, ""}]), 2);
  ASSERT_FALSE(GameFramework::LogManager::Messages().empty());
  EXPECT_NE(GameFramework::LogManager::Messages().back().text.find("View missing: Rate"), std::string::npos);
  AddView(ViewType::Rate, true);
  EXPECT_TRUE(views.EnterView(ViewType::Rate));
  EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home, ViewType::Rate}));
}

TEST_F(ViewSystemTest, BrokenTemplateIsReportedAndChangesNothing) {
  Enter(ViewType::Home, true);
  // Two ways to fail after a template is found: Broken names an unknown component type, and Bare
  // has neither view settings nor a controller.
  templates[{ViewType::Rate, ""}] = Engine::Template::Parse("Broken", R"({"name": "Broken", "components": [{"type": "Nope"}]})");
  templates[{ViewType::Quit, ""}] = Engine::Template::Parse("Bare", R"({"name": "Bare"})");
  EXPECT_FALSE(views.EnterView(ViewType::Rate));
  EXPECT_FALSE(views.EnterView(ViewType::Quit));
  EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home}));
  // The one child is the home view, so the failed entries left no half-built node in either layer.
  EXPECT_EQ(Layers()->PopupLayer()->childCount() + Layers()->ViewLayer()->childCount(), 1u);
}

TEST_F(ViewSystemTest, SoundsOfEnteringChangingAndQuitting) {
  Enter(ViewType::Loading, true);
  EXPECT_TRUE(recorder.sounds.empty());  // the first view comes in silently
  ASSERT_TRUE(views.ChangeView(ViewType::Home, true));
  // Changing from the first view: the quit uncovers nothing real, the enter plays its sound.
  EXPECT_EQ(recorder.sounds, (std::vector{UISound::ViewEnter}));
  recorder.sounds.clear();
  Enter(ViewType::Settings);
  // Opening over a real view plays two sounds in this order: the quit for the view that loses the
  // top, then the enter for the new one.
  EXPECT_EQ(recorder.sounds, (std::vector{UISound::ViewQuit, UISound::ViewEnter}));
  recorder.sounds.clear();
  ASSERT_TRUE(views.TryQuitView());
  EXPECT_EQ(recorder.sounds, (std::vector{UISound::ViewQuit}));
  EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home}));
}

TEST_F(ViewSystemTest, ChangeViewReplacesTheTopView) {
  Enter(ViewType::Loading, true);
  Engine::Handle<ViewElementController> loading(views.CurrentViewElementController());
  ASSERT_TRUE(views.ChangeView(ViewType::Home));
  EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home}));
  Settle();
  EXPECT_FALSE(loading);
}

TEST_F(ViewSystemTest, LeavingTheShopWithAVideoReadyOffersFreeGemsAndOnlyTheTopIsActive) {
  Lorvane::UI::UILinks::Current().isRewardedVideoReady = [] { return true; };
  Enter(ViewType::Home, true);
  Enter(ViewType::Shop, true);
  // One quit makes two changes: Shop leaves, and the free gems dialog opens within the same call
  // because the link reports a video. The home view must end up in Background under it, or two
  // views would be Active at once.
  ASSERT_TRUE(views.TryQuitView());
  EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home, ViewType::FreeDiamonds}));
  EXPECT_EQ(views.CurrentViewType(), ViewType::FreeDiamonds);
  EXPECT_EQ(ControllerAt(1)->ViewElement()->ViewElementState(), ViewElementState::Background);
  EXPECT_EQ(ControllerAt(2)->ViewElement()->ViewElementState(), ViewElementState::Active);
  Settle();
  EXPECT_EQ(Visible(ControllerAt(1)), VisibleElementState::Shown);  // the offer floats over the home view
}

TEST_F(ViewSystemTest, WithoutAVideoLeavingTheShopOffersNothing) {
  Enter(ViewType::Home, true);
  Enter(ViewType::Shop, true);
  ASSERT_TRUE(views.TryQuitView());
  EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home}));
}

TEST_F(ViewSystemTest, SettingsOfTheTopViewDriveTheBackgroundAndTheFloatingButtons) {
  auto* floatUI = FloatUI();
  auto shopState = [&] { return floatUI->shopElementController->VisibleElement()->VisibleState(); };
  auto backState = [&] { return floatUI->backElementController->VisibleElement()->VisibleState(); };
  Enter(ViewType::Loading, true);
  EXPECT_EQ(background.CurrentBackgroundType(), Lorvane::UI::BackgroundType::Loading);
  EXPECT_EQ(shopState(), VisibleElementState::Hid);
  ASSERT_TRUE(views.ChangeView(ViewType::Home, true));
  EXPECT_EQ(background.CurrentBackgroundType(), Lorvane::UI::BackgroundType::Game);
  EXPECT_EQ(shopState(), VisibleElementState::Shown);
  EXPECT_EQ(backState(), VisibleElementState::Hid);
  Enter(ViewType::Shop, true);
  EXPECT_EQ(shopState(), VisibleElementState::Hid);
  EXPECT_EQ(backState(), VisibleElementState::Shown);
  ASSERT_TRUE(views.TryQuitView(true));
  EXPECT_EQ(shopState(), VisibleElementState::Shown);
  EXPECT_EQ(backState(), VisibleElementState::Hid);

  // A view that moves the shop button and stops it taking touches.
  AddView(ViewType::Level, false, {{"changeFloatButtonRaycast", true}, {"shopButtonRaycast", false},
                                   {"moveShopButton", true}, {"shopButtonOffset", {0, -150}}});
  // The new Level template takes the place of the one from SetUp(). This works because Level has
  // not been entered yet in this test: a template is kept after its first load. The offset counts
  // from the home position, so a home of (-40, -40) gives (-40, -190).
  const Engine::Vector2 home = floatUI->ShopHomePosition();
  Enter(ViewType::Level, true);
  Settle();
  EXPECT_EQ(floatUI->Shop()->rectTransform().anchoredPosition(), home + Engine::Vector2(0, -150));
  EXPECT_FALSE(floatUI->shopCanvasGroup->blocksRaycasts());
  // A guide leaves the shared parts alone.
  Enter(ViewType::Guide, true);
  EXPECT_EQ(shopState(), VisibleElementState::Shown);
  EXPECT_EQ(background.CurrentBackgroundType(), Lorvane::UI::BackgroundType::Game);
}

TEST_F(ViewSystemTest, FloatingButtonsOpenTheShopAndGoBack) {
  Enter(ViewType::Home, true);
  Settle();
  Engine::Node* shopButton = &FloatUI()->ShopButton()->node();
  Engine::EventSystem::Current().Tap(CenterOf(*shopButton));
  EXPECT_EQ(views.CurrentViewType(), ViewType::Shop);
  Settle();
  Engine::Node* back = FloatUI()->back->Find("Button");
  Engine::EventSystem::Current().Tap(CenterOf(*back));
  EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home}));
  // A shop button that is tapped while the shop is on top opens no second shop.
  Enter(ViewType::Shop, true);
  // The Shop view hides this button, so it is forced back into view. Otherwise the tap would miss
  // it and the check would pass for the wrong reason.
  FloatUI()->SetShopShow(true, true);
  Engine::EventSystem::Current().Tap(CenterOf(*shopButton));
  EXPECT_EQ(StackTypes(), (std::vector{ViewType::Home, ViewType::Shop}));
}

TEST_F(ViewSystemTest, QuitWithOnlyTheEmptyViewReturnsFalse) {
  EXPECT_FALSE(views.TryQuitView());
  Enter(ViewType::Home, true);
  EXPECT_TRUE(views.TryQuitView(true));
  EXPECT_FALSE(views.TryQuitView(true));
  // The empty view is the floor of the stack: the refused quits leave it in place.
  EXPECT_EQ(views.ViewStack().size(), 1u);
}

TEST_F(ViewSystemTest, WinStylesUseTwoTemplatesBothKept) {
  AddView(ViewType::Win, false, {}, "Riddles");
  AddView(ViewType::Win, false, {}, "DailyChallenge");
  using Lorvane::UI::UISystemManager;
  Enter(ViewType::Home, true);
  ASSERT_TRUE(views.EnterView(ViewType::Win, true, UISystemManager::GetWinViewStyle(Lorvane::GameMode::Riddles)));
  EXPECT_EQ(views.CurrentViewElementController()->node().name(), "Win-Riddles");
  ASSERT_TRUE(
      views.EnterView(ViewType::Win, true, UISystemManager::GetWinViewStyle(Lorvane::GameMode::DailyChallenge)));
  EXPECT_EQ(views.CurrentViewElementController()->node().name(), "Win-DailyChallenge");
  // The style is part of the cache key: Home, Win-Riddles and Win-DailyChallenge make three. With
  // the type alone as the key, the second win view would have come from the Riddles template.
  EXPECT_EQ(views.CachedTemplateCount(), 3u);
}

TEST(UISystemManagerTest, WinViewStyles) {
  // There is no fixture here to reset the global links, so the test clears them itself, before and
  // after; a hook left behind could change the styles later tests get.
  Lorvane::UI::UILinks::Current() = {};
  using Lorvane::GameMode;
  using Lorvane::UI::UISystemManager;
  const std::vector<std::pair<GameMode, std::string>> cases = {
      {GameMode::Normal, "Leaderboard"}, {GameMode::DailyChallenge, "DailyChallenge"},
      {GameMode::Riddles, "Riddles"},    {GameMode::Bible, "Riddles"},
      {GameMode::Math, "Riddles"},       {GameMode::Trivia, "Riddles"}};
  for (const auto& [mode, style] : cases) EXPECT_EQ(UISystemManager::GetWinViewStyle(mode), style);
  Lorvane::UI::UILinks::Current().leaderboardViewStyle = [](GameMode) { return std::string(); };
  EXPECT_EQ(UISystemManager::GetWinViewStyle(GameMode::Normal), "");
  Lorvane::UI::UILinks::Current() = {};
}

TEST_F(ViewSystemTest, DefaultLoaderFindsTemplatesByTypeAndStyleInTheViewFolder) {
  // The packaged layout, with a bare view template: Lorvane/Templates/View/<Type>[-<style>].
  const auto root = std::filesystem::temp_directory_path() / ("lorvane_views_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Lorvane/Templates/View");
  {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a view system reads it.
    std::ofstream(root / "Lorvane/Templates/View/Win-Riddles.json")
        << R"({"name": "Win-Riddles", "components": [{"type": "ViewElementSettings", "viewType": "Win"}],
              "controller": "ViewElementController"})";
  }
  Engine::Resources::SetRoot(root);
  Lorvane::UI::View::ViewElementSystem plain;  // the storage loader: A/B path first, then the plain one
  // Just Win-Riddles.json exists, so Win without a style finds nothing: the loader does not fall
  // back to a styled template.
  EXPECT_FALSE(plain.EnterView(ViewType::Win, true));
  EXPECT_TRUE(plain.EnterView(ViewType::Win, true, "Riddles"));
  EXPECT_EQ(plain.CurrentViewType(), ViewType::Win);
  EXPECT_EQ(plain.CurrentViewElementController()->node().parent(), Layers()->ViewLayer());
  std::filesystem::remove_all(root);
}
