#pragma once
// What a graphic draws with: the SDL renderer, the canvas-to-window mapping,
// the node's transform, and the alpha and clip that its canvas groups and
// masks impose. Effects (shadow, outline, flip) draw a graphic again through
// the same context with an offset, a replacement colour or a mirror.
#include <memory>
#include <optional>

#include "engine/canvas_mapping.h"
#include "engine/math_types.h"
#include "engine/mesh.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_FRect;

namespace Engine {

class RectTransform;
class Texture;

class DrawContext {
 public:
  DrawContext(SDL_Renderer* renderer, const CanvasMapping& mapping) : renderer_(renderer), mapping_(mapping) {}

  SDL_Renderer* renderer() const { return renderer_; }
  const CanvasMapping& mapping() const { return mapping_; }
  // Window pixels per canvas unit; graphics rasterise text and sprites at it.
  float pixelScale() const { return mapping_.scale; }

  // ---- state the renderer sets per node ----
  // Local space of `transform` becomes the space of every draw call below.
  void SetTransform(const RectTransform& transform);
  // Product of the enclosing canvas groups.
  float groupAlpha() const { return groupAlpha_; }
  void SetGroupAlpha(float a) { groupAlpha_ = a; }
  // Clip in window pixels (x, y top-left); empty optional = the whole canvas.
  void SetClip(std::optional<Rect> clip);
  const std::optional<Rect>& clip() const { return clip_; }

  // ---- overrides effects use while they draw a graphic again ----
  struct Override {
    Vector2 offset;                 // canvas units, added to every position
    std::optional<Color> color;     // replaces the graphic's colour (alpha multiplies)
    bool flipHorizontal = false;    // mirror about the rect's vertical centre line
    bool flipVertical = false;
    // With a replacement colour: whether the graphic's own alpha still multiplies it.
    bool useGraphicAlpha = true;
  };
  void SetOverride(const Override& o) { override_ = o; }
  void ClearOverride() { override_ = Override{}; }
  const Override& currentOverride() const { return override_; }
  // True while an effect replaces the colour: graphics draw a silhouette.
  bool silhouette() const { return override_.color.has_value(); }

  // The colour a graphic with colour `c` ends up drawn in, after the effect
  // override and the group alpha.
  Color Resolve(Color c) const;

  // ---- drawing, in the current transform's local space ----
  void DrawMesh(const Texture* texture, const Mesh& mesh, Color color);
  void DrawQuad(const Texture* texture, Rect localRect, Rect uv, Color color);
  void FillRect(Rect localRect, Color color);

  // Local point of the current transform -> window pixels.
  Vector2 ToWindow(Vector2 local) const;
  // Window-pixel bounds of a local rectangle (for clips).
  Rect WindowBounds(Rect localRect) const;

  // Draw calls issued since the context was made (benchmarks, tests).
  int drawCalls() const { return drawCalls_; }

 private:
  bool AxisAligned() const;
  bool Conformal() const;
  void CopyOpaqueAware(const Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, bool solid);

  SDL_Renderer* renderer_;
  CanvasMapping mapping_;
  // local -> canvas: origin + x * ax + y * ay
  Vector2 origin_{}, ax_{1, 0}, ay_{0, 1};
  Rect localRect_{};
  float groupAlpha_ = 1;
  std::optional<Rect> clip_;
  Override override_;
  int drawCalls_ = 0;
};

}  // namespace Engine
