#pragma once
// The stack of views and what entering and quitting does to the views in
// it. The empty view always lies at the bottom; a Cover view hides every view
// below it while it is in the stack. The change event is raised
// synchronously, so its handlers may enter further views.
#include <memory>
#include <vector>

#include "frame/event_list.h"
#include "ui/framework/view/i_view_element.h"

namespace GameFramework::UI::View {

class ViewElementSystem {
 public:
  // What one change of the top view was.
  struct ViewChange {
    std::shared_ptr<IViewElement> previous;
    std::shared_ptr<IViewElement> next;
    bool immediate = false;
  };

  // Enters the empty view.
  ViewElementSystem();
  virtual ~ViewElementSystem() = default;
  ViewElementSystem(const ViewElementSystem&) = delete;
  ViewElementSystem& operator=(const ViewElementSystem&) = delete;

  // Pushes and shows a view (a Cover first hides the views below).
  void EnterView(std::shared_ptr<IViewElement> view, bool immediate);
  // Pops the top view, destroys it and shows the views down to the next
  // Cover; false (and nothing changes) when only the empty view is left.
  // The view that ends on top, after every handler of the change ran, is
  // made Active.
  bool TryQuitView(std::shared_ptr<IViewElement>& view, bool immediate);
  void ChangeView(std::shared_ptr<IViewElement> view, bool immediate);
  // Hides every view of the stack, top to bottom.
  void HideAllView(bool immediate);
  // Shows views from the top down, up to and including the first Cover.
  void RecoverAllView(bool immediate);
  void ShowViewElement(IViewElement& view, bool immediate);
  void HideViewElement(IViewElement& view, bool immediate);
  void DestroyViewElement(IViewElement& view, bool immediate);

  // Top of the stack (the empty view when nothing else is in it).
  const std::shared_ptr<IViewElement>& CurrentView() const { return viewStack.back(); }
  // Bottom first; the empty view is the first entry.
  const std::vector<std::shared_ptr<IViewElement>>& ViewStack() const { return viewStack; }
  // Views popped whose hide is still running.
  std::size_t QuittingViewCount() const;
  // True while a view of the stack, or one being quit, shows or hides.
  bool IsAnimating() const;

  Event<ViewElementSystem&, const ViewChange&>& OnViewChanged() { return onViewChanged; }

  static bool IsEmptyView(const IViewElement& view);

 private:
  void PruneQuitting() const;

  std::vector<std::shared_ptr<IViewElement>> viewStack;
  mutable std::vector<std::shared_ptr<IViewElement>> quitting;
  Event<ViewElementSystem&, const ViewChange&> onViewChanged;
};

}  // namespace GameFramework::UI::View
