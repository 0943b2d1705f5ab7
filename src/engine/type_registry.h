#pragma once
// A table of C++ types a template can name: for each, a factory that adds
// it to a node and the properties it takes. ComponentRegistry and
// ControllerRegistry are the two tables.
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/property_table.h"

namespace Engine {

class Component;
class Node;

class TypeRegistry {
 public:
  using Factory = std::function<Component&(Node&)>;
  struct Type {
    std::string name;
    Factory create;
    PropertyTable properties;
    std::type_index type = typeid(void);
  };

  // Adds (or replaces) type C under `name`; fill its properties through the builder.
  template <class C>
  PropertyBuilder<C> Register(std::string name) {
    Type& t = types_[name];
    t.name = name;
    t.create = [](Node& node) -> Component& { return node.AddComponent<C>(); };
    t.properties = {};
    t.type = typeid(C);
    names_[std::type_index(typeid(C))] = name;
    return PropertyBuilder<C>(t.properties);
  }
  const Type* Find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
  }
  // The name C++ type `type` was registered under; empty when it was not.
  std::string NameOf(const std::type_info& type) const {
    auto it = names_.find(std::type_index(type));
    return it == names_.end() ? std::string{} : it->second;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& [n, t] : types_) out.push_back(n);
    return out;
  }

 private:
  std::map<std::string, Type> types_;
  std::map<std::type_index, std::string> names_;
};

// One process-wide table of named types, reached statically; `Tag` tells
// the tables apart (template components, view controllers).
template <class Tag>
class NamedTypeTable {
 public:
  template <class C>
  static PropertyBuilder<C> Register(std::string name) {
    return Table().template Register<C>(std::move(name));
  }
  static const TypeRegistry::Type* Find(const std::string& name) { return Table().Find(name); }
  static std::string NameOf(const std::type_info& type) { return Table().NameOf(type); }
  static std::vector<std::string> Names() { return Table().Names(); }
  static TypeRegistry& Table() {
    static TypeRegistry table;
    return table;
  }
};

}  // namespace Engine
