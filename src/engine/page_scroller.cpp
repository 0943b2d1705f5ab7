/*
 * Pages a ScrollRect on the same node by moving its content's anchored position along one axis.
 * Connect subscribes to the start and end of a drag; the release picks a target from position and
 * velocity, and SetPage records it and either jumps or starts a snap that LateUpdate carries out.
 * PositionOf and NearestPage are inverse mappings, so a change to the sign rule in one must be
 * made in the other.
 */
#include "engine/page_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/ease.h"
#include "engine/node.h"
#include "engine/scroll_rect.h"
#include "engine/time.h"

namespace Engine {

ScrollRect* PageScroller::Scroll() const { return node().GetComponent<ScrollRect>(); }

bool PageScroller::Horizontal() const {
  ScrollRect* s = Scroll();
  return !s || s->horizontal();
}

// NearestPage divides by this, so a missing rect or a viewport without size yields 1, not 0.
float PageScroller::PageLength() const {
  if (pageSize_ > 0) return pageSize_;
  ScrollRect* s = Scroll();
  if (!s) return 1;
  const Vector2 size = s->viewport()->rectTransform().size();
  const float v = Horizontal() ? size.x : size.y;
  return v > 0 ? v : 1;
}

// With pages of 300 units, page 2 sits at -600 on a horizontal rect and at 600 when reversed or
// vertical.
float PageScroller::PositionOf(int page) const {
  const float d = PageLength() * static_cast<float>(page);
  if (Horizontal()) return reverse_ ? d : -d;
  return d;  // vertical content moves up to show later pages
}

float PageScroller::CurrentPosition() const {
  ScrollRect* s = Scroll();
  Node* c = s ? s->content() : nullptr;
  if (!c) return 0;
  const Vector2 ap = c->rectTransform().anchoredPosition();
  return Horizontal() ? ap.x : ap.y;
}

void PageScroller::SetPosition(float v) {
  ScrollRect* s = Scroll();
  Node* c = s ? s->content() : nullptr;
  if (!c) return;
  Vector2 ap = c->rectTransform().anchoredPosition();
  (Horizontal() ? ap.x : ap.y) = v;
  c->rectTransform().SetAnchoredPosition(ap);
}

int PageScroller::NearestPage() const {
  float along = CurrentPosition();
  if (Horizontal() && !reverse_) along = -along;
  // Content dragged to 460 along 300-unit pages gives 1.53 and rounds to page 2; the clamp covers
  // content pulled beyond either end.
  return std::clamp(static_cast<int>(std::lround(along / PageLength())), 0, pageCount_ - 1);
}

void PageScroller::SetPageCount(int n) {
  // At least one page keeps the range 0 to pageCount_ - 1 valid for each clamp here.
  pageCount_ = std::max(1, n);
  if (currentPage_ >= pageCount_) SetPage(pageCount_ - 1, true);
}

void PageScroller::SetPage(int page, bool immediate) {
  page = std::clamp(page, 0, pageCount_ - 1);
  if (ScrollRect* s = Scroll()) s->StopMovement();
  const bool changed = page != currentPage_;
  currentPage_ = page;
  if (immediate || snapDuration_ <= 0) {
    snapping_ = false;
    SetPosition(PositionOf(page));
  } else {
    snapping_ = true;
    snapFrom_ = CurrentPosition();
    snapTo_ = PositionOf(page);
    snapTime_ = 0;
  }
  // Raised last, so handlers see the new state, and at the start of an eased snap rather than at
  // its end.
  if (changed) OnPageChanged(page);
}

void PageScroller::Connect() {
  ScrollRect* s = Scroll();
  if (!s) return;
  began_ = s->OnDragBegan.Connect([this](const PointerEventData&) {
    snapping_ = false;
    dragStartPage_ = currentPage_;
  });
  ended_ = s->OnDragEnded.Connect([this](const PointerEventData&) { OnDragEnded(); });
}

void PageScroller::Awake() { Connect(); }

void PageScroller::OnEnable() {
  // Tries again when Awake found no ScrollRect; testing one connection is enough because Connect
  // makes both.
  if (!began_.Connected()) Connect();
}

void PageScroller::OnDragEnded() {
  ScrollRect* s = Scroll();
  const float v = s ? (Horizontal() ? s->velocity().x : s->velocity().y) : 0;
  int target = NearestPage();
  if (std::fabs(v) >= flingSpeed_) {
    // Content moving towards later pages: left on a horizontal rect (right when reversed), up on a vertical one.
    const bool forward = Horizontal() ? (reverse_ ? v > 0 : v < 0) : v > 0;
    // Counted from the page where the drag began: a fling forward from page 1 goes to page 2 even
    // if page 3 is nearest by then.
    target = std::clamp(dragStartPage_ + (forward ? 1 : -1), 0, pageCount_ - 1);
  }
  SetPage(target);
}

void PageScroller::LateUpdate() {
  if (!snapping_) return;
  if (ScrollRect* s = Scroll()) {
    // A new drag takes the content over, so the snap gives way instead of pulling against it.
    if (s->dragging()) {
      snapping_ = false;
      return;
    }
    s->StopMovement();
  }
  snapTime_ += Time::unscaledDeltaTime();
  const float t = snapDuration_ > 0 ? std::min(1.0f, snapTime_ / snapDuration_) : 1.0f;
  SetPosition(snapFrom_ + (snapTo_ - snapFrom_) * Evaluate(Ease::InOutSine, t));
  if (t >= 1) snapping_ = false;
}

}  // namespace Engine
