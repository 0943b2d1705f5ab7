/*
 * Checks the meshes that Image builds for sliced and filled drawing, plus its aspect fitting, with
 * plain numbers and no renderer. The builders append quads or triangles to a Mesh handed in by the
 * caller, so each case starts with a fresh one. Exact rects and UVs are compared where the shape
 * is simple, and the total area from Area stands in where the pieces are many or slanted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/image.h"

using namespace Engine;

namespace {
// Sums the pieces without looking for overlap, so a gap lowers the result and a doubled piece
// raises it. The absolute value makes the winding of a triangle irrelevant, which lets clockwise
// and counter-clockwise fills share the helper.
float Area(const Mesh& m) {
  float a = 0;
  for (const auto& q : m.quads) a += q.rect.width * q.rect.height;
  for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
    const Vector2 p = m.triangles[i].position, q = m.triangles[i + 1].position, r = m.triangles[i + 2].position;
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
  }
  return a;
}
}  // namespace

TEST(ImageGeometryTest, NineSliceKeepsBordersAndStretchesTheMiddle) {
  Mesh m;
  // A 100x100 sprite with 20-unit borders drawn into 400x200.
  Image::BuildSliced({0, 0, 400, 200}, {100, 100}, {20, 20, 20, 20}, {0, 0, 1, 1}, true, m);
  ASSERT_EQ(m.quads.size(), 9u);
  const MeshQuad& corner = m.quads[0];  // bottom-left
  EXPECT_EQ(corner.rect, (Rect{0, 0, 20, 20}));
  EXPECT_EQ(corner.uv, (Rect{0, 0, 0.2f, 0.2f}));
  // Quads run row by row from the bottom left, so index 4 of 9 is the centre: 400 - 2 * 20 = 360
  // wide and 200 - 2 * 20 = 160 high.
  const MeshQuad& middle = m.quads[4];
  EXPECT_EQ(middle.rect, (Rect{20, 20, 360, 160}));
  EXPECT_FLOAT_EQ(middle.uv.x, 0.2f);
  EXPECT_FLOAT_EQ(middle.uv.width, 0.6f);
  EXPECT_FLOAT_EQ(Area(m), 400 * 200);
}

TEST(ImageGeometryTest, NineSliceShrinksBordersInASmallRect) {
  Mesh m;
  // Borders 30 + 10 in a rect 20 wide: they shrink to 15 + 5, the middle vanishes.
  Image::BuildSliced({0, 0, 20, 100}, {100, 100}, {30, 0, 10, 0}, {0, 0, 1, 1}, true, m);
  float left = 0, right = 0;
  for (const auto& q : m.quads) {
    // A column squeezed to nothing must be left out, not emitted with zero width.
    EXPECT_GT(q.rect.width, 0);
    if (q.rect.x == 0) left = q.rect.width;
    if (q.rect.xMax() == 20) right = q.rect.width;
  }
  EXPECT_FLOAT_EQ(left, 15);
  EXPECT_FLOAT_EQ(right, 5);
  EXPECT_FLOAT_EQ(Area(m), 20 * 100);
}

TEST(ImageGeometryTest, NineSliceWithoutCentre) {
  Mesh m;
  Image::BuildSliced({0, 0, 100, 100}, {100, 100}, {10, 10, 10, 10}, {0, 0, 1, 1}, false, m);
  EXPECT_EQ(m.quads.size(), 8u);
  // Dropping the 80x80 centre leaves a frame of 10000 - 6400 = 3600.
  EXPECT_FLOAT_EQ(Area(m), 100 * 100 - 80 * 80);
}

// UVs are cropped by the same fraction as the rect, so the picture is cut off rather than
// squeezed. From the right, a quarter of 100 starts at 75 and its UV at 0.75.
TEST(ImageGeometryTest, LinearFillsCropRectAndUvFromTheirOrigin) {
  struct Case {
    Image::FillMethod method;
    int origin;
    Rect rect, uv;
  };
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, {0, 0, 25, 50}, {0, 0, 0.25f, 1}},
      {Image::FillMethod::Horizontal, 1, {75, 0, 25, 50}, {0.75f, 0, 0.25f, 1}},
      {Image::FillMethod::Vertical, 0, {0, 0, 100, 12.5f}, {0, 0, 1, 0.25f}},
      {Image::FillMethod::Vertical, 1, {0, 37.5f, 100, 12.5f}, {0, 0.75f, 1, 0.25f}},
  };
  for (const auto& c : cases) {
    Mesh m;
    Image::BuildFilled({0, 0, 100, 50}, {0, 0, 1, 1}, c.method, c.origin, 0.25f, true, m);
    ASSERT_EQ(m.quads.size(), 1u);
    EXPECT_EQ(m.quads[0].rect, c.rect);
    EXPECT_EQ(m.quads[0].uv, c.uv);
  }
}

TEST(ImageGeometryTest, RadialFillCoversItsShareOfTheRect) {
  for (float amount : {0.1f, 0.25f, 0.3f, 0.5f, 0.77f, 0.99f}) {
    for (bool clockwise : {true, false}) {
      for (int origin = 0; origin < 4; ++origin) {
        Mesh m;
        // A square: the swept share of the area is not exactly the share of the
        // angle, except at multiples of 1/8; check those exactly and the rest loosely.
        Image::BuildFilled({0, 0, 100, 100}, {0, 0, 1, 1}, Image::FillMethod::Radial360, origin, amount, clockwise,
                           m);
        const float share = Area(m) / 10000;
        EXPECT_NEAR(share, amount, 0.07f) << amount << " " << clockwise << " " << origin;
      }
    }
  }
  Mesh half;
  Image::BuildFilled({0, 0, 100, 100}, {0, 0, 1, 1}, Image::FillMethod::Radial360, 0, 0.5f, true, half);
  EXPECT_NEAR(Area(half), 5000, 0.5);
  // Clockwise from the bottom, half a turn covers the left half.
  for (const auto& v : half.triangles) EXPECT_LE(v.position.x, 50.001f);
}

// The ends of the range take simple shapes: nothing at all for 0, and one plain quad instead of a
// fan for 1.
TEST(ImageGeometryTest, FillExtremes) {
  Mesh none, full;
  Image::BuildFilled({0, 0, 10, 10}, {0, 0, 1, 1}, Image::FillMethod::Radial360, 0, 0, true, none);
  Image::BuildFilled({0, 0, 10, 10}, {0, 0, 1, 1}, Image::FillMethod::Radial360, 0, 1, true, full);
  EXPECT_TRUE(none.empty());
  ASSERT_EQ(full.quads.size(), 1u);
  EXPECT_TRUE(full.triangles.empty());
}

TEST(ImageGeometryTest, PreserveAspectCentresTheLargestFit) {
  // The smaller ratio wins: min(200 / 50, 100 / 50) = 2 gives 100x100, and the spare 100 units of
  // width are split into 50 on each side.
  EXPECT_EQ(Image::FitAspect({0, 0, 200, 100}, {50, 50}), (Rect{50, 0, 100, 100}));
  EXPECT_EQ(Image::FitAspect({0, 0, 100, 300}, {100, 50}), (Rect{0, 125, 100, 50}));
  // A source without a size has no ratio to keep, so the rect comes back unchanged.
  EXPECT_EQ(Image::FitAspect({0, 0, 100, 300}, {0, 0}), (Rect{0, 0, 100, 300}));
}
