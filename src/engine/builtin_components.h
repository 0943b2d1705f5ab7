#pragma once
// Registers the engine's components with the ComponentRegistry (and the demo
// screen's controller with the ControllerRegistry), so templates can name them. Call once at start-up (and in tests) before loading templates;
// calling again is harmless.
namespace Engine {

void RegisterBuiltinComponents();

}  // namespace Engine
