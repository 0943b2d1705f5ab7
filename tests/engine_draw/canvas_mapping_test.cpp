#include "engine/canvas_mapping.h"

#include <gtest/gtest.h>

using Engine::CanvasMapping;
using Engine::Vector2;

namespace {
struct FitCase {
  int w, h;
  float scale, offsetX, offsetY;
};
}  // namespace

TEST(CanvasMappingTest, FitsKeepingAspectWithCentredBars) {
  const FitCase cases[] = {
      {540, 960, 0.5f, 0, 0},       // exact aspect, no bars
      {1080, 1920, 1.0f, 0, 0},
      {1000, 960, 0.5f, 230, 0},    // too wide: bars left and right
      {540, 1200, 0.5f, 0, 120},    // too tall: bars top and bottom
      {720, 1280, 2.0f / 3.0f, 0, 0},
      {541, 960, 0.5f, 0, 0},       // odd leftover pixel: offsets stay whole
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const CanvasMapping m = CanvasMapping::Fit(c.w, c.h, {1080, 1920});
    EXPECT_FLOAT_EQ(m.scale, c.scale);
    EXPECT_FLOAT_EQ(m.offsetX, c.offsetX);
    EXPECT_FLOAT_EQ(m.offsetY, c.offsetY);
    EXPECT_LE(m.viewport().xMax(), static_cast<float>(c.w) + 0.01f);
    EXPECT_LE(m.viewport().yMax(), static_cast<float>(c.h) + 0.01f);
  }
}

TEST(CanvasMappingTest, CanvasIsYUpAndRoundTrips) {
  const CanvasMapping m = CanvasMapping::Fit(1000, 960, {1080, 1920});
  // The canvas origin is its bottom-left corner: the window's lower-left of the viewport.
  EXPECT_EQ(m.CanvasToWindow({0, 0}), (Vector2{230, 960}));
  EXPECT_EQ(m.CanvasToWindow({1080, 1920}), (Vector2{770, 0}));
  const Vector2 p{123, 456};
  const Vector2 back = m.WindowToCanvas(m.CanvasToWindow(p));
  EXPECT_NEAR(back.x, p.x, 1e-3);
  EXPECT_NEAR(back.y, p.y, 1e-3);
  EXPECT_FALSE(m.OnCanvas({100, 480}));  // on the left bar
  EXPECT_TRUE(m.OnCanvas({500, 480}));
}

TEST(CanvasMappingTest, DegenerateWindowGivesZeroScale) {
  const CanvasMapping m = CanvasMapping::Fit(0, 960, {1080, 1920});
  EXPECT_EQ(m.scale, 0);
  EXPECT_EQ(m.WindowToCanvas({10, 10}), (Vector2{}));
}
