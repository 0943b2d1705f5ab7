/*
 * Walks a slash-separated path one part at a time, from the bound node or from the template root
 * after a leading slash, and gives null at the first part without a match.
 */
#include "engine/bind_context.h"

#include "engine/node.h"

namespace Engine {

Node* BindContext::Resolve(std::string_view path) const {
  Node* current = node_;
  if (!path.empty() && path.front() == '/') {
    current = root_;
    path.remove_prefix(1);
  }
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped like dots, so "A//B/" resolves the same as "A/B".
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // The root counts as having no parent here even if it is attached under another node, which
      // keeps ".." inside the template.
      if (current == root_ || !current->parent()) return nullptr;
      current = current->parent();
      continue;
    }
    Node* next = nullptr;
    // Among children with the same name the first in child order wins.
    for (const auto& c : current->children())
      if (c->name() == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return current;
}

}  // namespace Engine
