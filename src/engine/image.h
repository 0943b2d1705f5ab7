#pragma once
// A sprite (or a plain colour when it has none) filling the node's rect:
// simple, nine-sliced (the sprite's border keeps its size, the middle
// stretches) or filled (a horizontal, vertical or radial part of it, for
// timers and progress bars), optionally keeping the sprite's aspect.
#include <memory>

#include "engine/graphic.h"
#include "engine/mesh.h"
#include "engine/sprite.h"
#include "engine/tween.h"

namespace Engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin values per method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); MarkDirty(); }
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; MarkDirty(); }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; MarkDirty(); }
  // 0..1, clamped.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float a) { fillAmount_ = Clamp01(a); MarkDirty(); }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; MarkDirty(); }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; MarkDirty(); }
  // Sliced: whether the middle is drawn.
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool v) { fillCenter_ = v; MarkDirty(); }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; MarkDirty(); }
  // Sizes the rect to the sprite's natural size.
  void SetNativeSize();

  // The geometry for the current rect and settings, in local space.
  void BuildMesh(Mesh& out) const;
  void Draw(DrawContext& context) override;

  // ---- geometry (pure; exposed for tests) ----
  // The largest rect of the sprite's aspect centred in `rect`.
  static Rect FitAspect(Rect rect, Vector2 spriteSize);
  // Nine quads (fewer when a slice is empty); borders shrink evenly when the
  // rect is smaller than the two borders of an axis.
  static void BuildSliced(Rect rect, Vector2 spriteSize, SpriteBorder border, Rect uv, bool fillCenter, Mesh& out);
  static void BuildFilled(Rect rect, Rect uv, FillMethod method, int origin, float amount, bool clockwise,
                          Mesh& out);

 private:
  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
};

namespace Tweens {
// Moves the fill amount (timer rings, progress bars).
TweenPtr Fill(Image& image, float end, float duration);
}  // namespace Tweens

}  // namespace Engine
