#pragma once
// Finds what the pointer is over: the graphics that take raycasts, in drawing
// order, under a canvas point. A node is skipped when it or an ancestor is
// inactive, when a canvas group above it does not block raycasts, or when the
// point lies outside a clipping ancestor (a mask).
#include <functional>
#include <vector>

#include "engine/math_types.h"

namespace Engine {

class Graphic;
class Node;

class Raycaster {
 public:
  struct Hit {
    Node* node = nullptr;
    Graphic* graphic = nullptr;
  };

  // Every hit under `canvasPoint`, top-most (drawn last) first.
  static std::vector<Hit> RaycastAll(Vector2 canvasPoint);
  // The top-most hit's node, or null.
  static Node* Raycast(Vector2 canvasPoint);
  // Same, but only inside `root`'s subtree (tests, off-scene trees).
  static std::vector<Hit> RaycastAll(Node& root, Vector2 canvasPoint);

  // Whether `canvasPoint` lies inside `node`'s rectangle (rotation and scale included).
  static bool Contains(const Node& node, Vector2 canvasPoint);

  // An extra test for nodes that clip the raycasts of their subtree to their
  // own rectangle; enabled Masks always clip.
  using ClipTest = std::function<bool(const Node&)>;
  static void SetClipTest(ClipTest test) { clipTest_ = std::move(test); }

 private:
  static void Walk(Node& node, Vector2 p, bool blocks, std::vector<Hit>& out);
  static inline ClipTest clipTest_;
};

}  // namespace Engine
