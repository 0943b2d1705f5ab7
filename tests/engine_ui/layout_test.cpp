/*
 * Checks the sizes and positions that the layout groups give their children, as world rectangles
 * worked out by hand. Most tests build a group, change its settings and call
 * ForceRebuildLayoutImmediate before measuring, since new settings show in the rectangles only
 * after a rebuild. The fitter test runs whole frames instead, to show that the rebuild also
 * happens by itself. World y points up, so stacking from the top means falling y values.
 */
#include "engine/content_size_fitter.h"
#include "engine/grid_layout_group.h"
#include "engine/horizontal_layout_group.h"
#include "engine/layout_element.h"
#include "engine/layout_rebuilder.h"
#include "engine/vertical_layout_group.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {
::testing::AssertionResult RectIs(const Node& n, float x0, float y0, float x1, float y1) {
  // Compares all four edges with a small tolerance for float rounding. On a mismatch the message
  // gives both rectangles, so a failure can be read without a debugger.
  const Rect r = n.rectTransform().worldRect();
  const float eps = 0.01f;
  if (std::fabs(r.x - x0) < eps && std::fabs(r.y - y0) < eps && std::fabs(r.xMax() - x1) < eps &&
      std::fabs(r.yMax() - y1) < eps)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << n.name() << " spans x " << r.x << ".." << r.xMax() << ", y " << r.y
                                       << ".." << r.yMax() << "; wanted x " << x0 << ".." << x1 << ", y " << y0
                                       << ".." << y1;
}
}  // namespace

class LayoutTest : public UiTest {};

// The group is 600 x 1000 at the canvas centre: x 240..840, y 460..1460.
TEST_F(LayoutTest, VerticalGroupStacksFromTheTopWithPaddingSpacingAndAlignment) {
  Node& group = Box(Root(), "Group", {0, 0}, {600, 1000}, false);
  auto& v = group.AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom. The children get x 250..810, whose middle is 530, so A,
  // 200 wide, lands on 430..630. The top padding puts its upper edge at 1460 - 20 = 1440.
  v.SetPadding({10, 30, 20, 0});
  v.SetSpacing(5);
  v.SetChildAlignment(ChildAlignment::UpperCenter);
  Node& a = Box(group, "A", {0, 0}, {200, 100});
  Node& hidden = Box(group, "Hidden", {0, 0}, {50, 500});
  hidden.SetActive(false);
  Node& ignored = Box(group, "Ignored", {0, 0}, {50, 500});
  ignored.AddComponent<LayoutElement>().SetIgnoreLayout(true);
  Node& b = Box(group, "B", {0, 0}, {300, 150});
  LayoutRebuilder::ForceRebuildLayoutImmediate(group);
  // Centred in the 560 units between the paddings.
  EXPECT_TRUE(RectIs(a, 430, 1340, 630, 1440));
  EXPECT_TRUE(RectIs(b, 380, 1185, 680, 1335));
  // Axis 1 is the vertical one. Hidden and Ignored add neither their 500 units nor a spacing, so
  // one gap of 5 remains between A and B.
  EXPECT_FLOAT_EQ(v.totalPreferredSize(1), 20 + 100 + 5 + 150);
}

TEST_F(LayoutTest, ReversedHorizontalGroupSharesSpaceByFlexibleWidth) {
  Node& group = Box(Root(), "Group", {0, 0}, {1000, 200}, false);  // x 40..1040
  auto& h = group.AddComponent<HorizontalLayoutGroup>();
  h.SetChildControlWidth(true);
  h.SetChildControlHeight(true);
  h.SetChildForceExpandHeight(true);
  h.SetSpacing(10);
  h.SetReverseArrangement(true);
  auto child = [&](const char* name, float preferred, float flexible) -> Node& {
    // The box is only 1 by 1, so the widths checked below can come only from the LayoutElement.
    Node& n = Box(group, name, {0, 0}, {1, 1});
    auto& e = n.AddComponent<LayoutElement>();
    e.SetPreferredWidth(preferred);
    e.SetFlexibleWidth(flexible);
    return n;
  };
  Node& a = child("A", 100, 0);
  Node& b = child("B", 200, 1);
  Node& c = child("C", 300, 0);
  LayoutRebuilder::ForceRebuildLayoutImmediate(group);
  // Reversed: C first; B takes all 380 spare units.
  EXPECT_TRUE(RectIs(c, 40, 860, 340, 1060));
  // Preferred widths take 600 and two gaps take 20 of the 1000 units. The remaining 380 go to B,
  // the only child with a flexible width: 200 + 380 = 580, which is 350..930.
  EXPECT_TRUE(RectIs(b, 350, 860, 930, 1060));
  EXPECT_TRUE(RectIs(a, 940, 860, 1040, 1060));
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
  Node& group = Box(Root(), "Grid", {0, 0}, {400, 400}, false);  // x 340..740, y 760..1160
  auto& g = group.AddComponent<GridLayoutGroup>();
  g.SetCellSize({100, 100});
  g.SetSpacing({10, 10});
  g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  g.SetConstraintCount(2);
  // The start corner sets only the order of filling. The block of two columns, 100 + 10 + 100 =
  // 210 wide, still sits at the left of the 400 unit group, so the first cell starts at x 450 and
  // not at 640.
  g.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
  std::vector<Node*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&Box(group, "C" + std::to_string(i), {0, 0}, {1, 1}));
  LayoutRebuilder::ForceRebuildLayoutImmediate(group);
  // Right to left, then down: the right column holds 0, 2, 4.
  EXPECT_TRUE(RectIs(*cells[0], 450, 1060, 550, 1160));
  EXPECT_TRUE(RectIs(*cells[1], 340, 1060, 440, 1160));
  EXPECT_TRUE(RectIs(*cells[2], 450, 950, 550, 1050));
  EXPECT_TRUE(RectIs(*cells[4], 450, 840, 550, 940));
  // Five cells in two columns need three rows, and the half-empty last row counts in full: 320.
  EXPECT_FLOAT_EQ(g.totalPreferredSize(1), 3 * 100 + 2 * 10);
}

TEST_F(LayoutTest, FitterSizesContentToNestedGroupsEachFrame) {
  Node& root = Root();
  Node& content = Box(root, "Content", {0, 0}, {500, 10}, false);
  content.rectTransform().SetPivot({0.5f, 1});
  auto& outer = content.AddComponent<VerticalLayoutGroup>();
  outer.SetPadding({0, 0, 5, 5});
  outer.SetSpacing(10);
  // Lets the outer group set its children's heights: Fixed goes from 1 to its preferred 100, and
  // Inner to the sum of its own children. Without it both would stay 1 high.
  outer.SetChildControlHeight(true);
  content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Box(content, "Fixed", {0, 0}, {500, 1}).AddComponent<LayoutElement>().SetPreferredHeight(100);
  Node& inner = Box(content, "Inner", {0, 0}, {500, 1}, false);
  inner.AddComponent<VerticalLayoutGroup>().SetSpacing(0);
  Box(inner, "I1", {0, 0}, {100, 50});
  Node& i2 = Box(inner, "I2", {0, 0}, {100, 50});
  Frame();  // layout roots rebuild after Update, without being asked
  EXPECT_FLOAT_EQ(content.rectTransform().size().y, 5 + 100 + 10 + 100 + 5);
  EXPECT_FLOAT_EQ(inner.rectTransform().size().y, 100);
  i2.SetActive(false);
  Frame();
  // Hiding I2 takes 50 from Inner, and that has to travel up through the outer group to the
  // fitter: 220 becomes 170.
  EXPECT_FLOAT_EQ(content.rectTransform().size().y, 5 + 100 + 10 + 50 + 5);
  // Inner has a group of its own but is laid out by Content's, so a rebuild must start at Content
  // and not here.
  EXPECT_FALSE(LayoutRebuilder::IsLayoutRoot(inner));
}

TEST_F(LayoutTest, StretchedChildKeepsItsOtherSize) {
  Node& group = Box(Root(), "Group", {0, 0}, {600, 600}, false);
  group.AddComponent<VerticalLayoutGroup>();
  Node& child = group.AddChild("Child");
  // The anchors span the parent's width, so a size delta of 0 means all 600 units. Vertically they
  // coincide, so there the delta of 80 is the height itself. Placing the child must not lose
  // either size.
  child.rectTransform().SetAnchors({0, 0}, {1, 0});
  child.rectTransform().SetSizeDelta({0, 80});  // full width, 80 high
  LayoutRebuilder::ForceRebuildLayoutImmediate(group);
  EXPECT_FLOAT_EQ(child.rectTransform().size().x, 600);
  EXPECT_FLOAT_EQ(child.rectTransform().size().y, 80);
}
