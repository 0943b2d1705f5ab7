/*
 * Builds small scenes, draws them and reads single pixels back to check how shadow, outline, flip
 * and shine change a graphic. Each test puts a box at the canvas centre, (540, 960), adds the
 * effect to the node that holds the graphic, calls Draw, then samples points that lie inside one
 * shape and outside another. Canvas y grows upwards, so a negative y distance moves a shadow down.
 * A setting changed after a Draw needs another Draw before its pixels can be sampled.
 */
#include "draw_fixture.h"
#include "engine/image.h"
#include "engine/outline.h"
#include "engine/shadow.h"
#include "engine/text.h"
#include "engine/time.h"
#include "engine/ui_flip.h"
#include "engine/ui_shine.h"

using namespace Engine;

namespace {
// What a pixel reads where no graphic covers it.
constexpr Uint32 kClear = 0x2B2D6E;

class EffectsTest : public DrawTest {
 protected:
  static Uint32 CanvasPixel(Vector2 canvas) {
    const Vector2 w = renderer_->mapping().CanvasToWindow(canvas);
    return Pixel(static_cast<int>(w.x), static_cast<int>(w.y));
  }
};
}  // namespace

TEST_F(EffectsTest, ShadowDrawsBehindAtItsOffset) {
  Node& c = Canvas();
  Node& n = Box(c, "Card", {200, 200});
  n.AddComponent<Image>().SetColor(Color::FromHex(0xFFFFFF));
  auto& sh = n.AddComponent<Shadow>();
  sh.SetEffectColor(Color::FromHex(0x000000));
  sh.SetEffectDistance({40, -40});
  Draw();
  EXPECT_EQ(CanvasPixel({540, 960}), 0xFFFFFFu);             // the card covers its shadow
  // The card spans 440 to 640 by 860 to 1060 and its shadow 480 to 680 by 820 to 1020, so (660,
  // 840) lies in the shadow alone.
  EXPECT_EQ(CanvasPixel({540 + 120, 960 - 120}), 0x000000u); // the shadow shows below right
  EXPECT_EQ(CanvasPixel({540 - 120, 960 + 120}), kClear);
}

TEST_F(EffectsTest, ShadowFadesWithTheGraphicUnlessToldNot) {
  Node& c = Canvas();
  Node& n = Box(c, "Card", {200, 200});
  auto& img = n.AddComponent<Image>();
  // With alpha 0 the image itself leaves no mark, so whatever is sampled below comes from the
  // shadow.
  img.SetColor(Color::White().WithAlpha(0));
  auto& sh = n.AddComponent<Shadow>();
  sh.SetEffectColor(Color::FromHex(0x000000));
  sh.SetEffectDistance({40, -40});
  Draw();
  EXPECT_EQ(CanvasPixel({540 + 120, 960 - 120}), kClear);
  sh.SetUseGraphicAlpha(false);
  Draw();
  EXPECT_EQ(CanvasPixel({540 + 120, 960 - 120}), 0x000000u);
}

TEST_F(EffectsTest, OutlineSurroundsOnAllSides) {
  Node& c = Canvas();
  Node& n = Box(c, "Box", {200, 200});
  n.AddComponent<Image>().SetColor(Color::FromHex(0xFFFFFF));
  auto& o = n.AddComponent<Outline>();
  o.SetEffectColor(Color::FromHex(0xFF0000));
  o.SetEffectDistance({20, 20});
  Draw();
  // The points sit 10 units outside each corner of the box, within the outline's reach of 20.
  for (Vector2 p : {Vector2{540 + 110, 960 + 110}, Vector2{540 - 110, 960 + 110}, Vector2{540 + 110, 960 - 110},
                    Vector2{540 - 110, 960 - 110}})
    EXPECT_EQ(CanvasPixel(p), 0xFF0000u) << p.x << "," << p.y;
  EXPECT_EQ(CanvasPixel({540, 960}), 0xFFFFFFu);
}

TEST_F(EffectsTest, FlipMirrorsAboutTheRectCentre) {
  Node& c = Canvas();
  Node& n = Box(c, "Bar", {400, 100});
  auto& img = n.AddComponent<Image>();
  img.SetColor(Color::FromHex(0x00FF00));
  img.SetType(Image::Type::Filled);
  img.SetFillMethod(Image::FillMethod::Horizontal);
  img.SetFillAmount(0.25f);  // the left quarter
  Draw();
  // The bar spans 340 to 740, so its filled quarter is 340 to 440 and holds x = 390. Mirrored, it
  // becomes 640 to 740 and holds x = 690.
  EXPECT_EQ(CanvasPixel({540 - 150, 960}), 0x00FF00u);
  EXPECT_EQ(CanvasPixel({540 + 150, 960}), kClear);
  n.AddComponent<UIFlip>();
  Draw();
  EXPECT_EQ(CanvasPixel({540 - 150, 960}), kClear);
  EXPECT_EQ(CanvasPixel({540 + 150, 960}), 0x00FF00u);
}

TEST_F(EffectsTest, ShineSweepsInsideTheRectOnly) {
  Node& c = Canvas();
  Node& n = Box(c, "Button", {400, 200});
  n.AddComponent<Image>().SetColor(Color::FromHex(0x000000));
  auto& shine = n.AddComponent<UIShine>();
  shine.SetPlay(false);
  shine.SetRotation(0);
  shine.SetColor(Color::White());
  shine.SetLocation(0.5f);
  Draw();
  const Uint32 centre = CanvasPixel({540, 960});
  EXPECT_GT(centre & 0xFF, 0x80u);                         // bright in the middle of the band
  EXPECT_EQ(CanvasPixel({540 + 180, 960}), 0x000000u);     // dark away from it
  shine.SetLocation(0);
  Draw();
  EXPECT_EQ(CanvasPixel({540, 960}), 0x000000u);
  // Self-play moves the band with time, and rests between sweeps.
  shine.SetPlay(true);
  shine.SetDuration(1);
  shine.SetInterval(1);
  Time::Advance(0.5f);
  shine.Update();
  EXPECT_NEAR(shine.location(), 0.5f, 1e-4);
  // The clock reaches 1.5 s, past the 1 s sweep and inside the 1 s rest, where the location stays
  // at its end value.
  Time::Advance(1.0f);
  shine.Update();
  EXPECT_EQ(shine.location(), 1.0f);
}

TEST_F(EffectsTest, TextShadowUsesTheEffectColour) {
  Node& c = Canvas();
  Node& n = Box(c, "Title", {1000, 300});
  auto& t = n.AddComponent<Text>();
  t.SetText("<color=#00FF00>HHHH</color>");
  t.SetFontSize(150);
  t.SetAlignment(TextAnchor::MiddleCenter);
  auto& sh = n.AddComponent<Shadow>();
  sh.SetEffectColor(Color::FromHex(0xFF0000));
  // The long drop keeps the two sampled bands, 860 to 1060 and 460 to 660, from overlapping.
  sh.SetEffectDistance({0, -400});
  Draw();
  // Count the pure colours in the text's band and in the shadow's band.
  auto count = [](Vector2 centre, Uint32 colour) {
    int hits = 0;
    // Only exact matches count, so blended glyph edges are ignored.
    for (float x = centre.x - 400; x <= centre.x + 400; x += 4)
      for (float y = centre.y - 100; y <= centre.y + 100; y += 4) hits += CanvasPixel({x, y}) == colour;
    return hits;
  };
  EXPECT_GT(count({540, 960}, 0x00FF00u), 50);
  EXPECT_EQ(count({540, 960}, 0xFF0000u), 0);
  EXPECT_GT(count({540, 560}, 0xFF0000u), 50);
  EXPECT_EQ(count({540, 560}, 0x00FF00u), 0);
}
