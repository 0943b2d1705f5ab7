/*
 * Drives scroll views, recycling lists and snapping pagers with simulated pointer and wheel input,
 * and checks where their content ends up. Tests build a viewport with a content node under it, add
 * the scroller first and then any list or pager on the same node, and step the clock by frames
 * between inputs. Expected numbers follow from the 1080 x 1920 canvas with y pointing up and from
 * 60 frames to the second.
 */
#include "engine/page_scroller.h"
#include "engine/recycling_list.h"
#include "engine/recycling_list_source.h"
#include "engine/scroll_rect.h"
#include "ui_fixture.h"

using namespace Engine;

class ScrollTest : public UiTest {
 protected:
  // A 600 x 800 vertical viewport at the canvas centre (y 560..1360) over a
  // content `height` high, its top at the viewport's top.
  ScrollRect& VerticalList(float height, ScrollRect::MovementType movement = ScrollRect::MovementType::Elastic) {
    Node& viewport = Box(Root(), "Viewport", {0, 0}, {600, 800});
    Node& content = viewport.AddChild("Content");
    // Pinned to the top edge and stretched to the viewport's width, so a size delta of 0 in x
    // means equally wide, while y is the full height.
    content.rectTransform().SetAnchors({0, 1}, {1, 1});
    content.rectTransform().SetPivot({0.5f, 1});
    content.rectTransform().SetSizeDelta({0, height});
    auto& s = viewport.AddComponent<ScrollRect>();
    s.SetContent(&content);
    s.SetHorizontal(false);
    s.SetMovementType(movement);
    return s;
  }
  // Zero shows the top of the content and larger values show parts further down; 5000 in an 800
  // viewport can reach 4200.
  static float ContentY(ScrollRect& s) { return s.content()->rectTransform().anchoredPosition().y; }
  // Drags pointer 1 from `from` by `step` per frame for `frames` frames.
  static Vector2 Drag(Vector2 from, Vector2 step, int frames, bool release = true) {
    EventSystem& es = EventSystem::Current();
    es.PointerDown(1, from);
    Vector2 p = from;
    // Each step gets its own frame, so the step also sets the speed: 30 units a frame is 1800
    // units a second.
    for (int i = 0; i < frames; ++i) {
      p += step;
      es.PointerMove(1, p);
      Frame();
    }
    if (release) es.PointerUp(1, p);
    // Lets a test that kept the pointer down release it at the same point.
    return p;
  }
};

TEST_F(ScrollTest, FlingCarriesOnAndSlowsByTheDecelerationRate) {
  ScrollRect& s = VerticalList(5000);
  Drag({540, 900}, {0, 30}, 10);
  EXPECT_NEAR(ContentY(s), 300, 0.01);  // the content followed the finger exactly
  const float v0 = s.velocity().y;
  EXPECT_GT(v0, 1000);
  Frames(60);  // one second
  EXPECT_NEAR(s.velocity().y, v0 * 0.135f, v0 * 0.02f);
  const float afterOneSecond = ContentY(s);
  // The decay formula gives about 0.43 * v0 for the first second; 0.2 * v0 is a loose bound that
  // only shows the motion going on.
  EXPECT_GT(afterOneSecond, 300 + 0.5f * v0 * 0.4f);
  Frames(600);
  // A pure exponential never reaches zero, so the scroller has to cut off a tiny remaining speed.
  EXPECT_EQ(s.velocity().y, 0);
  // Travel of an exponential decay: v0 / ln(1 / rate).
  EXPECT_NEAR(ContentY(s) - 300, v0 / std::log(1 / 0.135f), v0 * 0.05f);
}

TEST_F(ScrollTest, ElasticEdgeGivesWayAndSpringsBack) {
  ScrollRect& s = VerticalList(5000);
  Drag({540, 900}, {0, -20}, 10);  // pull the top down by 200
  const float pulled = ContentY(s);
  EXPECT_LT(pulled, -20);
  EXPECT_GT(pulled, -200);  // rubber band: less than the finger moved
  Frames(60);
  EXPECT_NEAR(ContentY(s), 0, 1);
}

TEST_F(ScrollTest, ClampedNeverPassesAnEdge) {
  ScrollRect& s = VerticalList(5000, ScrollRect::MovementType::Clamped);
  Drag({540, 900}, {0, -20}, 10);
  EXPECT_FLOAT_EQ(ContentY(s), 0);
  s.SetVerticalNormalizedPosition(0);  // the bottom
  EXPECT_NEAR(ContentY(s), 5000 - 800, 0.01);
  // Pushes 400 further at the very end of the content; the two seconds after it would show any
  // leftover momentum.
  Drag({540, 900}, {0, 40}, 10);
  Frames(120);
  EXPECT_NEAR(ContentY(s), 5000 - 800, 0.01);
}

TEST_F(ScrollTest, WheelMovesByItsStep) {
  ScrollRect& s = VerticalList(5000, ScrollRect::MovementType::Clamped);
  EventSystem::Current().Scroll({540, 960}, {0, -120});  // wheel towards the user: read further down
  EXPECT_FLOAT_EQ(ContentY(s), 120);
  // 120 - 500 would be -380, so the clamp has to stop it at the top.
  EventSystem::Current().Scroll({540, 960}, {0, 500});
  EXPECT_FLOAT_EQ(ContentY(s), 0);
}

TEST_F(ScrollTest, InnerListLeavesCrossDragsToTheOuterPager) {
  ScrollRect& inner = VerticalList(5000);
  // Built without a graphic, so the pager itself is no raycast target and presses land on the
  // inner list's viewport.
  Node& pagerNode = Box(Root(), "Pager", {0, 0}, {1080, 1920}, false);
  Node& pages = pagerNode.AddChild("Pages");
  pages.rectTransform().SetAnchors({0, 0}, {0, 1});
  pages.rectTransform().SetPivot({0, 0.5f});
  pages.rectTransform().SetSizeDelta({3240, 0});
  inner.node().SetParent(&pages);
  // The anchor is the middle of the 3240 wide strip, x = 1620, and 1620 - 1080 = 540.
  inner.node().rectTransform().SetAnchoredPosition({-1080, 0});  // on the first page, at the canvas centre
  auto& outer = pagerNode.AddComponent<ScrollRect>();
  outer.SetContent(&pages);
  outer.SetVertical(false);
  // The pointer stays down because dragging() is asked in mid-drag.
  const Vector2 end = Drag({540, 900}, {-30, 0}, 5, false);
  EXPECT_TRUE(outer.dragging());
  EXPECT_FALSE(inner.dragging());
  EventSystem::Current().PointerUp(1, end);
  Drag({540, 900}, {0, 30}, 5, false);
  EXPECT_TRUE(inner.dragging());
}

namespace {
// Source of named cells that counts how many were ever created, which tells reuse from fresh
// allocation.
class Rows : public RecyclingListSource {
 public:
  std::unique_ptr<Node> CreateCell() override {
    ++created;
    return Node::Create("Cell");
  }
  void FillCell(Node& cell, int row) override {
    cell.SetName("Row " + std::to_string(row));
    filled.push_back(row);
  }
  // -1 leaves the choice to the list's own row size; rows in `tall` take 300 instead.
  float RowSize(int row) const override { return tall.count(row) ? 300 : -1; }
  int created = 0;
  std::vector<int> filled;
  std::set<int> tall;
};

int ActiveCells(const Node& content) {
  int n = 0;
  // activeSelf() adds 0 or 1, so idle cells still under the content are not counted.
  for (const auto& c : content.children()) n += c->activeSelf();
  return n;
}
}  // namespace

TEST_F(ScrollTest, RecyclingListKeepsCellsOnlyForVisibleRows) {
  ScrollRect& s = VerticalList(0);
  auto& list = s.node().AddComponent<RecyclingList>();
  Rows rows;
  list.SetSource(&rows);
  list.SetRowSize(100);
  list.SetTotalCount(1000);
  EXPECT_FLOAT_EQ(s.content()->rectTransform().size().y, 100000);
  EXPECT_EQ(list.firstVisibleRow(), 0);
  EXPECT_EQ(list.lastVisibleRow(), 8);  // row 8 starts at the bottom edge
  EXPECT_EQ(ActiveCells(*s.content()), 9);

  list.ScrollToRow(500);
  EXPECT_EQ(list.firstVisibleRow(), 500);
  EXPECT_EQ(list.lastVisibleRow(), 508);
  ASSERT_NE(list.CellForRow(500), nullptr);
  EXPECT_EQ(list.CellForRow(500)->name(), "Row 500");
  EXPECT_NEAR(list.CellForRow(500)->rectTransform().worldRect().yMax(), 1360, 0.01);

  // Scrolling through a hundred rows reuses the same few cells.
  Drag({540, 900}, {0, 100}, 100);
  Frames(300);
  // Nine cells cover the view, so the limit leaves room for one more.
  EXPECT_LE(rows.created, 10);
  EXPECT_LE(ActiveCells(*s.content()), 10);
  // The drag alone covers 10000 units, or 100 rows from row 500, before any coasting.
  EXPECT_GT(list.firstVisibleRow(), 550);

  // Near the end the view is clamped to the last full page.
  list.ScrollToRow(999);
  EXPECT_EQ(list.lastVisibleRow(), 999);
  // The largest offset is 100000 - 800 = 99200, so row 999 rests on the bottom edge instead of
  // reaching the top.
  EXPECT_NEAR(list.CellForRow(999)->rectTransform().worldRect().y, 560, 0.01);

  // Three rows take 300 units, less than the viewport, so the old offset no longer fits and the
  // view must return to the top.
  list.SetTotalCount(3);
  EXPECT_EQ(ActiveCells(*s.content()), 3);
  EXPECT_FLOAT_EQ(ContentY(s), 0);
}

TEST_F(ScrollTest, RecyclingListHonoursRowSizesAndDirection) {
  ScrollRect& s = VerticalList(0);
  auto& list = s.node().AddComponent<RecyclingList>();
  Rows rows;
  rows.tall = {1};
  list.SetSource(&rows);
  list.SetRowSize(100);
  list.SetSpacing(10);
  list.SetTotalCount(50);
  EXPECT_FLOAT_EQ(list.RowOffset(2), 100 + 10 + 300 + 10);
  EXPECT_NEAR(list.CellForRow(2)->rectTransform().worldRect().yMax(), 1360 - 420, 0.01);
  // Rows 2 to 5 start at 420, 530, 640 and 750; row 6 would start at 860, past the edge.
  EXPECT_EQ(list.lastVisibleRow(), 5);  // 0, tall 1, then 2..5 within 800
}

TEST_F(ScrollTest, ReversedHorizontalListStartsAtTheRight) {
  Node& viewport = Box(Root(), "Strip", {0, 0}, {1000, 200});  // x 40..1040
  Node& content = viewport.AddChild("Content");
  auto& s = viewport.AddComponent<ScrollRect>();
  s.SetContent(&content);
  s.SetVertical(false);
  auto& list = viewport.AddComponent<RecyclingList>();
  Rows rows;
  list.SetSource(&rows);
  list.SetDirection(RecyclingList::Direction::Horizontal);
  list.SetReverse(true);
  list.SetRowSize(350);
  list.SetTotalCount(10);
  EXPECT_NEAR(list.CellForRow(0)->rectTransform().worldRect().xMax(), 1040, 0.01);
  EXPECT_NEAR(list.CellForRow(1)->rectTransform().worldRect().xMax(), 1040 - 350, 0.01);
  // Row 3 lies 1050 units in, within the largest offset of 3500 - 1000 = 2500, so it can reach the
  // starting edge.
  list.ScrollToRow(3);
  EXPECT_NEAR(list.CellForRow(3)->rectTransform().worldRect().xMax(), 1040, 0.01);
}

// Three pages of 1000 units in a viewport just as wide: page n rests at x = -1000 * n.
class PageScrollerTest : public ScrollTest {
 protected:
  void SetUp() override {
    ScrollTest::SetUp();
    Node& viewport = Box(Root(), "Pager", {0, 0}, {1000, 800});
    Node& content = viewport.AddChild("Pages");
    content.rectTransform().SetAnchors({0, 0}, {0, 1});
    content.rectTransform().SetPivot({0, 0.5f});
    content.rectTransform().SetSizeDelta({3000, 0});
    // Anchored at the left edge, so x = 0 shows the first page.
    content.rectTransform().SetAnchoredPosition({-500, 0});
    content.rectTransform().SetAnchors({0, 0}, {0, 1});
    scroll = &viewport.AddComponent<ScrollRect>();
    scroll->SetContent(&content);
    scroll->SetVertical(false);
    pager = &viewport.AddComponent<PageScroller>();
    pager->SetPageCount(3);
    pager->SetPage(0, true);
    // Subscribed after the first SetPage(), so `changes` holds only what a test causes.
    pager->OnPageChanged += [this](int p) { changes.push_back(p); };
  }
  float X() const { return scroll->content()->rectTransform().anchoredPosition().x; }
  ScrollRect* scroll = nullptr;
  PageScroller* pager = nullptr;
  std::vector<int> changes;
};

TEST_F(PageScrollerTest, SlowDragSnapsToTheNearestPage) {
  Drag({700, 960}, {-5, 0}, 60);  // 300 units at 300 units/s
  Frames(30);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(pager->currentPage(), 0);
  Drag({700, 960}, {-5, 0}, 130);  // 650 units: past half a page
  Frames(30);
  EXPECT_FLOAT_EQ(X(), -1000);
  EXPECT_EQ(pager->currentPage(), 1);
  // Snapping back to page 0 was no change, so only the move to page 1 is reported.
  EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(PageScrollerTest, FlingTurnsOnePageEvenWhenShort) {
  // At 3000 units a second the speed decides, although 200 is short of the 500 that make half a
  // page.
  Drag({700, 960}, {-50, 0}, 4);  // 200 units, fast
  Frames(30);
  EXPECT_FLOAT_EQ(X(), -1000);
  Drag({700, 960}, {-60, 0}, 10);  // 600 units fast: still one page at a time
  Frames(30);
  EXPECT_FLOAT_EQ(X(), -2000);
  Drag({700, 960}, {-60, 0}, 4);  // nothing after the last page
  Frames(30);
  EXPECT_FLOAT_EQ(X(), -2000);
  EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}
