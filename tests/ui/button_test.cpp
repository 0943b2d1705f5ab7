// Buttons: the state machine under pointer events, disabled and pressed
// buttons, and the scale, colour and sound reactions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/event_system.h"
#include "engine/image.h"
#include "ui/button_animation_controller.h"
#include "ui/button_color_controller.h"
#include "ui/button_controller.h"
#include "ui/button_sound_controller.h"
#include "view_fixture.h"

using Lorvane::UI::ButtonController;
using State = ButtonController::ButtonState;

// Builds one button with its animation, colour and sound reactions, plus a second box to move the
// pointer to. State changes and clicks are collected for the tests to compare.
class ButtonTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Engine::Node& root = Root();
    // The group sits on the root, above the button, so a test can block touches without changing
    // the button itself.
    group = &root.AddComponent<Engine::CanvasGroup>();
    buttonNode = &Box(root, "Button", {0, 0}, {400, 150});
    // The centres are 500 units apart and each box is 150 high, so a pointer on this one is well
    // clear of the button.
    other = &Box(root, "Other", {0, 500}, {400, 150});
    buttonNode->SetActive(false);  // wakes once everything is set, as a template does
    button = &buttonNode->AddComponent<ButtonController>();
    buttonNode->AddComponent<Lorvane::UI::ButtonAnimationController>();
    auto& color = buttonNode->AddComponent<Lorvane::UI::ButtonColorController>();
    color.images = {buttonNode->GetComponent<Engine::Graphic>()};
    color.normalColor = Engine::Color::White();
    color.pressedColor = Engine::Color::FromHex(0x808080);
    color.disabledColor = Engine::Color::FromHex(0x202020);
    buttonNode->AddComponent<Lorvane::UI::ButtonSoundController>();
    buttonNode->SetActive(true);
    // Subscribed after the button has woken, so the list holds just what the test itself causes.
    button->OnStateChanged().Add([this](ButtonController&, State s) { states.push_back(s); });
    button->OnClick().Add([this] { ++clicks; });
    Frame();  // Start: the sound reaction subscribes
  }
  Engine::Vector2 At() const { return CenterOf(*buttonNode); }
  Engine::Vector2 Away() const { return CenterOf(*other); }

  Engine::CanvasGroup* group = nullptr;
  Engine::Node* buttonNode = nullptr;
  Engine::Node* other = nullptr;
  ButtonController* button = nullptr;
  std::vector<State> states;
  int clicks = 0;
};

// Feeds pointer steps to the event system and compares the whole list of states, so an extra or
// repeated change fails as well as a missing one.
TEST_F(ButtonTest, PointerSequences) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;  // down / up / move-away / move-back, at the button unless "away"
    std::vector<State> states;
    int clicks;
  };
  const std::vector<Case> cases = {
      // The pointer enters the button as it goes down on it.
      {"tap", {"down", "up"}, {State::Highlighted, State::Pressed, State::Normal}, 1},
      {"hover then leave", {"hover", "leave"}, {State::Highlighted, State::Normal}, 0},
      {"press, slide off, release", {"down", "away", "upaway"}, {State::Highlighted, State::Pressed, State::Normal}, 0},
      {"press, slide off and back", {"down", "away", "back", "up"},
       {State::Highlighted, State::Pressed, State::Normal, State::Pressed, State::Normal}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one button, so what the previous case collected is dropped first.
    states.clear();
    clicks = 0;
    Engine::EventSystem& es = Engine::EventSystem::Current();
    const long mouse = Engine::PointerEventData::kMouse;
    for (const auto& s : c.steps) {
      if (s == "down") es.PointerDown(mouse, At());
      if (s == "up") es.PointerUp(mouse, At());
      if (s == "upaway") es.PointerUp(mouse, Away());
      if (s == "away" || s == "leave") es.PointerMove(mouse, Away());
      if (s == "back" || s == "hover") es.PointerMove(mouse, At());
    }
    // Ends each case with the pointer off the button. The next case then begins with an enter,
    // which gives the leading Highlighted state.
    es.PointerMove(mouse, Away());
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(button->State(), State::Normal);
  }
}

TEST_F(ButtonTest, DisabledButtonIgnoresThePointerAndReturnsToNormalWhenEnabled) {
  // While disabled, a full tap changes neither the state nor the click count.
  button->SetInteractable(false);
  EXPECT_EQ(button->State(), State::Disabled);
  Engine::EventSystem::Current().Tap(At());
  EXPECT_EQ(button->State(), State::Disabled);
  EXPECT_EQ(clicks, 0);
  button->SetInteractable(false);  // no change, no event
  button->SetInteractable(true);
  EXPECT_EQ(button->State(), State::Normal);
  // Three calls leave two entries, since the second SetInteractable(false) changed nothing and
  // raised no event.
  EXPECT_EQ(states, (std::vector{State::Disabled, State::Normal}));
  Engine::EventSystem::Current().Tap(At());
  EXPECT_EQ(clicks, 1);
}

// The release must not bring a disabled button back to Normal or count as a click, but it still
// has to clear the pointer-down flag, or the button would go on believing it is held.
TEST_F(ButtonTest, DisablingWhilePressedLeavesItDisabledThroughTheRelease) {
  Engine::EventSystem& es = Engine::EventSystem::Current();
  es.PointerDown(Engine::PointerEventData::kMouse, At());
  EXPECT_EQ(button->State(), State::Pressed);
  button->SetInteractable(false);
  es.PointerUp(Engine::PointerEventData::kMouse, At());
  EXPECT_EQ(button->State(), State::Disabled);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->PointerIsDown());
}

TEST_F(ButtonTest, CreatedNotInteractableStartsDisabledAndLooksIt) {
  Engine::Node& n = Box(*buttonNode->parent(), "Late", {0, -400}, {200, 100});
  // Kept inactive while it is set up, so the button wakes with its final settings and not with the
  // defaults.
  n.SetActive(false);
  auto& b = n.AddComponent<ButtonController>();
  b.SetInteractable(false);  // as a template sets it, before the button wakes
  auto& color = n.AddComponent<Lorvane::UI::ButtonColorController>();
  color.images = {n.GetComponent<Engine::Graphic>()};
  color.disabledColor = Engine::Color::FromHex(0x202020);
  n.SetActive(true);
  EXPECT_EQ(b.State(), State::Disabled);
  // No frame has been run since activation, so the disabled colour has to be applied on waking and
  // not by a later state change.
  EXPECT_EQ(n.GetComponent<Engine::Graphic>()->color(), Engine::Color::FromHex(0x202020));
}

TEST_F(ButtonTest, NoClickInsideAGroupThatStoppedTakingTouchesMidPress) {
  Engine::EventSystem& es = Engine::EventSystem::Current();
  es.PointerDown(Engine::PointerEventData::kMouse, At());
  // The button's own interactable flag stays true; the group above it is what blocks. Whether a
  // press becomes a click is therefore decided at the release, not at the press.
  group->SetInteractable(false);  // its view began to hide
  es.PointerUp(Engine::PointerEventData::kMouse, At());
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, PressScalesTheTargetAndTintsTheGraphics) {
  Engine::EventSystem& es = Engine::EventSystem::Current();
  es.PointerDown(Engine::PointerEventData::kMouse, At());
  // Gives the shrinking time to finish, so the scale can be compared with its end value of 0.9.
  Frames(12);
  EXPECT_NEAR(buttonNode->rectTransform().localScale().x, 0.9f, 1e-4);
  EXPECT_EQ(buttonNode->GetComponent<Engine::Graphic>()->color(), Engine::Color::FromHex(0x808080));
  es.PointerUp(Engine::PointerEventData::kMouse, At());
  // Three frames into the way back the scale lies strictly between 0.9 and 1, which shows that it
  // is animated and does not jump.
  Frames(3);
  const float midway = buttonNode->rectTransform().localScale().x;
  EXPECT_GT(midway, 0.9f);
  EXPECT_LT(midway, 1.0f);
  Frames(12);
  EXPECT_NEAR(buttonNode->rectTransform().localScale().x, 1.0f, 1e-4);
  EXPECT_EQ(buttonNode->GetComponent<Engine::Graphic>()->color(), Engine::Color::White());
}

// Two taps must give two sounds, so a second click is not swallowed. The recorder comes from the
// base fixture.
TEST_F(ButtonTest, EveryClickPlaysTheClickSound) {
  Engine::EventSystem::Current().Tap(At());
  Engine::EventSystem::Current().Tap(At());
  EXPECT_EQ(recorder.sounds, (std::vector{Lorvane::UI::UISound::ButtonClick, Lorvane::UI::UISound::ButtonClick}));
}
