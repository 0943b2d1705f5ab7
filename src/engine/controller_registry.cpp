/*
 * Holds the one controller type table, built on first use.
 */
#include "engine/controller_registry.h"

namespace Engine {

TypeRegistry& ControllerRegistry::Table() {
  static TypeRegistry table;
  return table;
}

}  // namespace Engine
