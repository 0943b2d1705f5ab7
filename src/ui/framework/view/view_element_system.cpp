/*
 * Keeps the stack of views above a permanent empty one and decides which of them show. Entering a
 * cover hides the views below, and quitting the top shows them again down to the nearest cover.
 * Each change updates the stack first, then tells listeners, then starts the animations, so
 * handlers see the new top. Quit views stay in a separate list while they hide, which lets callers
 * ask whether anything still moves.
 */
#include "ui/framework/view/view_element_system.h"

#include <algorithm>

#include "ui/framework/view/empty_view_element_settings.h"
#include "ui/framework/view/view_element.h"

namespace GameFramework::UI::View {

namespace {
// A view whose settings are gone is no cover, so recovery goes on past it.
bool IsCover(const IViewElement& view) {
  const IViewElementSettings* s = view.Settings();
  return s && s->ViewElementType() == ViewElementType::Cover;
}
}  // namespace

ViewElementSystem::ViewElementSystem() {
  viewStack.push_back(std::make_shared<ViewElement>(std::make_shared<EmptyViewElementSettings>(),
                                                    std::shared_ptr<IVisibleElement>{},
                                                    std::shared_ptr<IInteractableElement>{}));
}

bool ViewElementSystem::IsEmptyView(const IViewElement& view) {
  const IViewElementSettings* s = view.Settings();
  return s && s->IsEmpty();
}

void ViewElementSystem::EnterView(std::shared_ptr<IViewElement> view, bool immediate) {
  if (!view) return;
  // Done before the push, or the new view would be hidden with the rest.
  if (IsCover(*view)) HideAllView(immediate);
  // Read after the hides, whose handlers may have changed the top.
  std::shared_ptr<IViewElement> previous = viewStack.back();
  previous->SetViewElementState(ViewElementState::Background);
  viewStack.push_back(view);
  onViewChanged.Invoke(*this, ViewChange{previous, view, immediate});
  ShowViewElement(*view, immediate);
}

bool ViewElementSystem::TryQuitView(std::shared_ptr<IViewElement>& view, bool immediate) {
  view = nullptr;
  // The bottom entry is never popped, so the stack keeps a top to read.
  if (viewStack.size() <= 1 || IsEmptyView(*viewStack.back())) return false;
  std::shared_ptr<IViewElement> popped = viewStack.back();
  viewStack.pop_back();
  onViewChanged.Invoke(*this, ViewChange{popped, viewStack.back(), immediate});
  DestroyViewElement(*popped, immediate);
  // Kept while its hide runs, so that IsAnimating sees it.
  quitting.push_back(popped);
  // An immediate quit has finished hiding by now, so its entry is dropped at once.
  PruneQuitting();
  RecoverAllView(immediate);
  // Handlers may have entered views above the one uncovered: the top is
  // chosen only now.
  viewStack.back()->SetViewElementState(ViewElementState::Active);
  view = std::move(popped);
  return true;
}

void ViewElementSystem::ChangeView(std::shared_ptr<IViewElement> view, bool immediate) {
  // The result is ignored: with only the empty view left nothing quits, and the new view is still
  // entered.
  std::shared_ptr<IViewElement> quit;
  TryQuitView(quit, immediate);
  EnterView(std::move(view), immediate);
}

void ViewElementSystem::HideAllView(bool immediate) {
  // A copy: hide handlers may change the stack.
  const auto views = viewStack;
  for (auto it = views.rbegin(); it != views.rend(); ++it) HideViewElement(**it, immediate);
}

void ViewElementSystem::RecoverAllView(bool immediate) {
  const auto views = viewStack;
  // Goes from the top down and shows the cover itself before stopping: with empty, cover A, cover
  // B and plain C stacked, C and B show while A stays hidden.
  for (auto it = views.rbegin(); it != views.rend(); ++it) {
    ShowViewElement(**it, immediate);
    if (IsCover(**it) || IsEmptyView(**it)) break;
  }
}

void ViewElementSystem::ShowViewElement(IViewElement& view, bool immediate) {
  if (IsEmptyView(view)) return;
  if (IVisibleElement* v = view.VisibleElement()) v->Show(immediate);
}

void ViewElementSystem::HideViewElement(IViewElement& view, bool immediate) {
  if (IsEmptyView(view)) return;
  if (IVisibleElement* v = view.VisibleElement()) v->Hide(immediate);
}

void ViewElementSystem::DestroyViewElement(IViewElement& view, bool immediate) {
  if (IsEmptyView(view)) return;
  // The same view can be stacked twice; popping the upper entry must not destroy the object the
  // lower one uses.
  for (const auto& q : viewStack)
    if (q.get() == &view) return;  // still stacked further down: its object must live on
  if (IVisibleElement* v = view.VisibleElement()) v->Destroy(immediate);
}

void ViewElementSystem::PruneQuitting() const {
  // A quit view is of interest only while its hide runs.
  std::erase_if(quitting, [](const std::shared_ptr<IViewElement>& q) {
    const IVisibleElement* v = q ? q->VisibleElement() : nullptr;
    return !v || v->VisibleState() != VisibleElementState::Hiding;
  });
}

std::size_t ViewElementSystem::QuittingViewCount() const {
  PruneQuitting();
  return quitting.size();
}

bool ViewElementSystem::IsAnimating() const {
  auto moving = [](const std::shared_ptr<IViewElement>& view) {
    const IVisibleElement* v = view ? view->VisibleElement() : nullptr;
    return v && (v->VisibleState() == VisibleElementState::Showing || v->VisibleState() == VisibleElementState::Hiding);
  };
  // Stacked views count while showing or hiding, quit ones only while hiding.
  return std::any_of(viewStack.begin(), viewStack.end(), moving) || QuittingViewCount() > 0;
}

}  // namespace GameFramework::UI::View
