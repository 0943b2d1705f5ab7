#pragma once
// Shared steps of the small dialogs.
#include <functional>
#include <vector>

#include "engine/node.h"
#include "frame/event_list.h"
#include "frame/shared_types.h"

namespace Lorvane::UI {
class ButtonController;
}

namespace Lorvane::Screens {

class DialogButtons {
 public:
  // Calls `action` on every click of `button` while `owner` lives.
  template <class T>
  static void Bind(std::vector<GameFramework::Connection>& connections, const Engine::Handle<UI::ButtonController>& button,
                   T* owner, void (T::*action)()) {
    Engine::Handle<T> self(owner);
    Connect(connections, button, [self, action] {
      if (T* o = self.Get()) (o->*action)();
    });
  }
  static void Connect(std::vector<GameFramework::Connection>& connections,
                      const Engine::Handle<UI::ButtonController>& button, std::function<void()> action);
  // Shows the level button only when the level map's view can be opened.
  static void ShowLevelButton(const Engine::Handle<UI::ButtonController>& button);
};

}  // namespace Lorvane::Screens
