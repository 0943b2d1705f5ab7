#pragma once
// Points the screens' links (prompts, mode buttons, the daily challenge's
// course, achievement counting) at the progression features of the
// registry. Called by the composition root once the registry is built.
namespace Lorvane {
class SystemManager;
}

namespace Lorvane::App {

void LinkScreens(SystemManager& registry);

}  // namespace Lorvane::App
