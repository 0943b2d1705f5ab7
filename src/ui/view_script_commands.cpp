/*
 * Gives test scripts a window onto the view system: one command checks which view is current,
 * another prints the stack, and a busy check reports running animations. All three ask the source
 * for the view system each time they run instead of keeping a pointer, so registration may come
 * before the view system exists. A source that answers null is handled by each of them.
 */
#include "ui/view_script_commands.h"

#include <ostream>
#include <string>

#include "engine/script_driver.h"
#include "frame/system_manager.h"
#include "ui/framework/view/view_element_system.h"
#include "ui/ui_system_manager.h"
#include "ui/view/view_element_settings.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::UI {

namespace {
// Null until both the registry and its UI manager exist.
View::ViewElementSystem* DefaultSource() {
  SystemManager* registry = SystemManager::Current();
  return registry && registry->uiSystemManager ? &registry->uiSystemManager->View() : nullptr;
}

const char* VisibleStateName(GameFramework::UI::VisibleElementState s) {
  switch (s) {
    case GameFramework::UI::VisibleElementState::Hid: return "Hid";
    case GameFramework::UI::VisibleElementState::Showing: return "Showing";
    case GameFramework::UI::VisibleElementState::Shown: return "Shown";
    case GameFramework::UI::VisibleElementState::Hiding: return "Hiding";
    case GameFramework::UI::VisibleElementState::Destroy: return "Destroy";
  }
  // Reached only by a value outside the enum. With no default label, a compiler that checks
  // switches can point out a state that was added but not named here.
  return "?";
}

const char* LayerName(View::ViewLayer layer) {
  switch (layer) {
    case View::ViewLayer::GameViewLayer: return "GameViewLayer";
    case View::ViewLayer::PopupLayer: return "PopupLayer";
    case View::ViewLayer::GuideLayer: return "GuideLayer";
  }
  return "?";
}
}  // namespace

void ViewScriptCommands::DumpViews(const View::ViewElementSystem& views, std::ostream& out) {
  const auto& stack = views.ViewStack();
  // Prints one line per stack entry, starting with its index from 0; the line of a fully shown
  // floating dialog ends in "PopupLayer Float Active Shown".
  for (std::size_t i = 0; i < stack.size(); ++i) {
    const auto& view = *stack[i];
    out << i << " ";
    // Tested before the settings, so that an empty entry is not printed as "(gone)".
    if (View::ViewElementSystem::IsEmptyView(view)) {
      out << "(empty)\n";
      continue;
    }
    const auto* settings = dynamic_cast<const View::ViewElementSettings*>(view.Settings());
    if (!settings) {
      out << "(gone)\n";
      continue;
    }
    out << View::ToString(settings->viewType) << " " << LayerName(settings->viewLayer) << " "
        << (settings->viewElementType == GameFramework::UI::View::ViewElementType::Cover ? "Cover" : "Float") << " "
        << (view.ViewElementState() == GameFramework::UI::View::ViewElementState::Active ? "Active" : "Background")
        << " " << (view.VisibleElement() ? VisibleStateName(view.VisibleElement()->VisibleState()) : "-") << "\n";
  }
  // Flushed so the lines are out before the script goes on.
  out.flush();
}

void ViewScriptCommands::Register(Engine::ScriptDriver& driver, Source source) {
  // An empty source is replaced before the lambdas below copy it, so they can call it without a
  // test.
  if (!source) source = DefaultSource;
  using Result = Engine::ScriptDriver::Result;
  driver.RegisterCommand({"expect-view", 1, 1, false, true,
                          [](const Engine::ScriptDriver::Command& c) -> std::string {
                            // Rejects a misspelt type by name, which keeps it apart from a real
                            // mismatch; empty text means the argument is accepted.
                            if (!View::kViewTypeNames.Parse(c.args[0])) return "unknown view type '" + c.args[0] + "'";
                            return {};
                          },
                          [source](Engine::ScriptDriver&, const Engine::ScriptDriver::Command& c, int) {
                            const View::ViewElementSystem* views = source();
                            if (!views) return Result::Fail("expected view " + c.args[0] + " got no view system");
                            // Needed before the comparison because the current type starts out as
                            // Loading: without this test, expecting Loading would succeed before
                            // any view had opened.
                            if (!views->HasCurrentView()) return Result::Fail("expected view " + c.args[0] + " got none");
                            const std::string got(View::ToString(views->CurrentViewType()));
                            if (got != c.args[0]) return Result::Fail("expected view " + c.args[0] + " got " + got);
                            return Result::Done();
                          }});
  driver.RegisterCommand({"dump-views", 0, 0, false, true, nullptr,
                          [source](Engine::ScriptDriver& d, const Engine::ScriptDriver::Command&, int) {
                            if (const View::ViewElementSystem* views = source())
                              DumpViews(*views, d.out());
                            else
                              d.out() << "(no view system)\n";
                            // The command also completes when there is no view system; it reports
                            // the state and does not judge it.
                            return Result::Done();
                          }});
  // Having no view system counts as not busy, so a script is not held up by it.
  driver.AddBusyCheck([source] {
    const View::ViewElementSystem* views = source();
    return views && views->IsAnimating();
  });
}

}  // namespace Lorvane::UI
