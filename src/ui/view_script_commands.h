#pragma once
// The view system's part of the automation script: `expect-view VIEWTYPE`
// (the view last brought on top), `dump-views` (the stack, bottom first) and
// the busy check that makes every command wait while a view shows or hides.
// Register before the script is loaded.
#include <functional>
#include <iosfwd>

namespace Engine {
class ScriptDriver;
}

namespace Lorvane::UI {

namespace View {
class ViewElementSystem;
}

class ViewScriptCommands {
 public:
  // Where the commands find the view system; by default UISystemManager's,
  // once the registry holds one.
  using Source = std::function<View::ViewElementSystem*()>;

  static void Register(Engine::ScriptDriver& driver, Source source = {});
  // One line per view, bottom first: "index type layer Cover|Float Active|Background visible-state".
  static void DumpViews(const View::ViewElementSystem& views, std::ostream& out);
};

}  // namespace Lorvane::UI
