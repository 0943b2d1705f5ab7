#pragma once
// What a property setter sees while a template is being built: the node it
// works on, path look-ups inside the template, and a way to defer work that
// needs the whole tree (references to other nodes) until it exists.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Node;

class BindContext {
 public:
  // A deferred step: returns an error message, or an empty string on success.
  using Step = std::function<std::string()>;
  struct Deferred {
    std::string nodePath;
    std::string field;
    Step step;
  };

  BindContext(Node& node, Node& templateRoot, std::vector<Deferred>& deferred, std::string nodePath,
              std::string field)
      : node_(&node), root_(&templateRoot), deferred_(&deferred), nodePath_(std::move(nodePath)),
        field_(std::move(field)) {}

  Node& node() const { return *node_; }
  Node& templateRoot() const { return *root_; }
  // A node by path relative to this node: "" or "." is the node itself,
  // "Panel/Button" a descendant, ".." its parent, a leading "/" starts at
  // the template's root. Never leaves the template. Null when absent.
  Node* Resolve(std::string_view path) const;
  // Runs `step` once the whole tree is built; its error is reported for this node and field.
  void Defer(Step step) const { deferred_->push_back({nodePath_, field_, std::move(step)}); }

 private:
  Node* node_;
  Node* root_;
  std::vector<Deferred>* deferred_;
  std::string nodePath_;
  std::string field_;
};

}  // namespace Engine
