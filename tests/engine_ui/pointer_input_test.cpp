#include "engine/pointer_input.h"

#include <SDL.h>

#include "ui_fixture.h"

using namespace Engine;

class PointerInputTest : public UiTest {};

TEST_F(PointerInputTest, LetterboxMapsWindowPointsToCanvasUnits) {
  const Vector2 canvas{1080, 1920};
  struct Case {
    Vector2 window, point, want;
  };
  const Case cases[] = {
      {{540, 960}, {0, 0}, {0, 1920}},          // top-left corner, y flips
      {{540, 960}, {540, 960}, {1080, 0}},
      {{1000, 960}, {230, 0}, {0, 1920}},       // too wide: bars left and right (230 each)
      {{1000, 960}, {500, 480}, {540, 960}},
      {{540, 1200}, {270, 120}, {540, 1920}},   // too tall: bars above and below (120 each)
  };
  for (const Case& c : cases) {
    const Vector2 got = PointerInput::LetterboxToCanvas(c.point, c.window, canvas);
    EXPECT_NEAR(got.x, c.want.x, 0.01);
    EXPECT_NEAR(got.y, c.want.y, 0.01);
  }
}

TEST_F(PointerInputTest, MouseClicksAndTouchesAreNotCountedTwice) {
  Node& root = Root();
  std::vector<std::string> log;
  Box(root, "Button", {0, 0}, {400, 200}).AddComponent<Recorder>(&log);
  PointerInput input;
  input.SetMapping([](Vector2 p) { return p; });  // window = canvas, for the test
  auto mouse = [&](Uint32 type, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 540;
    e.button.y = 960;
    input.HandleEvent(e);
  };
  mouse(SDL_MOUSEBUTTONDOWN, 0);
  mouse(SDL_MOUSEBUTTONUP, 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Button:click"), 1);
  // A touch (fractions of a window that, without an application, is canvas-sized):
  // SDL also sends mouse events made from it, which must be dropped.
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 3;
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.5f;
  input.HandleEvent(f);
  mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID);
  mouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID);
  f.type = SDL_FINGERUP;
  input.HandleEvent(f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Button:click"), 2);
}
