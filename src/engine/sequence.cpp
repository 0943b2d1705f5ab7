#include "engine/sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/tween_manager.h"

namespace Engine {

std::shared_ptr<Sequence> Sequence::Create() {
  auto s = std::make_shared<Sequence>();
  TweenManager::Add(s);
  return s;
}

void Sequence::Grow(float end) { duration_ = std::max(duration_, end); }

Sequence& Sequence::Insert(float at, const TweenPtr& tween) {
  if (!tween) return *this;
  tween->SetNested();
  items_.push_back({tween, at});
  lastStart_ = at;
  Grow(at + tween->FullDuration());
  return *this;
}

Sequence& Sequence::Append(const TweenPtr& tween) { return Insert(duration_, tween); }

Sequence& Sequence::Join(const TweenPtr& tween) {
  if (!tween) return *this;
  // After appending tweens of 1 s and 2 s this is 1, even if an interval was appended since.
  const float at = lastStart_;
  Insert(at, tween);
  lastStart_ = at;
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Grow(duration_ + std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  seconds = std::max(0.0f, seconds);
  // Tweens, callbacks and the Join point shift together, so their spacing is kept.
  for (auto& i : items_) i.start += seconds;
  for (auto& c : calls_) c.at += seconds;
  lastStart_ += seconds;
  Grow(duration_ + seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(duration_, std::move(callback)); }

Sequence& Sequence::InsertCallback(float at, Callback callback) {
  calls_.push_back({std::move(callback), at});
  Grow(at);
  return *this;
}

void Sequence::Goto(float position) {
  if (!IsActive()) return;
  // The base renders the delay, loop and start hooks; Apply is empty, so the
  // children are placed here from the sequence's local time.
  Tween::Goto(position);
  if (position < delay()) return;
  const float local = position - delay();
  int loop = 0;
  float t = local;
  if (duration_ > 0) {
    loop = static_cast<int>(std::floor(local / duration_));
    if (loops() >= 0 && loop >= loops()) {
      loop = loops() - 1;
      t = duration_;
    } else {
      t = local - static_cast<float>(loop) * duration_;
      if (t == 0 && loop > 0) {
        --loop;
        t = duration_;
      }
    }
  }
  if (loop != lastLoop_) {
    // A frame seldom lands exactly on a loop's end: finish the play just left
    // (children at their ends, its last callbacks) before the next one starts.
    if (loop > lastLoop_ && !Place(duration_, lastLoop_)) return;
    lastLocal_ = -1;  // a new play fires its callbacks again
    lastLoop_ = loop;
  }
  if (!Place(t, loop)) return;
  lastLocal_ = t;
}

bool Sequence::Place(float t, int loop) {
  for (auto& item : items_) {
    if (!item.tween->IsActive()) continue;
    if (t >= item.start) {
      const float childLocal = t - item.start;
      item.tween->Goto(childLocal);
      if (item.tween->loops() >= 0 && childLocal >= item.tween->FullDuration() && item.completedLoop != loop) {
        item.completedLoop = loop;
        // A sequence that plays once is done with the child; one that loops
        // keeps it alive, so every loop plays it again from its start.
        if (loops() == 1) {
          item.tween->Kill(true);
        } else {
          item.tween->CompletePlay();
        }
      }
    }
  }
  for (auto& c : calls_) {
    if (c.at > lastLocal_ && c.at <= t && c.callback) {
      auto cb = c.callback;
      cb();
      if (!IsActive()) return false;
    }
  }
  return true;
}

}  // namespace Engine
