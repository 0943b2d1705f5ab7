/*
 * Owns the root nodes and drives one frame over them. Update copies handles of the live components
 * into walk_ and runs each phase over that copy, testing each handle again because an earlier hook
 * may have disabled or destroyed its component. Destruction goes through two queues, which
 * FlushDestroyQueue empties after the walk. Broadcast follows the same collect-then-call pattern
 * for the application events.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/tween_manager.h"

namespace Engine {

Scene& Scene::Current() {
  static Scene scene;
  return scene;
}

Node& Scene::CreateRoot(std::string name) { return AddRoot(std::make_unique<Node>(std::move(name))); }

// A negative index or one past the end appends, so the default -1 adds the root last and therefore
// on top in drawing order.
Node& Scene::AddRoot(std::unique_ptr<Node> node, int index) {
  Node& ref = *node;
  ref.parent_ = nullptr;
  if (index < 0 || index > static_cast<int>(roots_.size())) {
    roots_.push_back(std::move(node));
  } else {
    roots_.insert(roots_.begin() + index, std::move(node));
  }
  return ref;
}

// Passes ownership to the caller; a node that is not a root gives null and leaves the list alone.
std::unique_ptr<Node> Scene::TakeRoot(Node& node) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &node; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Node> taken = std::move(*it);
  roots_.erase(it);
  return taken;
}

// Siblings may share a name: when the first "A" has no "B" below it, looking for "A/B" goes on to
// the next root called "A".
Node* Scene::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->destroying() || r->name() != head) continue;
    if (slash == std::string_view::npos) return r.get();
    if (Node* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// An inactive or dying node cuts off its whole subtree; parents enter walk_ before their children.
void Scene::CollectLive(Node& node) {
  if (!node.activeSelf() || node.destroying()) return;
  for (const auto& c : node.components_)
    if (c->live_ && !c->destroyed_) walk_.emplace_back(c.get());
  for (const auto& child : node.children_) CollectLive(*child);
}

// Components added during the frame are not in walk_, so their first Start comes with the next
// frame's walk.
void Scene::Update() {
  walking_ = true;
  walk_.clear();
  for (const auto& r : roots_) CollectLive(*r);
  // Every Start of the frame runs before any Update, so components created
  // together can find each other ready.
  for (auto& h : walk_)
    if (Component* c = h.Get(); c && c->live_ && !c->destroyed_) c->RunStart();
  // A component that was disabled when its Start came round and enabled again since has not
  // started, and is passed over here.
  for (auto& h : walk_)
    if (Component* c = h.Get(); c && c->live_ && !c->destroyed_ && c->started_) c->Update();
  for (auto& h : walk_)
    if (Component* c = h.Get(); c && c->live_ && !c->destroyed_) c->TickRoutines();
  TweenManager::Update();
  for (auto& h : walk_)
    if (Component* c = h.Get(); c && c->live_ && !c->destroyed_ && c->started_) c->LateUpdate();
  walking_ = false;
  walk_.clear();
  FlushDestroyQueue();
}

void Scene::QueueDestroy(Node& node) { destroyNodes_.emplace_back(&node); }
void Scene::QueueDestroy(Component& component) { destroyComponents_.emplace_back(&component); }

void Scene::FlushDestroyQueue() {
  // Hooks may destroy more; loop until nothing is queued.
  while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
    // Taking the queue out first lets the hooks below queue more without disturbing this loop.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& h : components) {
      Component* c = h.Get();
      if (!c || c->destroyed_) continue;
      if (c->live_) {
        c->live_ = false;
        c->StopAllRoutines();
        c->OnDisable();
      }
      // Set before OnDestroy, so a second queue entry for the same component is skipped.
      c->destroyed_ = true;
      if (c->awake_) c->OnDestroy();
      c->node().RemoveDestroyedComponents();
    }
    auto nodes = std::move(destroyNodes_);
    destroyNodes_.clear();
    for (auto& h : nodes) {
      Node* n = h.Get();
      if (!n) continue;
      n->CallDestroyHooks();
      std::unique_ptr<Node> owned = n->Detach();
      // A detached root owned by someone else is left to its owner, disabled.
      owned.reset();
    }
  }
}

void Scene::VisitActive(const std::function<void(Node&)>& visit) const {
  std::function<void(Node&)> walk = [&](Node& n) {
    if (!n.activeSelf() || n.destroying()) return;
    visit(n);
    for (std::size_t i = 0; i < n.childCount(); ++i) walk(*n.child(i));
  };
  for (std::size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

static void Broadcast(const std::vector<std::unique_ptr<Node>>& roots, const std::function<void(Component&)>& f) {
  std::vector<Handle<Component>> targets;
  std::function<void(Node&)> collect = [&](Node& n) {
    if (!n.activeSelf()) return;
    for (const auto& c : n.components())
      if (c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (const auto& ch : n.children()) collect(*ch);
  };
  for (const auto& r : roots) collect(*r);
  for (auto& h : targets)
    if (Component* c = h.Get()) f(*c);
}

void Scene::SendApplicationPause(bool paused) {
  Broadcast(roots_, [paused](Component& c) { c.OnApplicationPause(paused); });
}
void Scene::SendApplicationFocus(bool focused) {
  Broadcast(roots_, [focused](Component& c) { c.OnApplicationFocus(focused); });
}
void Scene::SendApplicationQuit() {
  Broadcast(roots_, [](Component& c) { c.OnApplicationQuit(); });
}

// The roots leave roots_ before any hook runs, so hooks find an empty scene. Whatever they queue
// is dropped, since the nodes are gone by then.
void Scene::Clear() {
  auto roots = std::move(roots_);
  roots_.clear();
  for (auto& r : roots) r->CallDestroyHooks();
  roots.clear();
  destroyNodes_.clear();
  destroyComponents_.clear();
}

}  // namespace Engine
