// The animation wrapper, the visible element's state machine and the element
// controller that ties touches to it, on a real fading node.
#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas_group.h"
#include "engine/tweens.h"
#include "frame/canvas_group_controller.h"
#include "ui/alpha_visible_controller.h"
#include "ui/canvas_group_element.h"
#include "ui/framework/animation/tween_animation.h"
#include "ui/framework/ui_element_controller.h"
#include "view_fixture.h"

using GameFramework::Animation::AnimationState;
using GameFramework::Animation::IAnimation;
using GameFramework::Animation::TweenAnimation;
using GameFramework::UI::IVisibleElement;
using GameFramework::UI::UIElementController;
using GameFramework::UI::VisibleElementState;

namespace {

// Notes its hooks in a log that outlives it.
class Element : public UIElementController {
 public:
  explicit Element(std::vector<std::string>& log) : calls(log) {}
  // Held by reference, so the entries, "destroy" included, can still be read after the node has
  // taken this component with it.
  std::vector<std::string>& calls;

 protected:
  void OnInteractableEnable() override { calls.push_back("enable"); }
  void OnInteractableDisable() override { calls.push_back("disable"); }
  void OnVisibleElementDestroy() override { calls.push_back("destroy"); }
};

}  // namespace

// Drives one TweenAnimation over a plain float. The tween lambdas and the state listener capture
// the fixture by pointer, so an animation made here must not outlive the test object.
class TweenAnimationTest : public UiTest {
 protected:
  float value = 0;
  std::vector<AnimationState> states;
  // Hands the animation a factory rather than a tween, so that each fresh run can build a new one.
  // The listener is attached before the animation is returned, so `states` holds the changes from
  // the first Play on.
  std::unique_ptr<TweenAnimation> Make(float end = 1, float duration = 0.5f) {
    auto a = std::make_unique<TweenAnimation>([this, end, duration] {
      // The tween reads its start through the getter, which is what lets a later run begin at
      // whatever `value` holds then. `end` and `duration` are copied because the factory is called
      // after Make has returned.
      return Engine::Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    });
    a->OnStateChanged().Add([this](IAnimation&, AnimationState s) { states.push_back(s); });
    return a;
  }
};

TEST_F(TweenAnimationTest, PlayRunsToCompletedAndTheNextPlayStartsFromTheCurrentValue) {
  auto a = Make();
  a->Play();
  EXPECT_EQ(a->State(), AnimationState::Playing);
  Frames(40);
  EXPECT_EQ(a->State(), AnimationState::Completed);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(a->CurrentTween(), nullptr);  // the finished tween ended itself
  value = 0.5f;
  a->Play();
  Frame();
  Frame();
  EXPECT_GT(value, 0.5f);  // a fresh tween, from where the value is now
  // No Stopped appears between the runs: a finished animation goes straight from Completed to
  // Playing.
  EXPECT_EQ(states, (std::vector{AnimationState::Playing, AnimationState::Completed, AnimationState::Playing}));
}

TEST_F(TweenAnimationTest, PauseStopRewindAndComplete) {
  auto a = Make();
  a->Play();
  Frames(10);
  a->Pause();
  const float paused = value;
  Frames(10);
  EXPECT_EQ(value, paused);
  EXPECT_EQ(a->State(), AnimationState::Paused);
  a->TogglePause();
  EXPECT_EQ(a->State(), AnimationState::Playing);
  // Rewind and Stop both report Stopped but leave different things behind. Rewind puts the value
  // back to 0 and keeps something for Complete to finish, while Stop below drops the tween, so
  // CurrentTween is null.
  a->Rewind();
  EXPECT_EQ(a->State(), AnimationState::Stopped);
  EXPECT_FLOAT_EQ(value, 0);
  a->Complete();  // a rewound tween still completes
  EXPECT_EQ(a->State(), AnimationState::Completed);
  EXPECT_FLOAT_EQ(value, 1);
  a->Play();
  a->Stop();
  EXPECT_EQ(a->State(), AnimationState::Stopped);
  EXPECT_EQ(a->CurrentTween(), nullptr);
}

// An empty tween from the factory still takes the animation through Playing before Completed, both
// inside Play, with no frame run.
TEST_F(TweenAnimationTest, NothingToAnimateCompletesAtOnce) {
  TweenAnimation a([] { return Engine::TweenPtr{}; });
  std::vector<AnimationState> seen;
  a.OnStateChanged().Add([&](IAnimation&, AnimationState s) { seen.push_back(s); });
  a.Play();
  EXPECT_EQ(seen, (std::vector{AnimationState::Playing, AnimationState::Completed}));
}

TEST_F(TweenAnimationTest, DestroyedAnimationLeavesItsTweenHarmless) {
  auto a = Make();
  a->Play();
  a.reset();
  Frames(40);  // the tween was killed with it; nothing reaches the dead object
  // The same forty frames brought the value to 1 in the first test, so a lower value shows that
  // the tween stopped with its owner.
  EXPECT_LT(value, 1);
}

// A fading node driven by an element controller, as every view is.
class VisibleElementTest : public ViewTest {
 protected:
  // The components go on before Initialize, and the listener after it. `seen` thus starts empty,
  // whereas `calls` already holds the "disable" from initialisation.
  void SetUp() override {
    ViewTest::SetUp();
    Engine::Node& root = Root();
    node = &root.AddChild("Element");
    node->rectTransform().Stretch();
    node->AddComponent<Engine::Graphic>();
    group = &node->AddComponent<Engine::CanvasGroup>();
    node->AddComponent<GameFramework::CanvasGroupController>();
    node->AddComponent<Lorvane::UI::CanvasGroupElement>();
    node->AddComponent<Lorvane::UI::AlphaVisibleController>();
    element = &node->AddComponent<Element>(calls);
    // One node is both the visible and the interactable object, so alpha, interactable and
    // blocksRaycasts can all be read from the single canvas group.
    element->visibleObject = node;
    element->interactableObject = node;
    element->Initialize();
    visible = element->VisibleElement();
    visible->OnVisibleStateChanged().Add([this](IVisibleElement&, VisibleElementState s) { seen.push_back(s); });
  }
  // These pointers are borrowed. Once a test has destroyed the node it may only use the logs, or a
  // handle or shared element it took beforehand.
  Engine::Node* node = nullptr;
  Engine::CanvasGroup* group = nullptr;
  Element* element = nullptr;
  IVisibleElement* visible = nullptr;
  std::vector<VisibleElementState> seen;
  std::vector<std::string> calls;
};

TEST_F(VisibleElementTest, StartsHiddenOutOfReachAndNotBlocking) {
  EXPECT_EQ(visible->VisibleState(), VisibleElementState::Hid);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(group->blocksRaycasts());
}

// The two flags change at opposite ends of a fade. Blocking goes on as a show starts and off when
// a hide ends; interactable goes on when the show ends and off as the hide starts.
TEST_F(VisibleElementTest, AnimatedShowBlocksAtOnceAndTakesTouchesOnlyWhenShown) {
  visible->Show(false);
  EXPECT_EQ(visible->VisibleState(), VisibleElementState::Showing);
  EXPECT_TRUE(group->blocksRaycasts());
  EXPECT_FALSE(group->interactable());
  Frames(8);
  EXPECT_GT(group->alpha(), 0);
  EXPECT_LT(group->alpha(), 1);
  Settle();
  EXPECT_EQ(visible->VisibleState(), VisibleElementState::Shown);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_TRUE(group->interactable());

  visible->Hide(false);
  EXPECT_FALSE(group->interactable());  // out of reach from the first frame of the hide
  EXPECT_TRUE(group->blocksRaycasts());
  Settle();
  EXPECT_EQ(visible->VisibleState(), VisibleElementState::Hid);
  EXPECT_FALSE(group->blocksRaycasts());
  EXPECT_EQ(seen, (std::vector{VisibleElementState::Showing, VisibleElementState::Shown, VisibleElementState::Hiding,
                              VisibleElementState::Hid}));
}

TEST_F(VisibleElementTest, ImmediateShowIsShownAndInteractableWhenTheCallReturns) {
  visible->Show(true);
  EXPECT_EQ(seen, (std::vector{VisibleElementState::Showing, VisibleElementState::Shown}));
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_TRUE(group->interactable());
  // Initialisation put it out of reach; the show brought it back.
  EXPECT_EQ(calls, (std::vector<std::string>{"disable", "enable"}));
}

TEST_F(VisibleElementTest, ShowingAShownElementPassesThroughShowingAgainWithoutAVisibleChange) {
  visible->Show(true);
  seen.clear();
  visible->Show(false);
  EXPECT_EQ(visible->VisibleState(), VisibleElementState::Showing);
  Frames(3);
  // A show that restarted its fade from 0 would be caught here, three frames in.
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  Settle();
  EXPECT_EQ(seen, (std::vector{VisibleElementState::Showing, VisibleElementState::Shown}));
}

TEST_F(VisibleElementTest, ShowDuringHideAndHideDuringShowTurnRoundFromWhereTheyAre) {
  visible->Show(true);
  visible->Hide(false);
  Frames(8);
  const float midHide = group->alpha();
  // Fatal checks, because the comparisons further down mean nothing if the hide had not begun to
  // fade or was already over.
  ASSERT_GT(midHide, 0);
  ASSERT_LT(midHide, 1);
  visible->Show(false);
  EXPECT_EQ(visible->VisibleState(), VisibleElementState::Showing);
  Frame();
  Frame();
  EXPECT_GT(group->alpha(), midHide);  // no jump to 0: it grows from where the hide left it
  Frames(4);
  visible->Hide(false);
  const float midShow = group->alpha();
  Frame();
  Frame();
  EXPECT_LT(group->alpha(), midShow);
  Settle();
  // The stopped animations never reached their ends: no Shown in between.
  EXPECT_EQ(seen, (std::vector{VisibleElementState::Showing, VisibleElementState::Shown, VisibleElementState::Hiding,
                              VisibleElementState::Showing, VisibleElementState::Hiding, VisibleElementState::Hid}));
  EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(VisibleElementTest, DestroyDuringShowHidesThenDestroysTheNode) {
  // The handle goes empty with its node, which `node` itself cannot do: that pointer would dangle.
  Engine::Handle<Engine::Node> handle(node);
  visible->Show(false);
  Frames(5);
  // Destroy marks the element at once but lets the hide run first; the "destroy" hook and the
  // removal of the node come after that fade.
  visible->Destroy(false);
  EXPECT_TRUE(visible->ReadyToDestroy());
  EXPECT_EQ(visible->VisibleState(), VisibleElementState::Hiding);
  Settle();
  EXPECT_EQ(seen.back(), VisibleElementState::Destroy);
  EXPECT_EQ(calls.back(), "destroy");
  EXPECT_FALSE(handle);
}

TEST_F(VisibleElementTest, NodeDestroyedMidAnimationEndsQuietly) {
  auto shared = element->SharedVisibleElement();  // outlives the node, as a view on the stack does
  shared->Show(false);
  Frames(5);
  // Takes the node away without going through the element's Destroy, so no hide runs and no final
  // state is reported.
  Engine::Node::Destroy(*node);
  Frame();
  Settle();
  EXPECT_EQ(shared->VisibleState(), VisibleElementState::Showing);  // the fade was killed with its node
  shared->Hide(false);  // the dead node's animations do nothing
  shared->Destroy(true);
  Settle();
}
