#pragma once
// Registers the interface's components and controllers with the template
// registries (after the engine's own), so templates can name them. Call
// once at start-up and in tests; calling again is harmless.
namespace Lorvane::UI {

void RegisterUIComponents();

}  // namespace Lorvane::UI
