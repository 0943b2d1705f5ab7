#pragma once
// The controller classes a template's "controller" may name: the component
// that drives a view, attached to the node that names it, with its named
// fields bound from the template's "fields" object. Reference fields must be
// bound (unless registered optional); the load fails otherwise.
//   ControllerRegistry::Register<HomeViewController>("HomeViewController")
//       .Field("playButton", &HomeViewController::playButton)
//       .Field("optionButtons", &HomeViewController::optionButtons)
//       .Field("expandHeight", &HomeViewController::expandHeight);
#include <string>

#include "engine/type_registry.h"

namespace Engine {

struct ControllerTypes;
using ControllerRegistry = NamedTypeTable<ControllerTypes>;

}  // namespace Engine
