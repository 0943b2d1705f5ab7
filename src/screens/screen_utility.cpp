/*
 * Lets the screens open views by type and style, and turns a node's position into world or gem
 * spawner coordinates. A call that needs a manager which is not there returns null, false or a
 * default vector, so callers need no check of their own beforehand.
 */
#include "screens/screen_utility.h"

#include "engine/node.h"
#include "frame/log_manager.h"
#include "frame/system_manager.h"
#include "gameplay/gem_spawner.h"
#include "ui/ui_system_manager.h"

namespace Lorvane::Screens {

UI::View::ViewElementSystem* ScreenUtility::Views() {
  auto* registry = SystemManager::Current();
  if (!registry || !registry->uiSystemManager) return nullptr;
  return &registry->uiSystemManager->View();
}

bool ScreenUtility::EnterView(ViewType type, bool immediate, const std::string& style) {
  auto* views = Views();
  if (!views) return false;
  if (views->EnterView(type, immediate, style)) return true;
  // An empty style already asked for the plain view, so a second try would only repeat the
  // failure.
  if (style.empty()) return false;
  GameFramework::LogManager::Log("View style " + style + " missing; the plain view opens.");
  return views->EnterView(type, immediate, {});
}

// Falls back as EnterView does: a missing style costs a log line, and the result is false only
// when the plain view fails too or there is no view system.
bool ScreenUtility::ChangeView(ViewType type, bool immediate, const std::string& style) {
  auto* views = Views();
  if (!views) return false;
  if (views->ChangeView(type, immediate, style)) return true;
  if (style.empty()) return false;
  GameFramework::LogManager::Log("View style " + style + " missing; the plain view opens.");
  return views->ChangeView(type, immediate, {});
}

Engine::Vector2 ScreenUtility::WorldCenter(const Engine::Node& node) { return node.rectTransform().worldRect().center(); }

Engine::Vector2 ScreenUtility::SpawnerPosition(const Engine::Node& node) {
  auto* spawner = GemSpawner::Instance();
  if (!spawner) return {};
  // The point is in the spawner's own space, so it can't be mixed with what WorldCenter returns.
  return spawner->node().rectTransform().WorldToLocal(WorldCenter(node));
}

}  // namespace Lorvane::Screens
