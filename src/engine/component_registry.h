#pragma once
// Every component type a template's "components" list may name, with the
// properties each takes. The engine's own types are registered by
// RegisterBuiltinComponents(); higher layers add theirs the same way:
//   ComponentRegistry::Register<Image>("Image")
//       .Property("color", &Image::SetColor)
//       .Enum("type", &Image::SetType, {{"Simple", Image::Type::Simple}});
#include <string>

#include "engine/type_registry.h"

namespace Engine {

class ComponentRegistry {
 public:
  template <class C>
  static PropertyBuilder<C> Register(std::string name) {
    return Table().Register<C>(std::move(name));
  }
  static const TypeRegistry::Type* Find(const std::string& name) { return Table().Find(name); }
  static std::string NameOf(const std::type_info& type) { return Table().NameOf(type); }
  static std::vector<std::string> Names() { return Table().Names(); }
  static TypeRegistry& Table();
};

}  // namespace Engine
