#pragma once
// A tween made of tweens and callbacks placed on one timeline.
#include <memory>
#include <vector>

#include "engine/tween.h"

namespace Engine {

class Sequence : public Tween {
 public:
  // Creates a sequence that plays from the next frame.
  static std::shared_ptr<Sequence> Create();

  // Places `tween` after everything so far.
  Sequence& Append(const TweenPtr& tween);
  // Places `tween` at the start of the last appended item, playing alongside it.
  Sequence& Join(const TweenPtr& tween);
  // Places `tween` at `atPosition` seconds.
  Sequence& Insert(float atPosition, const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float atPosition, Callback callback);

  void Goto(float position) override;

  Sequence() : Tween(0) { SetEase(Ease::Linear); }

 protected:
  void Apply(float) override {}

 private:
  struct Item {
    TweenPtr tween;
    float start;
    int completedLoop = -1;  // the last loop in which it reached its end
  };
  struct Call {
    Callback callback;
    float at;
  };
  void Grow(float end);
  // Places the children at local time `t` of play `loop` and fires the
  // callbacks passed since the last placement; false once the sequence died.
  bool Place(float t, int loop);

  std::vector<Item> items_;
  std::vector<Call> calls_;
  float lastStart_ = 0;
  float lastLocal_ = -1;
  int lastLoop_ = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace Engine
