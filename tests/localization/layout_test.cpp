// Right-to-left mirroring of layout groups, places, alignments and images,
// and the way back to the design on a left-to-right language.
#include <gtest/gtest.h>

#include "engine/grid_layout_group.h"
#include "engine/horizontal_layout_group.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/ui_flip.h"
#include "localization/localization_image_flip.h"
#include "localization/localization_layout.h"
#include "localization/localization_rect_transform.h"
#include "localization/localization_text_alignment.h"
#include "localization_fixture.h"

using namespace LocalizationTest;
using Engine::TextAnchor;
using Corner = Engine::GridLayoutGroup::Corner;
using Lorvane::Localization::LocalizationLayout;
using Lorvane::Localization::LocalizationTextAlignment;

namespace {
// Checks that each localization component captures its node's design on activation, mirrors it
// when the language becomes Arabic and puts it back for a left-to-right one. The tests share one
// order of calls: create an inactive node, set the design, add the localization component,
// activate, then switch the language on the fixture's system and read the engine component. The
// static mirroring functions are checked separately with tables, without nodes. Mirroring differs
// by kind: grid corners are forced to one side, while row order and text alignment are inverted.
class LayoutTest : public LocalizationTestBase {
 protected:
  // A node built inactive, so its components capture the design on activation.
  Engine::Node& Inactive(const char* name) {
    // The scene owns the node. The caller has to activate it after the design is set, or the
    // localization component captures nothing.
    Engine::Node& n = Engine::Scene::Current().CreateRoot(name);
    n.SetActive(false);
    return n;
  }
};
}  // namespace

// The language alone picks the side and the design gives only upper or lower, so UpperLeft and
// UpperRight both become UpperRight for right-to-left and UpperLeft otherwise.
TEST(MirrorTest, GridCorners) {
  struct Case {
    Corner design;
    Corner rtl, ltr;
  } cases[] = {
      {Corner::UpperLeft, Corner::UpperRight, Corner::UpperLeft},
      {Corner::UpperRight, Corner::UpperRight, Corner::UpperLeft},
      {Corner::LowerLeft, Corner::LowerRight, Corner::LowerLeft},
      {Corner::LowerRight, Corner::LowerRight, Corner::LowerLeft},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalizationLayout::MirroredCorner(c.design, true), c.rtl);
    EXPECT_EQ(LocalizationLayout::MirroredCorner(c.design, false), c.ltr);
  }
}

// Unlike the corners, alignments swap sides, so mirroring twice gives the design again. Centred
// ones have no side and stay as they are.
TEST(MirrorTest, TextAlignments) {
  struct Case {
    TextAnchor design, mirrored;
  } cases[] = {
      {TextAnchor::UpperLeft, TextAnchor::UpperRight},   {TextAnchor::UpperRight, TextAnchor::UpperLeft},
      {TextAnchor::MiddleLeft, TextAnchor::MiddleRight}, {TextAnchor::MiddleRight, TextAnchor::MiddleLeft},
      {TextAnchor::LowerLeft, TextAnchor::LowerRight},   {TextAnchor::LowerRight, TextAnchor::LowerLeft},
      {TextAnchor::UpperCenter, TextAnchor::UpperCenter}, {TextAnchor::MiddleCenter, TextAnchor::MiddleCenter},
      {TextAnchor::LowerCenter, TextAnchor::LowerCenter},
  };
  for (const auto& c : cases) EXPECT_EQ(LocalizationTextAlignment::Mirrored(c.design), c.mirrored);
}

TEST_F(LayoutTest, RectTransformMirrorsXAndRestoresTheDesign) {
  Engine::Node& n = Inactive("Badge");
  auto& rt = n.rectTransform();
  rt.SetAnchors({0, 0.2f}, {0.25f, 0.8f});
  rt.SetPivot({0.1f, 0.7f});
  rt.SetAnchoredPosition({40, -30});
  n.AddComponent<Lorvane::Localization::LocalizationRectTransform>();
  n.SetActive(true);
  EXPECT_EQ(rt.anchoredPosition(), (Engine::Vector2{40, -30}));  // English: as designed

  system->SetCurrentLanguage(Language::Arabic);
  // Only x changes sign; y is left alone here and in the anchors and pivot below.
  EXPECT_EQ(rt.anchoredPosition(), (Engine::Vector2{-40, -30}));
  // Each mirrored anchor comes from the opposite one: min x is 1 - 0.25 = 0.75 and max x is 1 - 0
  // = 1. Without the swap, min would end up to the right of max.
  EXPECT_EQ(rt.anchorMin(), (Engine::Vector2{0.75f, 0.2f}));
  EXPECT_EQ(rt.anchorMax(), (Engine::Vector2{1, 0.8f}));
  // Compared with a tolerance, because 1 - 0.1 is not exact in floats.
  EXPECT_FLOAT_EQ(rt.pivot().x, 0.9f);
  EXPECT_FLOAT_EQ(rt.pivot().y, 0.7f);

  // Whatever moved it meanwhile, a left-to-right language restores the design.
  rt.SetAnchoredPosition({5, 5});
  // German was not the language the design was captured in; what counts is that it runs left to
  // right.
  system->SetCurrentLanguage(Language::German);
  EXPECT_EQ(rt.anchoredPosition(), (Engine::Vector2{40, -30}));
  EXPECT_EQ(rt.anchorMin(), (Engine::Vector2{0, 0.2f}));
  EXPECT_EQ(rt.anchorMax(), (Engine::Vector2{0.25f, 0.8f}));
  EXPECT_EQ(rt.pivot(), (Engine::Vector2{0.1f, 0.7f}));
}

TEST_F(LayoutTest, HorizontalGroupsRunFromTheRight) {
  Engine::Node& row = Inactive("Row");
  auto& group = row.AddComponent<Engine::HorizontalLayoutGroup>();
  row.AddComponent<LocalizationLayout>();
  Engine::Node& reversedRow = Inactive("ReversedRow");
  auto& reversed = reversedRow.AddComponent<Engine::HorizontalLayoutGroup>();
  // Set before activation, so that the reversed order is captured as the design.
  reversed.SetReverseArrangement(true);
  reversedRow.AddComponent<LocalizationLayout>();
  row.SetActive(true);
  reversedRow.SetActive(true);
  EXPECT_FALSE(group.reverseArrangement());
  EXPECT_TRUE(reversed.reverseArrangement());
  // The design is inverted, not set to true: the plain row becomes reversed and the reversed row
  // becomes plain.
  system->SetCurrentLanguage(Language::Arabic);
  EXPECT_TRUE(group.reverseArrangement());
  EXPECT_FALSE(reversed.reverseArrangement());
  system->SetCurrentLanguage(Language::English);
  EXPECT_FALSE(group.reverseArrangement());
  EXPECT_TRUE(reversed.reverseArrangement());
}

TEST_F(LayoutTest, AlignmentAndImageFlipFollowTheLanguage) {
  Engine::Node& label = Inactive("Label");
  auto& text = label.AddComponent<Engine::Text>();
  text.SetAlignment(TextAnchor::MiddleLeft);
  label.AddComponent<LocalizationTextAlignment>();
  Engine::Node& arrow = Inactive("Arrow");
  auto& flip = arrow.AddComponent<Engine::UIFlip>();
  arrow.AddComponent<Lorvane::Localization::LocalizationImageFlip>();
  label.SetActive(true);
  arrow.SetActive(true);
  EXPECT_FALSE(flip.horizontal());  // the effect's default is on; English turns it off
  system->SetCurrentLanguage(Language::Arabic);
  EXPECT_EQ(text.alignment(), TextAnchor::MiddleRight);
  EXPECT_TRUE(flip.horizontal());
  // Going to Thai and not back to English shows that the return depends on direction, not on the
  // starting language.
  system->SetCurrentLanguage(Language::Thai);
  EXPECT_EQ(text.alignment(), TextAnchor::MiddleLeft);
  EXPECT_FALSE(flip.horizontal());
}

TEST_F(LayoutTest, ADisabledComponentCatchesUpWhenEnabled) {
  Engine::Node& grid = Inactive("Grid");
  auto& g = grid.AddComponent<Engine::GridLayoutGroup>();
  g.SetStartCorner(Corner::UpperLeft);
  auto& loc = grid.AddComponent<LocalizationLayout>();
  grid.SetActive(true);
  // Disabled after activation, so the design is already captured but the next language change does
  // not reach the grid.
  loc.SetEnabled(false);
  system->SetCurrentLanguage(Language::Arabic);
  EXPECT_EQ(g.startCorner(), Corner::UpperLeft);
  // Enabling applies the current language at once, with no further change needed.
  loc.SetEnabled(true);
  EXPECT_EQ(g.startCorner(), Corner::UpperRight);
}
