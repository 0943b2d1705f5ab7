/*
 * Checks which node a point hits, and then which handlers hear about a press, a click or a drag
 * there. The raycast tests lay out overlapping boxes and ask Raycaster directly. The pointer tests
 * go through the current EventSystem, either with Tap or with separate down, move and up calls
 * that share a pointer id. Recorder components write "Node:event" strings into one log, so its
 * order shows how events travelled between nodes.
 */
#include "engine/event_system.h"

#include "engine/canvas_group.h"
#include "ui_fixture.h"

using namespace Engine;

class RaycastTest : public UiTest {};

TEST_F(RaycastTest, TopMostIsTheLastDrawn) {
  Node& root = Root();
  // Box takes the position before the size here. Positions are offsets from the parent's centre,
  // so Below spans x 340 to 740 and Above 440 to 840.
  Node& below = Box(root, "Below", {0, 0}, {400, 400});
  Node& above = Box(root, "Above", {100, 0}, {400, 400});
  Node& child = Box(below, "Child", {-150, 0}, {60, 60});  // x 360..420, left of Above (x >= 440)
  // The later sibling covers the earlier one.
  const auto hits = Raycaster::RaycastAll({540, 960});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].node, &above);
  EXPECT_EQ(hits[1].node, &below);
  // A child is drawn over its parent.
  EXPECT_EQ(Raycaster::Raycast({400, 960}), &child);
  // x 350 is on Below but left of Child, which starts at 360. The root fills the space around them
  // and is not a hit itself.
  EXPECT_EQ(Raycaster::Raycast({350, 960}), &below);
  EXPECT_EQ(Raycaster::Raycast({10, 10}), nullptr);
}

TEST_F(RaycastTest, WhatLetsTheRayThrough) {
  struct Case {
    const char* name;
    // Gets the covering node and may change its parent instead. The lambdas capture nothing, so
    // they convert to a plain function pointer.
    void (*change)(Node& above);
  };
  const Case cases[] = {
      {"inactive", [](Node& n) { n.SetActive(false); }},
      {"inactive parent", [](Node& n) { n.parent()->SetActive(false); }},
      {"not a raycast target", [](Node& n) { n.GetComponent<Graphic>()->SetRaycastTarget(false); }},
      {"graphic disabled", [](Node& n) { n.GetComponent<Graphic>()->SetEnabled(false); }},
      {"group does not block", [](Node& n) { n.parent()->AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }},
      {"scaled to nothing", [](Node& n) { n.rectTransform().SetLocalScale(0); }},
      // A hidden group of buttons shrunk away over a visible one.
      {"parent scaled to nothing", [](Node& n) { n.parent()->rectTransform().SetLocalScale(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case has altered its scene, so each one starts from a new one.
    Reset();
    Node& root = Root();
    Node& below = Box(root, "Below", {0, 0}, {400, 400});
    // Above sits in a holder of its own, so that a change to its parent leaves Below, a child of
    // the root, untouched.
    Node& holder = root.AddChild("Holder");
    holder.rectTransform().Stretch();
    Node& above = Box(holder, "Above", {0, 0}, {400, 400});
    // Proves that Above is hit before the change; otherwise a hit on Below afterwards would say
    // nothing about the change.
    ASSERT_EQ(Raycaster::Raycast({540, 960}), &above);
    c.change(above);
    EXPECT_EQ(Raycaster::Raycast({540, 960}), &below);
  }
}

TEST_F(RaycastTest, GroupThatIgnoresParentsBlocksAgain) {
  Node& root = Root();
  root.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  Node& a = Box(root, "A", {0, 0}, {400, 400});
  EXPECT_EQ(Raycaster::Raycast({540, 960}), nullptr);
  // The node's own group blocks rays by default, and ignoring the parents stops the root's setting
  // from reaching it.
  a.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
  EXPECT_EQ(Raycaster::Raycast({540, 960}), &a);
}

TEST_F(RaycastTest, ClippingNodeHidesItsSubtreeOutsideItsRect) {
  Node& root = Root();
  Node& viewport = Box(root, "Viewport", {0, 0}, {200, 200}, false);
  viewport.SetTag("clip");
  Node& big = Box(viewport, "Big", {0, 0}, {1000, 1000});
  // The raycaster learns which nodes clip from this predicate, so a tag is enough and no Mask is
  // needed.
  Raycaster::SetClipTest([](const Node& n) { return n.tag() == "clip"; });
  EXPECT_EQ(Raycaster::Raycast({540, 960}), &big);
  EXPECT_EQ(Raycaster::Raycast({540 + 300, 960}), nullptr);  // inside Big, outside the clip
}

TEST_F(RaycastTest, RotatedNodeIsHitInItsOwnShape) {
  Node& root = Root();
  Node& bar = Box(root, "Bar", {0, 0}, {400, 20});
  EXPECT_EQ(Raycaster::Raycast({540, 960 + 150}), nullptr);
  // The bar goes from 400 x 20 to 20 x 400. The point 150 above the centre is now inside, and the
  // one 150 to the right, inside before the turn, is not.
  bar.rectTransform().SetLocalRotation(90);
  EXPECT_EQ(Raycaster::Raycast({540, 960 + 150}), &bar);
  EXPECT_EQ(Raycaster::Raycast({540 + 150, 960}), nullptr);
}

class PointerEventsTest : public UiTest {
 protected:
  // Shared by the recorders of a test, which get a pointer to it, so entries from different nodes
  // stand in the order they happened.
  std::vector<std::string> log;
};

TEST_F(PointerEventsTest, ClickGoesToTheFirstHandlerUpTheTree) {
  Node& root = Root();
  Node& button = Box(root, "Button", {0, 0}, {400, 200});
  Node& label = Box(button, "Label", {0, 0}, {100, 50});
  button.AddComponent<Recorder>(&log);
  root.AddComponent<Recorder>(&log);
  EventSystem::Current().Tap(CenterOf(label));
  // The label has no handler: the button takes it all, the root never hears of it
  // (apart from enter, which every node under the pointer gets).
  EXPECT_EQ(log, (std::vector<std::string>{"Root:enter", "Button:enter", "Button:down", "Button:up", "Button:click",
                                           "Button:exit", "Root:exit"}));
}

TEST_F(PointerEventsTest, HandlerThatDeclinesPassesTheEventOn) {
  Node& root = Root();
  Node& inner = Box(root, "Inner", {0, 0}, {400, 200});
  // The false makes this recorder note an event without taking it, so the click goes on to the
  // root and both names are logged.
  inner.AddComponent<Recorder>(&log, false);
  root.AddComponent<Recorder>(&log);
  EventSystem::Current().Tap(CenterOf(inner));
  EXPECT_NE(std::find(log.begin(), log.end(), "Inner:click"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Root:click"), log.end());
}

TEST_F(PointerEventsTest, ReleaseOverAnotherNodeIsNoClickOfEither) {
  Node& root = Root();
  Node& a = Box(root, "A", {-300, 0}, {200, 200});
  Node& b = Box(root, "B", {300, 0}, {200, 200});
  a.AddComponent<Recorder>(&log);
  b.AddComponent<Recorder>(&log);
  EventSystem& es = EventSystem::Current();
  // A and B are 600 units apart. A threshold far above that keeps the movement from counting as a
  // drag, which would also prevent a click.
  es.SetDragThreshold(10000);
  es.PointerDown(1, CenterOf(a));
  es.PointerUp(1, CenterOf(b));
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:click") + std::count(log.begin(), log.end(), "B:click"), 0);
  EXPECT_NE(std::find(log.begin(), log.end(), "A:up"), log.end());  // the press still ends where it began
}

TEST_F(PointerEventsTest, NonInteractableGroupSwallowsWithoutDelivering) {
  Node& root = Root();
  Node& under = Box(root, "Under", {0, 0}, {600, 600});
  under.AddComponent<Recorder>(&log);
  Node& panel = Box(root, "Panel", {0, 0}, {400, 400});
  panel.AddComponent<Recorder>(&log);
  // The group stops delivery but still blocks the ray. The panel must hear nothing, and the press
  // must not fall through to Under either.
  panel.AddComponent<CanvasGroup>().SetInteractable(false);
  EventSystem::Current().Tap(CenterOf(panel));
  for (const auto& e : log) {
    EXPECT_EQ(e.find("Panel:"), std::string::npos) << e;
    EXPECT_EQ(e.find("Under:"), std::string::npos) << e;
  }
}

TEST_F(PointerEventsTest, DragTakesThePressAwayFromTheButton) {
  Node& root = Root();
  Node& list = Box(root, "List", {0, 0}, {600, 1000});
  // The list declines presses but accepts drags, like a scrolling list with buttons in it.
  auto& listRec = list.AddComponent<Recorder>(&log, false);
  listRec.SetTakesDrags(true);
  Node& button = Box(list, "Button", {0, 0}, {400, 150});
  button.AddComponent<Recorder>(&log);
  EventSystem& es = EventSystem::Current();
  const Vector2 p = CenterOf(button);
  es.PointerDown(7, p);
  es.PointerMove(7, p + Vector2{0, 5});  // under the threshold
  EXPECT_TRUE(std::find(log.begin(), log.end(), "List:begindrag") == log.end());
  // Crosses the threshold. This one move starts the drag, releases the button early and delivers
  // the first drag event; the move to 90 gives the second.
  es.PointerMove(7, p + Vector2{0, 60});
  es.PointerMove(7, p + Vector2{0, 90});
  es.PointerUp(7, p + Vector2{0, 90});
  const std::vector<std::string> want = {"Button:down", "List:begindrag", "Button:up", "List:drag",
                                         "List:drag", "List:enddrag"};
  std::vector<std::string> got;
  // Keeps only the handover between button and list: enter and exit entries, and presses noted by
  // the list, are left out of the comparison.
  for (const auto& e : log)
    if (e.find("enter") == std::string::npos && e.find("exit") == std::string::npos &&
        e.find("List:down") == std::string::npos && e.find("List:up") == std::string::npos)
      got.push_back(e);
  EXPECT_EQ(got, want);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Button:click"), 0);
}

TEST_F(PointerEventsTest, NodeDestroyedByItsOwnClickIsSafe) {
  Node& root = Root();
  Node& button = Box(root, "Button", {0, 0}, {400, 200});
  struct SelfDestroy : Component, PointerHandler {
    bool OnPointerDown(PointerEventData&) override {
      // The node goes during the press, before the release half of Tap. Nothing after this call
      // may use the component or its node; returning a constant does not.
      Node::DestroyImmediate(node());
      return true;
    }
  };
  button.AddComponent<SelfDestroy>();
  EventSystem::Current().Tap({540, 960});
  EXPECT_EQ(root.childCount(), 0u);
  // The press must be let go even though the node that took it no longer exists.
  EXPECT_FALSE(EventSystem::Current().AnyPressed());
}
