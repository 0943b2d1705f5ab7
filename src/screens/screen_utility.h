#pragma once
// Small helpers the screens share: opening views (a styled view whose
// template is missing falls back to the plain one, so a style that no
// template carries yet never leaves the player on a finished screen), and
// where a node sits for the gem spawner.
#include <string>

#include "engine/math_types.h"
#include "engine/node.h"
#include "frame/shared_types.h"

namespace Lorvane::UI::View {
class ViewElementSystem;
}

namespace Lorvane::Screens {

class ScreenUtility {
 public:
  using ViewType = UI::View::ViewType;

  // The registry's view system; null before there is one.
  static UI::View::ViewElementSystem* Views();
  static bool EnterView(ViewType type, bool immediate = false, const std::string& style = {});
  static bool ChangeView(ViewType type, bool immediate = false, const std::string& style = {});
  // The centre of `node` in the gem spawner's space (the origin without a spawner).
  static Engine::Vector2 SpawnerPosition(const Engine::Node& node);
  // The centre of `node` on the canvas.
  static Engine::Vector2 WorldCenter(const Engine::Node& node);
};

}  // namespace Lorvane::Screens
