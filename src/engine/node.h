#pragma once
// The scene tree. A node owns its children and components; everyone else
// holds `Handle`s. Destroy is deferred to the end of the frame so a tree being
// walked never loses a node under the walker.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/rect_transform.h"

namespace Engine {

class Node : public Object {
 public:
  explicit Node(std::string name = "Node");
  ~Node() override;

  // A detached root node; add it to the scene with Scene::AddRoot, or keep it
  // as an off-scene prototype.
  static std::unique_ptr<Node> Create(std::string name = "Node") { return std::make_unique<Node>(std::move(name)); }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  RectTransform& rectTransform() { return rect_; }
  const RectTransform& rectTransform() const { return rect_; }

  // ---- activity ----
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // ---- hierarchy ----
  Node* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  Node* child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node& AddChild(std::string name = "Node");
  Node& AddChild(std::unique_ptr<Node> node, int index = -1);
  // Moves this node under `newParent` (or to the scene's roots when null),
  // at `index` among its siblings (-1: last).
  void SetParent(Node* newParent, int index = -1);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  // Path of child names separated by "/", relative to this node. Inactive
  // nodes are found too.
  Node* Find(std::string_view path) const;
  // Path from the root, "Root/Panel/Button".
  std::string Path() const;
  Node* Root();
  bool IsDescendantOf(const Node& ancestor) const;

  // ---- components ----
  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    AttachComponent(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (const auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // ---- destruction ----
  // Marks the node (or component) for destruction at the end of the frame.
  static void Destroy(Node& node);
  static void Destroy(Component& component);
  // Destroys at once; never call while the tree is being walked.
  static void DestroyImmediate(Node& node);
  bool destroying() const { return destroying_; }

  // Called by the scene when a root is adopted; activates its components.
  void NotifyHierarchyActivation(bool active);

 private:
  friend class Scene;
  friend class Component;

  void AttachComponent(std::unique_ptr<Component> c);
  std::unique_ptr<Node> Detach();
  void RemoveDestroyedComponents();
  void CallDestroyHooks();

  std::string name_;
  std::string tag_;
  RectTransform rect_;
  bool activeSelf_ = true;
  bool destroying_ = false;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Engine
