/*
 * Runs each loop as two tweens: a half-period approach to the start value, whose completion
 * callback creates the endless yoyo swing. Both go into one list, which Stop kills and IsPlaying
 * scans. Play calls Stop first, so a replay never stacks loops on a node.
 */
#include "ui/logo_animation.h"

#include <memory>

#include "engine/random.h"
#include "engine/tweens.h"

namespace Lorvane::UI {

namespace {
Engine::TweenPtr ChannelTween(Engine::Node& node, bool angle, float end, float duration) {
  return angle ? Engine::Tweens::Rotate(node, end, duration) : Engine::Tweens::Scale(node, end, duration);
}
}  // namespace

void LogoAnimation::Start() {
  if (playOnAwake) Play();
}

void LogoAnimation::Loop(Engine::Node* target, Channel channel, float period, float startValue, float endValue) {
  if (!target) return;
  const bool angle = channel == Channel::Angle;
  const float half = period / 2;
  Engine::Handle<Engine::Node> node(target);
  Engine::Handle<LogoAnimation> self(this);
  auto first = ChannelTween(*target, angle, startValue, half);
  first->SetEase(Engine::Ease::InOutSine);
  // The callback runs later, when the component or the node may be gone, so it captures handles
  // and checks both.
  first->OnComplete([self, node, angle, half, endValue] {
    if (!self || !node) return;
    auto swing = ChannelTween(*node, angle, endValue, half);
    // Each leg lasts half the period: the left light (period 4) takes 2 s to reach -5, 2 s to 15,
    // 2 s back.
    swing->SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo);
    self->tweens.push_back(swing);
  });
  tweens.push_back(first);
}

void LogoAnimation::Play() {
  Stop();
  Loop(leftLight.Get(), Channel::Angle, 4, -5, 15);
  Loop(rightLight.Get(), Channel::Angle, 5, 10, -10);
  Loop(hand.Get(), Channel::Angle, 1, 10, -5);
  Loop(flash.Get(), Channel::Scale, 2, 0.9f, 1.1f);
  for (auto& star : stars) {
    const float r1 = Engine::Random::value();
    const float r2 = Engine::Random::value();
    const float r3 = Engine::Random::value();
    // Random values of 0.5 give a period of 1.5 s and a scale swinging between 0.6 and 1.15.
    Loop(star.Get(), Channel::Scale, 1 + r1, 0.5f + 0.2f * r2, 1.1f + 0.1f * r3);
  }
}

void LogoAnimation::Stop() {
  // A copy: killing the first half of a loop must not start its swing.
  auto running = std::move(tweens);
  tweens.clear();
  for (auto& t : running) KillTween(t);
}

bool LogoAnimation::IsPlaying() const {
  // Finished first halves stay listed until Stop, so a non-empty list alone does not mean playing.
  for (const auto& t : tweens)
    if (t && t->IsActive()) return true;
  return false;
}

}  // namespace Lorvane::UI
