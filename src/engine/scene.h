#pragma once
// The running scene: its root nodes and the per-frame walk that drives every
// component, routine and tween. Changes that would disturb the walk (destroy)
// are queued and applied at the frame boundary.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace Engine {

class Scene {
 public:
  static Scene& Current();

  Node& CreateRoot(std::string name = "Root");
  Node& AddRoot(std::unique_ptr<Node> node, int index = -1);
  const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
  // Finds "Root/Child/..." starting at the roots.
  Node* Find(std::string_view path) const;

  // One frame of game logic: Start, Update, routines, tweens, LateUpdate,
  // then the queued destructions. Time must already be advanced.
  void Update();
  // True while Update walks the tree.
  bool walking() const { return walking_; }

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  // Destroys every root now (tests, shutdown).
  void Clear();

  // Visits active nodes depth-first in sibling order (the drawing order).
  void VisitActive(const std::function<void(Node&)>& visit) const;

 private:
  friend class Node;
  void QueueDestroy(Node& node);
  void QueueDestroy(Component& component);
  void FlushDestroyQueue();
  std::unique_ptr<Node> TakeRoot(Node& node);
  void CollectLive(Node& node);

  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<Handle<Node>> destroyNodes_;
  std::vector<Handle<Component>> destroyComponents_;
  std::vector<Handle<Component>> walk_;
  bool walking_ = false;
};

}  // namespace Engine
