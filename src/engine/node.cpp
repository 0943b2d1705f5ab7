/*
 * Keeps ownership, parent pointers and activation in step while the tree changes. A node in the
 * scene is held by its parent's children_ or by the scene's roots_, and a move takes that
 * unique_ptr out through Detach and inserts it elsewhere. Changes that can affect activity compare
 * activeInHierarchy before and after, and notify components only on a difference. Destroy flags
 * and queues a node, while DestroyImmediate runs the hooks and frees it at once; flags on the
 * components keep hooks from running twice.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/debug.h"
#include "engine/scene.h"

namespace Engine {

Node::Node(std::string name) : name_(std::move(name)), rect_(*this) {}

Node::~Node() {
  // Does nothing for components whose hooks DestroyImmediate or a parent's destructor has already
  // run.
  CallDestroyHooks();
  // Children first, so their hooks still see this node as their parent.
  children_.clear();
  components_.clear();
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->activeSelf_) return false;
  return true;
}

// Under an inactive parent only the flag changes; the hooks wait until the effective state flips.
void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  const bool now = activeInHierarchy();
  if (was != now) NotifyHierarchyActivation(now);
}

void Node::NotifyHierarchyActivation(bool active) {
  // A node marked for destruction can still be switched off but not on again.
  if (destroying_ && active) return;
  // Index loops: hooks may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->NotifyActivation(active);
  // A child switched off by itself was inactive before and stays so, hence its whole branch is
  // skipped.
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->activeSelf_) children_[i]->NotifyHierarchyActivation(active);
}

Node& Node::AddChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

Node& Node::AddChild(std::unique_ptr<Node> node, int index) {
  Node& ref = *node;
  const bool wasActive = ref.activeInHierarchy();
  ref.parent_ = this;
  if (index < 0 || index > static_cast<int>(children_.size())) {
    children_.push_back(std::move(node));
  } else {
    children_.insert(children_.begin() + index, std::move(node));
  }
  const bool now = ref.activeInHierarchy();
  if (wasActive != now) ref.NotifyHierarchyActivation(now);
  return ref;
}

// Passes ownership to the caller, so dropping the result destroys the node. Null means the
// expected owner did not hold it.
std::unique_ptr<Node> Node::Detach() {
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
  }
  return Scene::Current().TakeRoot(*this);
}

void Node::SetParent(Node* newParent, int index) {
  if (newParent == parent_ && index < 0) return;
  if (newParent && (newParent == this || newParent->IsDescendantOf(*this))) {
    Debug::LogError("SetParent: '" + name_ + "' cannot become a child of its own descendant");
    return;
  }
  // Must be read before Detach clears parent_; afterwards a node leaving an inactive parent would
  // already look active and its components would not be told.
  const bool wasActive = activeInHierarchy();
  std::unique_ptr<Node> self = Detach();
  if (!self) {
    Debug::LogError("SetParent: '" + name_ + "' is a detached root owned elsewhere; use AddChild");
    return;
  }
  if (newParent) {
    parent_ = newParent;
    auto& siblings = newParent->children_;
    // The index counts siblings after removal: under the same parent, moving A in [A, B, C] to 1
    // gives [B, A, C].
    if (index < 0 || index > static_cast<int>(siblings.size())) {
      siblings.push_back(std::move(self));
    } else {
      siblings.insert(siblings.begin() + index, std::move(self));
    }
  } else {
    Scene::Current().roots_.insert(
        index < 0 || index > static_cast<int>(Scene::Current().roots_.size()) ? Scene::Current().roots_.end()
                                                                            : Scene::Current().roots_.begin() + index,
        std::move(self));
  }
  const bool now = activeInHierarchy();
  if (wasActive != now) NotifyHierarchyActivation(now);
}

int Node::GetSiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : Scene::Current().roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : Scene::Current().roots_;
  const int current = GetSiblingIndex();
  // GetSiblingIndex also returns 0 for a node missing from the list, such as an off-scene root, so
  // the slot is checked before another node is moved by mistake.
  if (current >= static_cast<int>(siblings.size()) || siblings[current].get() != this) return;
  const int last = static_cast<int>(siblings.size()) - 1;
  if (index < 0 || index > last) index = last;
  if (index == current) return;
  auto self = std::move(siblings[current]);
  siblings.erase(siblings.begin() + current);
  // The index is the final position: A moved to 2 in [A, B, C, D] gives [B, C, A, D].
  siblings.insert(siblings.begin() + index, std::move(self));
}

// An empty path yields this node. Among children with equal names the first one not being
// destroyed wins, with no retry of later ones if the rest of the path fails.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Leading, doubled and trailing slashes are ignored, so "/A//B/" finds the same node as "A/B".
    if (part.empty()) continue;
    const Node* next = nullptr;
    for (const auto& c : current->children_)
      if (!c->destroying_ && c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Node*>(current);
}

std::string Node::Path() const {
  std::string path = name_;
  for (const Node* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

Node* Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
  for (const Node* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void Node::AttachComponent(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.Attach(*this);
  components_.push_back(std::move(c));
  // Runs after the component is stored, so its hooks can find it through GetComponent. On an
  // inactive node this waits for activation.
  if (activeInHierarchy() && !destroying_) ref.NotifyActivation(true);
}

void Node::Destroy(Node& node) {
  if (node.destroying_) return;
  // Set at once, though freeing comes later: Find and layout skip the node from here on, and a
  // second Destroy does not queue it again.
  node.destroying_ = true;
  Scene::Current().QueueDestroy(node);
}

void Node::Destroy(Component& component) {
  if (component.destroyed_) return;
  Scene::Current().QueueDestroy(component);
}

void Node::DestroyImmediate(Node& node) {
  if (Scene::Current().walking()) {
    Debug::LogError("DestroyImmediate while the scene is walked; deferring '" + node.name_ + "'");
    Destroy(node);
    return;
  }
  node.destroying_ = true;
  // Hooks run while the node is still attached, so they can reach its parent and siblings.
  node.CallDestroyHooks();
  std::unique_ptr<Node> self = node.Detach();
  self.reset();
}

// Runs a node's own components before its children's, disabling each live one before destroying
// it. Flags are cleared or set ahead of the hooks, so a nested or repeated call skips finished
// work.
void Node::CallDestroyHooks() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.live_) {
      c.live_ = false;
      c.StopAllRoutines();
      c.OnDisable();
    }
    if (!c.destroyed_) {
      c.destroyed_ = true;
      // A component that was never awake gets no OnDestroy, though it is still marked destroyed.
      if (c.awake_) c.OnDestroy();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->CallDestroyHooks();
}

// Frees the marked components and shifts the rest, so no loop over components_ may be running.
void Node::RemoveDestroyedComponents() {
  std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
}

}  // namespace Engine
