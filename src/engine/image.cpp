/*
 * Builds the quads and triangles for an image and draws them in its colour. Draw makes a new mesh
 * on each call: BuildMesh picks the rect and texture area, then hands them to the builder for the
 * current type. The builders work from their arguments alone and append to the mesh, so BuildMesh
 * clears it first. Texture coordinates are cut along with the geometry, which keeps a partial fill
 * from squashing the picture.
 */
#include "engine/image.h"

#include <cmath>

#include "engine/draw_context.h"
#include "engine/node.h"
#include "engine/tweens.h"

namespace Engine {
namespace {
constexpr float kPi = 3.14159265358979f;

// Maps a point of rect to the matching point of uv. A rect with no extent on an axis maps to the
// start of uv there instead of dividing by zero.
Vector2 UvAt(Rect rect, Rect uv, Vector2 p) {
  const float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
  const float fy = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
  return {uv.x + fx * uv.width, uv.y + fy * uv.height};
}

// Where a ray from the centre at `angle` leaves the rect.
Vector2 PerimeterPoint(Rect r, float angle) {
  const Vector2 c = r.center();
  const float dx = std::cos(angle), dy = std::sin(angle);
  const float hw = r.width / 2, hh = r.height / 2;
  // The ray meets the vertical sides at hw / |dx| and the horizontal ones at hh / |dy|; the nearer
  // hit is the perimeter. A nearly zero component is left out because that pair of sides is never
  // reached.
  float t = 1e30f;
  if (std::fabs(dx) > 1e-6f) t = std::min(t, hw / std::fabs(dx));
  if (std::fabs(dy) > 1e-6f) t = std::min(t, hh / std::fabs(dy));
  return {c.x + dx * t, c.y + dy * t};
}
}  // namespace

void Image::SetNativeSize() {
  if (!sprite_) return;
  rectTransform().SetSize(sprite_->size());
}

Rect Image::FitAspect(Rect rect, Vector2 s) {
  if (s.x <= 0 || s.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // The tighter axis sets the scale: a 100x50 sprite in a 200x200 rect gets min(2, 4) = 2, so it
  // becomes 200x100 with 50 units free above and below.
  const float k = std::min(rect.width / s.x, rect.height / s.y);
  const float w = s.x * k, h = s.y * k;
  return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

void Image::BuildSliced(Rect rect, Vector2 size, SpriteBorder b, Rect uv, bool fillCenter, Mesh& out) {
  // Border fractions need a natural size to divide by; without one the image is a single stretched
  // quad.
  if (size.x <= 0 || size.y <= 0) {
    out.quads.push_back({rect, uv});
    return;
  }
  float l = std::max(0.0f, b.left), r = std::max(0.0f, b.right);
  float bo = std::max(0.0f, b.bottom), t = std::max(0.0f, b.top);
  // Borders as texture fractions come from the natural size, before any shrink.
  const float ul = l / size.x * uv.width, ur = r / size.x * uv.width;
  const float vb = bo / size.y * uv.height, vt = t / size.y * uv.height;
  // Opposite borders shrink by the same factor: 30 + 30 in a width of 40 become 20 + 20. The
  // texture fractions stay as computed, so the whole border art is squeezed rather than cropped.
  if (l + r > rect.width && l + r > 0) {
    const float k = rect.width / (l + r);
    l *= k;
    r *= k;
  }
  if (bo + t > rect.height && bo + t > 0) {
    const float k = rect.height / (bo + t);
    bo *= k;
    t *= k;
  }
  const float xs[4] = {rect.x, rect.x + l, rect.xMax() - r, rect.xMax()};
  const float ys[4] = {rect.y, rect.y + bo, rect.yMax() - t, rect.yMax()};
  const float us[4] = {uv.x, uv.x + ul, uv.xMax() - ur, uv.xMax()};
  const float vs[4] = {uv.y, uv.y + vb, uv.yMax() - vt, uv.yMax()};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      const float w = xs[i + 1] - xs[i], h = ys[j + 1] - ys[j];
      // A missing border or a middle squeezed to nothing leaves an empty slice, which adds no
      // quad.
      if (w <= 0 || h <= 0) continue;
      out.quads.push_back({{xs[i], ys[j], w, h}, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}});
    }
}

void Image::BuildFilled(Rect rect, Rect uv, FillMethod method, int origin, float amount, bool clockwise, Mesh& out) {
  // Clamped here as well as in SetFillAmount, since this static builder can be called directly.
  // Past the two early returns the amount lies strictly between 0 and 1.
  amount = Clamp01(amount);
  if (amount <= 0) return;
  if (amount >= 1) {
    out.quads.push_back({rect, uv});
    return;
  }
  switch (method) {
    case FillMethod::Horizontal: {
      const float w = rect.width * amount, uw = uv.width * amount;
      if (origin == static_cast<int>(OriginHorizontal::Right)) {
        out.quads.push_back({{rect.xMax() - w, rect.y, w, rect.height}, {uv.xMax() - uw, uv.y, uw, uv.height}});
      } else {
        out.quads.push_back({{rect.x, rect.y, w, rect.height}, {uv.x, uv.y, uw, uv.height}});
      }
      return;
    }
    case FillMethod::Vertical: {
      const float h = rect.height * amount, vh = uv.height * amount;
      if (origin == static_cast<int>(OriginVertical::Top)) {
        out.quads.push_back({{rect.x, rect.yMax() - h, rect.width, h}, {uv.x, uv.yMax() - vh, uv.width, vh}});
      } else {
        out.quads.push_back({{rect.x, rect.y, rect.width, h}, {uv.x, uv.y, uv.width, vh}});
      }
      return;
    }
    case FillMethod::Radial360: {
      // Indexed by Origin360: bottom, right, top, left, with angles growing counter-clockwise and
      // y pointing up. The clamp keeps the index inside the table.
      static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
      const float start = kStart[std::clamp(origin, 0, 3)];
      const float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
      // Angles where the perimeter turns a corner, so each fan triangle has
      // its outer edge on one side of the rect.
      const Vector2 c = rect.center();
      std::vector<float> angles{start};
      const float corners[4] = {std::atan2(rect.height / 2, rect.width / 2),
                                std::atan2(rect.height / 2, -rect.width / 2),
                                std::atan2(-rect.height / 2, -rect.width / 2),
                                std::atan2(-rect.height / 2, rect.width / 2)};
      std::vector<float> inner;
      for (float a : corners) {
        // Offset of the corner from the start, along the sweep direction.
        float d = clockwise ? start - a : a - start;
        while (d <= 0) d += 2 * kPi;
        while (d > 2 * kPi) d -= 2 * kPi;
        // Only corners strictly inside the sweep split the fan. On a square filled clockwise by
        // half from the top, the right-hand corners lie at pi/4 and 3pi/4 and are kept; the
        // left-hand ones at 5pi/4 and 7pi/4 are dropped. That leaves four angles and three
        // triangles.
        if (d < std::fabs(sweep)) inner.push_back(d);
      }
      // Corners must follow in sweep order, or neighbouring angles would span overlapping
      // triangles.
      std::sort(inner.begin(), inner.end());
      for (float d : inner) angles.push_back(clockwise ? start - d : start + d);
      angles.push_back(start + sweep);
      const Vector2 cuv = UvAt(rect, uv, c);
      for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vector2 p0 = PerimeterPoint(rect, angles[i]), p1 = PerimeterPoint(rect, angles[i + 1]);
        out.triangles.push_back({c, cuv});
        out.triangles.push_back({p0, UvAt(rect, uv, p0)});
        out.triangles.push_back({p1, UvAt(rect, uv, p1)});
      }
      return;
    }
  }
}

void Image::BuildMesh(Mesh& out) const {
  out.Clear();
  Rect r = rectTransform().rect();
  const Rect uv = sprite_ ? sprite_->uv() : Rect{0, 0, 1, 1};
  // Sliced images ignore preserveAspect and cover the full rect.
  if (preserveAspect_ && sprite_ && type_ != Type::Sliced) r = FitAspect(r, sprite_->size());
  switch (type_) {
    case Type::Simple: out.quads.push_back({r, uv}); break;
    case Type::Sliced:
      if (sprite_ && !sprite_->border().empty()) {
        BuildSliced(r, sprite_->size(), sprite_->border(), uv, fillCenter_, out);
      } else {
        out.quads.push_back({r, uv});
      }
      break;
    case Type::Filled: BuildFilled(r, uv, fillMethod_, fillOrigin_, fillAmount_, fillClockwise_, out); break;
  }
}

void Image::Draw(DrawContext& ctx) {
  Mesh mesh;
  BuildMesh(mesh);
  if (mesh.empty()) return;
  const Texture* tex = nullptr;
  // The plain white sprite is a colour fill: no texture to stretch.
  if (sprite_ && sprite_ != Sprite::White()) {
    // A sliced sprite is requested at its natural size, because its borders are not scaled up with
    // the rect. Other types request the size at which the whole sprite appears, even when only
    // part of it is filled.
    Vector2 px;
    if (type_ == Type::Sliced && !sprite_->border().empty()) {
      px = sprite_->size() * ctx.pixelScale();
    } else {
      Rect r = rectTransform().rect();
      if (preserveAspect_) r = FitAspect(r, sprite_->size());
      px = Vector2{r.width, r.height} * ctx.pixelScale();
    }
    tex = sprite_->GetTexture(ctx.renderer(), static_cast<int>(std::ceil(px.x)), static_cast<int>(std::ceil(px.y)));
    // Stops here because drawing with a null texture would show a solid block of colour instead of
    // the sprite.
    if (!tex) return;
  }
  ctx.DrawMesh(tex, mesh, color());
}

namespace Tweens {
TweenPtr Fill(Image& image, float end, float duration) {
  // The lambdas hold a plain pointer, so they must not run once the image is destroyed. Values go
  // through SetFillAmount, which clamps them and marks the graphic dirty.
  Image* img = &image;
  auto t = To<float>([img] { return img->fillAmount(); }, [img](const float& v) { img->SetFillAmount(v); }, end,
                     duration);
  t->SetTarget(image);
  return t;
}
}  // namespace Tweens

}  // namespace Engine
