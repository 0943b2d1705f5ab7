// Pictures for a person to look at (build/debug/visual_*.png): joined Arabic,
// Thai marks on their consonants, crisp sprites. They assert only that the
// frame was written; the pixel checks live in renderer_test.cpp.
#include <SDL_image.h>

#include "draw_fixture.h"
#include "engine/image.h"
#include "engine/sprite.h"
#include "engine/text.h"

using namespace Engine;

namespace {
// Saves `region` (window pixels) of the last frame enlarged `zoom` times.
bool SaveZoomed(const std::string& path, SDL_Rect region, int zoom) {
  // The captured surface belongs to this function, which frees it at the end. Without a frame it
  // returns false, which fails the caller's EXPECT_TRUE.
  SDL_Surface* frame = Renderer::Current()->CaptureFrame();
  if (!frame) return false;
  // The output is the region's size times the zoom: 260 by 50 at zoom 3 gives 780 by 150 pixels.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, region.w * zoom, region.h * zoom, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Rect dst{0, 0, out->w, out->h};
  // Copies the pixels as they are. With blending on, any pixel that is not fully opaque would be
  // mixed with the empty surface under it.
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(frame, &region, out, &dst);
  const bool ok = IMG_SavePNG(out, path.c_str()) == 0;
  SDL_FreeSurface(out);
  SDL_FreeSurface(frame);
  return ok;
}
}  // namespace

class VisualTest : public DrawTest {};

TEST_F(VisualTest, Scripts) {
  Node& c = Canvas();
  Node& panel = Box(c, "Panel", {1000, 1800});
  panel.AddComponent<Image>().SetColor(Color::White());
  const char* texts[] = {"Hello <b>bold</b> <color=#E5484D>world</color> <size=60>big</size> ✓ ✗",
                         "السؤال 3 من 10: ما هي عاصمة فرنسا؟",
                         "ภาษาไทยไม่มีการเว้นวรรคระหว่างคำ ที่นี่คือกรุงเทพมหานคร",
                         "Привет, мир! Съешь же ещё этих мягких французских булок",
                         "Tiếng Việt có dấu: Thủ đô của Việt Nam là Hà Nội"};
  // Box centres go 700, 360, 20, -320, -660. A step of 340 leaves 40 units between boxes 300 high,
  // and a sixth text would run past the bottom of the 1800 unit panel.
  float y = 700;
  for (const char* t : texts) {
    Node& n = Box(panel, "T", {900, 300}, {0, y});
    auto& tx = n.AddComponent<Text>();
    tx.SetText(t);
    tx.SetFontSize(52);
    tx.SetColor(Color::FromHex(0x1F2340));
    y -= 340;
  }
  Draw();
  EXPECT_TRUE(renderer_->SaveScreenshot(OutPath("visual_scripts.png")));
  EXPECT_TRUE(SaveZoomed(OutPath("visual_arabic_zoom.png"), {20, 220, 260, 50}, 3));
  EXPECT_TRUE(SaveZoomed(OutPath("visual_thai_zoom.png"), {20, 390, 260, 80}, 3));
}

TEST_F(VisualTest, Sprites) {
  Node& c = Canvas();
  auto badge = Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
    <rect x="4" y="4" width="92" height="92" rx="28" fill="#5B4BDB"/>
    <rect x="14" y="14" width="72" height="30" rx="12" fill="#FFFFFF" fill-opacity="0.25"/></svg>)");
  // The border must hold the whole rounded corner: the rectangle is inset by 4 and its radius is
  // 28, so the curve ends at 32. With a smaller border the curve would reach into the part that
  // stretches.
  badge->SetBorder({32, 32, 32, 32});
  auto star = Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
    <path d="M20 2 L25 15 L39 15 L28 24 L32 38 L20 30 L8 38 L12 24 L1 15 L15 15 Z" fill="#FFC83D"/></svg>)");
  for (int i = 0; i < 3; ++i) {
    auto& im = Box(c, "Button", {900, 150}, {0, 600.0f - i * 200}).AddComponent<Image>();
    im.SetSprite(badge);
    im.SetType(Image::Type::Sliced);
  }
  // x is the left edge of the next star, so the centre is x + s / 2. The stars span -400..-360,
  // -340..-260, -240..-80 and -60..260, with 20 units between them.
  float x = -400;
  for (float s : {40.0f, 80.0f, 160.0f, 320.0f}) {
    // One 40 by 40 drawing fills boxes up to 320 units wide, which shows whether the edges stay
    // sharp when it is enlarged.
    Box(c, "Star", {s, s}, {x + s / 2, -100}).AddComponent<Image>().SetSprite(star);
    x += s + 20;
  }
  Draw();
  EXPECT_TRUE(renderer_->SaveScreenshot(OutPath("visual_sprites.png")));
  EXPECT_TRUE(SaveZoomed(OutPath("visual_sprites_zoom.png"), {20, 150, 200, 120}, 3));
}
