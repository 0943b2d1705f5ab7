/*
 * Keeps one record per pointer id and turns each press, move and release into hook calls on scene
 * nodes. A raycast finds the node under the point, UpdateHover compares its chain of ancestors
 * with the previous one, and Bubble walks upwards through InvokeOn until a handler accepts. The
 * press stores its hit node, its handler and its start point; later moves measure the drag from
 * that start, and the release uses the stored nodes to choose between click and end of drag. Hooks
 * can destroy nodes at any step, so nodes are kept as handles and looked up again before use.
 */
#include "engine/event_system.h"

#include <algorithm>

#include "engine/canvas_group.h"
#include "engine/node.h"
#include "engine/pointer_handler.h"
#include "engine/raycaster.h"

namespace Engine {
namespace {
// Finds the deepest node that is, or contains, both arguments, by walking up from a. With a label
// and an icon under one button the result is the button; two nodes in separate trees give null.
Node* CommonAncestor(Node* a, Node* b) {
  if (!a || !b) return nullptr;
  for (Node* n = a; n; n = n->parent())
    if (n == b || b->IsDescendantOf(*n)) return n;
  return nullptr;
}
}  // namespace

EventSystem& EventSystem::Current() {
  static EventSystem system;
  return system;
}

bool EventSystem::InvokeOn(Node& node, const std::function<bool(PointerHandler&)>& hook) {
  // A refusal here counts as not handled, so Bubble carries on with the parent.
  if (node.destroying() || !node.activeInHierarchy() || !CanvasGroup::EffectiveInteractable(node)) return false;
  // Handles: a hook may add or destroy components, or the node itself.
  std::vector<Handle<Component>> targets;
  for (const auto& c : node.components())
    if (dynamic_cast<PointerHandler*>(c.get())) targets.emplace_back(c.get());
  bool handled = false;
  for (auto& h : targets) {
    Component* c = h.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    // The hook stands left of the || so that it still runs on later components after an earlier
    // one has handled the event.
    handled = hook(*dynamic_cast<PointerHandler*>(c)) || handled;
  }
  return handled;
}

Node* EventSystem::Bubble(Node* start, const std::function<bool(PointerHandler&)>& hook) {
  Handle<Node> current(start);
  while (Node* n = current.Get()) {
    // The parent is taken before the hooks run, because they may destroy or move the node. If the
    // handling node is gone afterwards, current.Get() yields null and the caller sees no handler.
    Handle<Node> parent(n->parent());
    if (InvokeOn(*n, hook)) return current.Get();
    current = parent;
  }
  return nullptr;
}

EventSystem::PointerState& EventSystem::State(long pointerId) {
  // The first use of an id creates its record. Map elements do not move on insertion, so the
  // reference stays good when a hook brings in another pointer.
  auto& s = pointers_[pointerId];
  s.data.pointerId = pointerId;
  return s;
}

const PointerEventData* EventSystem::Pointer(long pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::AnyPressed() const {
  for (const auto& [id, s] : pointers_)
    if (s.data.pressed || s.data.dragging) return true;
  return false;
}

void EventSystem::UpdateHover(PointerState& s, Node* hit) {
  std::vector<Handle<Node>> chain;
  for (Node* n = hit; n; n = n->parent()) chain.emplace_back(n);
  auto contains = [](const std::vector<Handle<Node>>& list, Node* n) {
    return std::any_of(list.begin(), list.end(), [n](const Handle<Node>& h) { return h.Get() == n; });
  };
  // The new chain is stored before any hook runs, so a hook that looks at or changes the hover
  // state meets the new one. Exits run from the innermost node outwards, enters from the outermost
  // inwards, and nodes in both chains hear nothing.
  auto old = std::move(s.hovered);
  s.hovered = chain;
  for (auto& h : old)
    if (Node* n = h.Get(); n && !contains(chain, n))
      InvokeOn(*n, [&](PointerHandler& p) { return p.OnPointerExit(s.data); });
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (Node* n = it->Get(); n && !contains(old, n))
      InvokeOn(*n, [&](PointerHandler& p) { return p.OnPointerEnter(s.data); });
}

void EventSystem::ExitAll(PointerState& s) {
  // The list is moved out first, so the hooks already find the pointer hovering nothing.
  auto old = std::move(s.hovered);
  s.hovered.clear();
  for (auto& h : old)
    if (Node* n = h.Get()) InvokeOn(*n, [&](PointerHandler& p) { return p.OnPointerExit(s.data); });
}

void EventSystem::PointerDown(long pointerId, Vector2 p) {
  PointerState& s = State(pointerId);
  PointerEventData& d = s.data;
  if (d.pressed) PointerUp(pointerId, d.position);  // a lost release: finish the old press first
  Node* hit = Raycaster::Raycast(p);
  d.delta = p - d.position;
  d.position = p;
  d.pressPosition = p;
  d.pointerCurrentRaycast = hit;
  d.pointerPressRaycast = hit;
  d.pressed = true;
  d.dragging = false;
  d.eligibleForClick = true;
  d.pointerDrag.Reset();
  s.dragTried = false;
  UpdateHover(s, hit);
  // Handlers may destroy what was hit: go through the handle from here on.
  d.pointerPress = Bubble(d.pointerPressRaycast.Get(), [&](PointerHandler& h) { return h.OnPointerDown(d); });
  // Offered from the hit node again, whether or not a node accepted the press, so a scroll view
  // can prepare even when a button inside it took OnPointerDown.
  Bubble(d.pointerPressRaycast.Get(), [&](PointerHandler& h) { return h.OnInitializePotentialDrag(d); });
}

void EventSystem::PointerMove(long pointerId, Vector2 p) {
  PointerState& s = State(pointerId);
  PointerEventData& d = s.data;
  d.delta = p - d.position;
  d.position = p;
  Node* hit = Raycaster::Raycast(p);
  d.pointerCurrentRaycast = hit;
  // A finger that is not touching hovers nothing.
  if (d.pressed || pointerId == PointerEventData::kMouse) UpdateHover(s, hit);
  if (!d.pressed) return;
  // The distance is measured from the press point, not from the last move. With the default
  // threshold of 20, a press at (100, 100) and a move to (112, 116) is exactly 20 away and starts
  // the attempt. It is made once per press: if no node accepts, dragTried blocks further attempts
  // and the click stays possible.
  if (!d.dragging && !s.dragTried && (p - d.pressPosition).Length() >= dragThreshold_) {
    s.dragTried = true;
    Node* drag = Bubble(d.pointerPressRaycast.Get(), [&](PointerHandler& h) { return h.OnBeginDrag(d); });
    if (drag) {
      d.pointerDrag = drag;
      d.dragging = true;
      d.eligibleForClick = false;
      // The press belongs to someone else (a button inside a scroll view): release it.
      if (Node* press = d.pointerPress.Get(); press && press != drag) {
        InvokeOn(*press, [&](PointerHandler& h) { return h.OnPointerUp(d); });
        d.pointerPress.Reset();
      }
    }
  }
  // The move that starts a drag also delivers its first OnDrag.
  if (d.dragging)
    if (Node* drag = d.pointerDrag.Get()) InvokeOn(*drag, [&](PointerHandler& h) { return h.OnDrag(d); });
}

void EventSystem::PointerUp(long pointerId, Vector2 p) {
  PointerState& s = State(pointerId);
  PointerEventData& d = s.data;
  if (!d.pressed) return;
  // A release at a new point is played as a move first, so a quick flick can still become a drag
  // and lose its click. The position has then caught up, which leaves a delta of zero for the
  // release hooks.
  if (p != d.position) PointerMove(pointerId, p);
  d.delta = p - d.position;
  d.position = p;
  Node* hit = Raycaster::Raycast(p);
  d.pointerCurrentRaycast = hit;
  d.pressed = false;
  if (Node* press = d.pointerPress.Get()) InvokeOn(*press, [&](PointerHandler& h) { return h.OnPointerUp(d); });
  if (d.eligibleForClick) {
    // The click starts at the common ancestor, so pressing on a button's label and releasing on
    // its icon still clicks the button.
    if (Node* clicked = Bubble(CommonAncestor(d.pointerPressRaycast.Get(), d.pointerCurrentRaycast.Get()),
                               [&](PointerHandler& h) { return h.OnPointerClick(d); }))
      OnClick(*clicked);
  }
  if (d.dragging)
    if (Node* drag = d.pointerDrag.Get()) InvokeOn(*drag, [&](PointerHandler& h) { return h.OnEndDrag(d); });
  // Cleared only after the hooks, so OnPointerUp and OnEndDrag can still see that a drag was under
  // way.
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress.Reset();
  d.pointerDrag.Reset();
  if (pointerId != PointerEventData::kMouse) ExitAll(s);
}

void EventSystem::Scroll(Vector2 p, Vector2 delta) {
  PointerState& s = State(PointerEventData::kMouse);
  s.data.position = p;
  s.data.scrollDelta = delta;
  Bubble(Raycaster::Raycast(p), [&](PointerHandler& h) { return h.OnScroll(s.data); });
  // The record outlives the event, so the wheel delta must not linger into later mouse events.
  s.data.scrollDelta = {};
}

void EventSystem::Tap(Vector2 p, long pointerId) {
  PointerDown(pointerId, p);
  PointerUp(pointerId, p);
}

void EventSystem::CancelAll() {
  for (auto& [id, s] : pointers_) {
    PointerEventData& d = s.data;
    if (d.pressed) {
      // Cleared before the hooks, so a PointerUp called from one of them returns at once instead
      // of ending the press twice.
      d.pressed = false;
      d.eligibleForClick = false;
      if (Node* press = d.pointerPress.Get()) InvokeOn(*press, [&](PointerHandler& h) { return h.OnPointerUp(d); });
      if (d.dragging)
        if (Node* drag = d.pointerDrag.Get()) InvokeOn(*drag, [&](PointerHandler& h) { return h.OnEndDrag(d); });
      d.dragging = false;
      d.pointerPress.Reset();
      d.pointerDrag.Reset();
    }
    ExitAll(s);
  }
}

void EventSystem::Reset() {
  pointers_.clear();
  dragThreshold_ = kDefaultDragThreshold;
  OnClick.Clear();
}

}  // namespace Engine
