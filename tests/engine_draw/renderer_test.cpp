/*
 * Draws small scenes with the software renderer and checks the result by single pixels, by whole
 * screenshots and by counts of rasterised textures. A test builds nodes under Canvas, calls Draw,
 * then reads colours with CanvasPixel, or with Pixel where it needs window coordinates. The first
 * read after a Draw captures the frame and later reads reuse it, so a change to the scene shows
 * only after another Draw. The application and its window are shared by the suite, while the scene
 * starts empty for each test. Positions are in canvas units of 1080 x 1920, whose centre is (540,
 * 960).
 */
#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "draw_fixture.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/mask.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/texture_cache.h"

using namespace Engine;

namespace {
// The circle covers the middle, so the centre pixel of a drawn badge is FFC83D; the rasterising
// test relies on that.
const char* kBadge = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <rect x="4" y="4" width="92" height="92" rx="28" fill="#5B4BDB"/>
  <circle cx="50" cy="50" r="24" fill="#FFC83D"/></svg>)";

// What a canvas pixel holds where nothing was drawn. The bars beside the canvas are black instead.
constexpr Uint32 kClear = 0x2B2D6E;

int Channel(Uint32 c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }
// Compares channel by channel, with tol included. A plain difference of the two numbers would not
// do: one step of red alone is 65536.
bool Near(Uint32 a, Uint32 b, int tol = 2) {
  for (int s : {0, 8, 16})
    if (std::abs(Channel(a, s) - Channel(b, s)) > tol) return false;
  return true;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so callers must check the size before comparing two results.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RendererTest : public DrawTest {
 protected:
  // The window outlives the test, so a size set by one test would shift the mapping of the next.
  // This runs after a failed assertion too.
  void TearDown() override {
    SDL_SetWindowSize(app_->window(), 540, 960);
    DrawTest::TearDown();
  }
  // Window pixel of a canvas point.
  static std::pair<int, int> At(Vector2 canvas) {
    // The mapping flips y: in the 540 x 960 window, canvas (100, 100) becomes pixel (50, 910).
    // Fractions are cut off, so probe points should stay clear of edges.
    const Vector2 w = renderer_->mapping().CanvasToWindow(canvas);
    return {static_cast<int>(w.x), static_cast<int>(w.y)};
  }
  // A point outside the window gives 0xDEADBEEF, which no real pixel can equal because those are
  // masked to 24 bits.
  static Uint32 CanvasPixel(Vector2 canvas) {
    auto [x, y] = At(canvas);
    return Pixel(x, y);
  }
  // A scene with every kind of drawing this layer does.
  static void BuildShowcase() {
    Node& c = Canvas();
    Node& card = Box(c, "Card", {900, 1400});
    auto& cardImage = card.AddComponent<Image>();
    cardImage.SetColor(Color::White());
    // One sprite serves both the sliced button and the filled ring, so it is drawn at two sizes
    // and in two ways in the same frame.
    auto badge = Sprite::FromSvg(kBadge, "badge");
    badge->SetBorder({30, 30, 30, 30});
    Node& button = Box(card, "Button", {700, 150}, {0, 500});
    auto& bi = button.AddComponent<Image>();
    bi.SetSprite(badge);
    bi.SetType(Image::Type::Sliced);
    Node& ring = Box(card, "Ring", {200, 200}, {-200, 250});
    auto& ri = ring.AddComponent<Image>();
    ri.SetSprite(badge);
    ri.SetType(Image::Type::Filled);
    ri.SetFillAmount(0.7f);
    Node& tilted = Box(card, "Tilted", {120, 120}, {200, 250});
    tilted.rectTransform().SetLocalRotation(30);
    tilted.AddComponent<Image>().SetColor(Color::FromHex(0x2BB673));
    // Rich text tags, a right-to-left script and Thai send three different kinds of text through
    // shaping and drawing.
    const char* lines[] = {"Question <b>7</b> of <color=#E5484D>10</color>", "السؤال 3 من 10",
                           "คำถามที่ 3 จาก 10"};
    float y = 0;
    for (const char* s : lines) {
      auto& t = Box(card, "Text", {800, 120}, {0, y}).AddComponent<Text>();
      t.SetText(s);
      t.SetFontSize(56);
      t.SetAlignment(TextAnchor::MiddleCenter);
      t.SetColor(Color::FromHex(0x1F2340));
      // Boxes 120 high at steps of 150 leave a gap of 30, so the lines do not overlap.
      y -= 150;
    }
    Node& faded = Box(card, "Faded", {300, 100}, {0, -500});
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    faded.AddComponent<Image>().SetColor(Color::FromHex(0xE5484D));
  }
};
}  // namespace

TEST_F(RendererTest, ScreenshotIsTheSameBitsEveryTime) {
  BuildShowcase();
  Draw();
  const std::string a = OutPath("draw_showcase_a.png"), b = OutPath("draw_showcase_b.png");
  ASSERT_TRUE(renderer_->SaveScreenshot(a));
  // Drop every texture, so the second frame rasterises all sprites and text anew.
  TextureCache::ReleaseAll(app_->renderer());
  Draw();
  Draw();
  ASSERT_TRUE(renderer_->SaveScreenshot(b));
  const std::string pa = ReadAll(a), pb = ReadAll(b);
  // Two missing or empty files would compare equal; the size check rules that out.
  ASSERT_GT(pa.size(), 1000u);
  EXPECT_EQ(pa, pb);
}

TEST_F(RendererTest, LaterSiblingsDrawOnTopAndEmptyCanvasShowsTheClearColour) {
  Node& c = Canvas();
  Box(c, "Under", {200, 200}).AddComponent<Image>().SetColor(Color::FromHex(0xFF0000));
  Box(c, "Over", {100, 100}).AddComponent<Image>().SetColor(Color::FromHex(0x00FF00));
  Draw();
  EXPECT_EQ(CanvasPixel({540, 960}), 0x00FF00u);
  // Under spans x 440 to 640 and Over 490 to 590, so x 620 lies on Under alone.
  EXPECT_EQ(CanvasPixel({540 + 80, 960}), 0xFF0000u);
  EXPECT_EQ(CanvasPixel({100, 100}), kClear);
}

TEST_F(RendererTest, WideWindowGetsBarsBesideTheCanvas) {
  // The height still limits the scale to 0.5, so the canvas is 540 pixels wide and the other 160
  // split into bars of 80. Pixel 81 is therefore just inside the canvas.
  SDL_SetWindowSize(app_->window(), 700, 960);
  Node& c = Canvas();
  c.AddComponent<Image>().SetColor(Color::FromHex(0x3DA5F4));
  Draw();
  EXPECT_EQ(renderer_->mapping().windowWidth, 700);
  EXPECT_FLOAT_EQ(renderer_->mapping().offsetX, 80);
  EXPECT_EQ(Pixel(40, 480), 0x000000u);
  EXPECT_EQ(Pixel(660, 480), 0x000000u);
  EXPECT_EQ(Pixel(350, 480), 0x3DA5F4u);
  EXPECT_EQ(Pixel(81, 5), 0x3DA5F4u);
}

TEST_F(RendererTest, CanvasGroupsMultiplyAlpha) {
  Node& c = Canvas();
  Node& outer = Box(c, "Outer", {400, 400});
  outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Node& inner = Box(outer, "Inner", {400, 400});
  inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  inner.AddComponent<Image>().SetColor(Color::White());
  Draw();
  // A quarter of white over the clear colour.
  const Uint32 expect = (static_cast<Uint32>(0x2B + (0xFF - 0x2B) / 4) << 16) |
                        (static_cast<Uint32>(0x2D + (0xFF - 0x2D) / 4) << 8) | (0x6E + (0xFF - 0x6E) / 4);
  // Red, for example, is 43 + (255 - 43) / 4 = 96. The tolerance of 3 covers rounding in the
  // blend.
  EXPECT_TRUE(Near(CanvasPixel({540, 960}), expect, 3)) << std::hex << CanvasPixel({540, 960});
  outer.GetComponent<CanvasGroup>()->SetAlpha(0);
  Draw();
  EXPECT_EQ(CanvasPixel({540, 960}), kClear);
}

TEST_F(RendererTest, MasksClipTheirChildrenAndNest) {
  Node& c = Canvas();
  Node& viewport = Box(c, "Viewport", {400, 400});
  viewport.AddComponent<Mask>().SetShowMaskGraphic(false);
  viewport.AddComponent<Image>().SetColor(Color::FromHex(0x0000FF));
  Node& content = Box(viewport, "Content", {1000, 1000});
  content.AddComponent<Image>().SetColor(Color::FromHex(0xFF0000));
  // Inner spans x 590 to 790 and the viewport 340 to 740, so both masks let through only 590 to
  // 740. Deep is wide enough to reach x 540 as well, where only the inner mask keeps its green
  // out.
  Node& inner = Box(content, "Inner", {200, 1000}, {150, 0});
  inner.AddComponent<Mask>();
  Node& deep = Box(inner, "Deep", {1000, 1000});
  deep.AddComponent<Image>().SetColor(Color::FromHex(0x00FF00));
  Draw();
  EXPECT_EQ(CanvasPixel({540, 960}), 0xFF0000u);         // inside the outer mask
  EXPECT_EQ(CanvasPixel({540 + 300, 960}), kClear);      // content beyond the mask is cut
  EXPECT_EQ(CanvasPixel({540 + 150, 960}), 0x00FF00u);   // inside both masks
  EXPECT_EQ(CanvasPixel({540 + 150, 960 + 300}), kClear);  // inner mask is taller, the outer one cuts it
  EXPECT_TRUE(Mask::IsPointVisible(deep, {540 + 150, 960}));
  EXPECT_FALSE(Mask::IsPointVisible(deep, {540 + 150, 960 + 300}));
  // x 390 is inside the viewport but left of Inner, so one failing mask among the ancestors is
  // enough to hide the point.
  EXPECT_FALSE(Mask::IsPointVisible(deep, {540 - 150, 960}));
}

TEST_F(RendererTest, InactiveNodesAndDisabledGraphicsDrawNothing) {
  Node& c = Canvas();
  Node& a = Box(c, "A", {200, 200});
  a.AddComponent<Image>().SetColor(Color::FromHex(0xFF0000));
  a.SetActive(false);
  // B stands clear of A, so each way of hiding is checked at a pixel of its own.
  Node& b = Box(c, "B", {200, 200}, {300, 0});
  b.AddComponent<Image>().SetColor(Color::FromHex(0xFF0000));
  b.GetComponent<Image>()->SetEnabled(false);
  Draw();
  EXPECT_EQ(CanvasPixel({540, 960}), kClear);
  EXPECT_EQ(CanvasPixel({840, 960}), kClear);
}

TEST_F(RendererTest, RotatedImagesDrawThroughGeometry) {
  Node& c = Canvas();
  Node& n = Box(c, "Diamond", {200, 200});
  // Half the diagonal is 100 * 1.414, about 141, which puts the tip at 130 inside and the corner
  // point, with 95 + 95 = 190, outside.
  n.rectTransform().SetLocalRotation(45);
  n.AddComponent<Image>().SetColor(Color::FromHex(0x00FF00));
  Draw();
  EXPECT_EQ(CanvasPixel({540, 960}), 0x00FF00u);
  // The corner of the unrotated square is outside the diamond.
  EXPECT_EQ(CanvasPixel({540 + 95, 960 + 95}), kClear);
  // The tip of the diamond reaches beyond the unrotated square.
  EXPECT_EQ(CanvasPixel({540 + 130, 960}), 0x00FF00u);
}

// A turned picture is copied turned: each quarter lands where turning the
// picture about its centre puts it, mirrored ones included.
TEST_F(RendererTest, TurnedPicturesKeepTheirQuartersInPlace) {
  const char* kQuarters = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
    <rect x="0" y="0" width="50" height="50" fill="#FF0000"/><rect x="50" y="0" width="50" height="50" fill="#00FF00"/>
    <rect x="0" y="50" width="50" height="50" fill="#0000FF"/><rect x="50" y="50" width="50" height="50" fill="#FFFF00"/>
    </svg>)";
  constexpr Uint32 kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;
  struct Case {
    float degrees;
    // The mirroring applies before the turn. With 90 and -1, green moves to the top left first,
    // and the anticlockwise turn then takes it to the bottom left.
    float scaleX;
    Uint32 topLeft, topRight, bottomLeft, bottomRight;
  };
  // Canvas y grows upwards, so a positive turn is anticlockwise on screen.
  const Case cases[] = {
      {90, 1, kGreen, kYellow, kRed, kBlue},
      {-90, 1, kBlue, kRed, kYellow, kGreen},
      {180, 1, kYellow, kBlue, kGreen, kRed},
      {90, -1, kRed, kBlue, kGreen, kYellow},
      {30, 1, kRed, kGreen, kBlue, kYellow},
  };
  auto sprite = Sprite::FromSvg(kQuarters, "quarters");
  for (const Case& k : cases) {
    // Empties the scene so that the picture of the previous case cannot show through. The sprite
    // is held outside the loop and survives.
    Scene::Current().Clear();
    Node& c = Canvas();
    Node& n = Box(c, "Quarters", {400, 400});
    n.rectTransform().SetLocalRotation(k.degrees);
    n.rectTransform().SetLocalScale(Vector3{k.scaleX, 1, 1});
    n.AddComponent<Image>().SetSprite(sprite);
    Draw();
    // At 30 degrees the point (90, 90) lies at about (123, 33) in the picture's own axes, still 33
    // units from the nearest seam.
    const float d = 90;  // well inside a quarter, even turned by 30 degrees
    EXPECT_TRUE(Near(CanvasPixel({540 - d, 960 + d}), k.topLeft, 8)) << k.degrees << " " << k.scaleX;
    EXPECT_TRUE(Near(CanvasPixel({540 + d, 960 + d}), k.topRight, 8)) << k.degrees << " " << k.scaleX;
    EXPECT_TRUE(Near(CanvasPixel({540 - d, 960 - d}), k.bottomLeft, 8)) << k.degrees << " " << k.scaleX;
    EXPECT_TRUE(Near(CanvasPixel({540 + d, 960 - d}), k.bottomRight, 8)) << k.degrees << " " << k.scaleX;
    // Outside the turned square the canvas shows through.
    EXPECT_EQ(CanvasPixel({540 + 290, 960 + 290}), kClear) << k.degrees;
  }
  // A turned picture inside a mask is cut by it like any other.
  Scene::Current().Clear();
  Node& c = Canvas();
  Node& window = Box(c, "Window", {200, 200});
  window.AddComponent<Mask>().SetShowMaskGraphic(false);
  window.AddComponent<Image>();
  Node& turned = Box(window, "Turned", {400, 400});
  turned.rectTransform().SetLocalRotation(30);
  turned.AddComponent<Image>().SetSprite(sprite);
  Draw();
  EXPECT_NE(CanvasPixel({540 + 50, 960 + 50}), kClear);
  // This point is within the turned picture, whose edges are 200 from the centre, but outside the
  // mask, which ends at 100.
  EXPECT_EQ(CanvasPixel({540 + 150, 960}), kClear);
}

TEST_F(RendererTest, NothingIsRasterisedAgainFrameAfterFrame) {
  Node& c = Canvas();
  auto sprite = Sprite::FromSvg(kBadge);
  Node& icon = Box(c, "Icon", {300, 300});
  icon.AddComponent<Image>().SetSprite(sprite);
  Box(c, "Label", {600, 100}, {0, -300}).AddComponent<Text>().SetText("Hello السلام ไทย");
  Draw();
  // The first frame has to rasterise, so counting starts from here.
  const std::size_t rasters = TextureCache::RasterCount();
  EXPECT_EQ(sprite->rasterCount(), 1);
  for (int i = 0; i < 5; ++i) Draw();
  icon.rectTransform().SetLocalScale(0.9f);  // a press animation does not rasterise either
  Draw();
  EXPECT_EQ(TextureCache::RasterCount(), rasters);
  EXPECT_EQ(sprite->rasterCount(), 1);
  // The sprite follows its drawn size: a new size rasterises once more.
  icon.rectTransform().SetSizeDelta({500, 500});
  Draw();
  Draw();
  // Two frames at the new size add one raster, not one each.
  EXPECT_EQ(sprite->rasterCount(), 2);
  EXPECT_EQ(CanvasPixel({540, 960}), 0xFFC83Du);
}

TEST_F(RendererTest, ScreenshotReportsAnUnwritablePath) {
  Canvas();
  Draw();
  // The directory does not exist, and the failure must come back as a return value.
  EXPECT_FALSE(renderer_->SaveScreenshot("/nonexistent-dir/x.png"));
}
