#pragma once
// The framework's event lists are the engine's typed events.
#include "engine/event.h"

namespace GameFramework {
template <class... Args>
using Event = Engine::Event<Args...>;
using Engine::Connection;
}  // namespace GameFramework
