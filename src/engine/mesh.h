#pragma once
// Geometry a graphic hands to the draw context, in the node's local space
// (y up). Texture coordinates are fractions of the texture, y up as well
// (v = 0 at the bottom edge). Axis-aligned quads are kept apart from
// triangles: they take the renderer's fast rectangle path.
#include <vector>

#include "engine/math_types.h"

namespace Engine {

struct MeshVertex {
  Vector2 position;
  Vector2 uv;
  // Multiplies the colour the mesh is drawn with (gradients, particles).
  Color color = Color::White();
};

struct MeshQuad {
  Rect rect;  // local space
  Rect uv;    // fractions of the texture
};

struct Mesh {
  std::vector<MeshQuad> quads;
  // A triangle list: every three vertices one triangle.
  std::vector<MeshVertex> triangles;

  bool empty() const { return quads.empty() && triangles.empty(); }
  void Clear() {
    quads.clear();
    triangles.clear();
  }
};

}  // namespace Engine
