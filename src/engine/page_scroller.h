#pragma once
// Pages of equal size in a ScrollRect (on the same node) that the content
// snaps to when a drag ends: to the nearest page, or one page on in the
// direction of a fling. Pages run left to right (right to left when reversed)
// on a horizontal rect, top to bottom on a vertical one. The snap is eased
// over `snapDuration` on unscaled time.
#include "engine/component.h"
#include "engine/event.h"

namespace Engine {

class ScrollRect;

class PageScroller : public Component {
 public:
  int pageCount() const { return pageCount_; }
  void SetPageCount(int n);
  // Size of one page along the scroll axis; 0 = the viewport's size.
  float pageSize() const { return pageSize_; }
  void SetPageSize(float s) { pageSize_ = s < 0 ? 0 : s; }
  bool reverse() const { return reverse_; }
  void SetReverse(bool v) { reverse_ = v; }
  float snapDuration() const { return snapDuration_; }
  void SetSnapDuration(float s) { snapDuration_ = s < 0 ? 0 : s; }
  // Release speed (units per second) above which a drag turns the page.
  float flingSpeed() const { return flingSpeed_; }
  void SetFlingSpeed(float s) { flingSpeed_ = s; }

  int currentPage() const { return currentPage_; }
  // Goes to `page` (clamped), eased unless `immediate`.
  void SetPage(int page, bool immediate = false);
  void NextPage() { SetPage(currentPage_ + 1); }
  void PreviousPage() { SetPage(currentPage_ - 1); }
  bool snapping() const { return snapping_; }

  // Raised with the new page index when the current page changes.
  Event<int> OnPageChanged;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  ScrollRect* Scroll() const;
  bool Horizontal() const;
  float PageLength() const;
  // Content coordinate along the axis that shows `page`.
  float PositionOf(int page) const;
  float CurrentPosition() const;
  void SetPosition(float v);
  int NearestPage() const;
  void OnDragEnded();
  void Connect();

  int pageCount_ = 1;
  float pageSize_ = 0;
  bool reverse_ = false;
  float snapDuration_ = 0.25f;
  float flingSpeed_ = 500;
  int currentPage_ = 0;
  int dragStartPage_ = 0;
  bool snapping_ = false;
  float snapFrom_ = 0, snapTo_ = 0, snapTime_ = 0;
  Connection began_, ended_;
};

}  // namespace Engine
