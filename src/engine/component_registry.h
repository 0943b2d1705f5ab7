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

struct ComponentTypes;
using ComponentRegistry = NamedTypeTable<ComponentTypes>;

}  // namespace Engine
