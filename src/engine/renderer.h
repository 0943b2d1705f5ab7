#pragma once
// Draws the scene each frame: the reference canvas scaled into the window
// with bars where the aspect differs, every active node in tree order, with
// canvas-group alpha and mask clips applied. Frames are drawn into an XRGB
// target, so what the software renderer makes headless is the same bits on
// every run, and a screenshot reads exactly the last frame.
#include <string>

#include "engine/canvas_mapping.h"
#include "engine/event.h"
#include "engine/math_types.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

class Application;
class DrawContext;
class Node;

class Renderer {
 public:
  // The renderer drawing for the running application (null when none).
  static Renderer* Current() { return current_; }

  // Draws on every OnRender of `app` from now on.
  explicit Renderer(Application& app);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // One frame into the target, copied to the window and presented.
  void Render(SDL_Renderer* sdl);
  // Writes the last frame (drawing one first if none was drawn) as PNG;
  // false with the reason logged when it cannot.
  bool SaveScreenshot(const std::string& path);
  // A copy of the last frame as an XRGB (SDL_PIXELFORMAT_RGB888) surface the
  // caller frees; null when there is no renderer.
  SDL_Surface* CaptureFrame();

  // The mapping of the last frame (pointer input converts through it).
  const CanvasMapping& mapping() const { return mapping_; }
  // Colour of the canvas before anything is drawn, and of the bars beside it.
  Color clearColor() const { return clearColor_; }
  void SetClearColor(Color c) { clearColor_ = c; }
  Color barColor() const { return barColor_; }
  void SetBarColor(Color c) { barColor_ = c; }

  // Figures of the last frame.
  int drawCalls() const { return drawCalls_; }
  long framesDrawn() const { return framesDrawn_; }

  // Draws the subtree of `node` (used by Render; exposed for off-scene previews).
  static void DrawTree(Node& node, DrawContext& context, float parentAlpha);

 private:
  void EnsureTarget(SDL_Renderer* sdl, int w, int h);
  void ReleaseTarget();

  static inline Renderer* current_ = nullptr;
  Application& app_;
  Connection renderConnection_;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Texture* target_ = nullptr;
  bool direct_ = false;  // drawing straight into an XRGB software surface
  int targetW_ = 0, targetH_ = 0;
  CanvasMapping mapping_;
  Color clearColor_ = Color::FromHex(0x2B2D6E);
  Color barColor_ = Color::Black();
  int drawCalls_ = 0;
  long framesDrawn_ = 0;
};

}  // namespace Engine
