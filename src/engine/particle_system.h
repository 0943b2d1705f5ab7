#pragma once
// A simple 2D emitter: particles born at the node's pivot (within an optional
// radius), flying out in a cone, pulled by gravity, changing size and colour
// over their life. Simulated on Engine::Time and drawn with Engine::Random
// draws, so a seeded run repeats exactly. Positions are in the node's local
// space, so moving the node moves the living particles with it.
#include <memory>
#include <vector>

#include "engine/graphic.h"
#include "engine/sprite.h"

namespace Engine {

class ParticleSystem : public Graphic {
 public:
  struct Range {
    float min = 0, max = 0;
    constexpr bool operator==(const Range&) const = default;
  };
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float angularVelocity = 0;
  };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  // Seconds of one emission cycle; looping repeats it.
  float duration() const { return duration_; }
  void SetDuration(float s) { duration_ = s > 0.01f ? s : 0.01f; }
  bool looping() const { return looping_; }
  void SetLooping(bool v) { looping_ = v; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
  // Particles per second while playing, and a burst at the start of each cycle.
  float emissionRate() const { return emissionRate_; }
  void SetEmissionRate(float r) { emissionRate_ = r < 0 ? 0 : r; }
  int burstCount() const { return burstCount_; }
  void SetBurstCount(int n) { burstCount_ = n < 0 ? 0 : n; }
  int maxParticles() const { return maxParticles_; }
  void SetMaxParticles(int n) { maxParticles_ = n < 0 ? 0 : n; }
  Range startLifetime() const { return startLifetime_; }
  void SetStartLifetime(Range r) { startLifetime_ = r; }
  // Canvas units per second.
  Range startSpeed() const { return startSpeed_; }
  void SetStartSpeed(Range r) { startSpeed_ = r; }
  // Canvas units.
  Range startSize() const { return startSize_; }
  void SetStartSize(Range r) { startSize_ = r; }
  // Size at the end of life as a multiple of the start size.
  float endSizeScale() const { return endSizeScale_; }
  void SetEndSizeScale(float k) { endSizeScale_ = k < 0 ? 0 : k; }
  Range startRotation() const { return startRotation_; }
  void SetStartRotation(Range r) { startRotation_ = r; }
  // Degrees per second.
  Range angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Range r) { angularVelocity_ = r; }
  // Colour at birth and at death (the graphic colour multiplies both).
  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color c) { endColor_ = c; }
  // Direction of the cone (degrees, 90 = up) and its full opening angle.
  float direction() const { return direction_; }
  void SetDirection(float degrees) { direction_ = degrees; }
  float spread() const { return spread_; }
  void SetSpread(float degrees) { spread_ = degrees; }
  // Birth within this distance of the pivot.
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r < 0 ? 0 : r; }
  // Canvas units per second squared.
  Vector2 gravity() const { return gravity_; }
  void SetGravity(Vector2 g) { gravity_ = g; }
  bool useUnscaledTime() const { return useUnscaledTime_; }
  void SetUseUnscaledTime(bool v) { useUnscaledTime_ = v; }

  // ---- control ----
  void Play();
  // Stops emitting; living particles finish unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits `count` particles now (up to maxParticles).
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  // Emitting or still showing particles.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  std::size_t particleCount() const { return particles_.size(); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances the simulation by `dt` seconds (Update calls it with the frame time).
  void Simulate(float dt);

  void Start() override;
  void Update() override;
  void Draw(DrawContext& context) override;

 private:
  static float Pick(Range r);
  std::shared_ptr<Sprite> sprite_;
  float duration_ = 1;
  bool looping_ = true;
  bool playOnAwake_ = true;
  float emissionRate_ = 10;
  int burstCount_ = 0;
  int maxParticles_ = 100;
  Range startLifetime_{1, 1};
  Range startSpeed_{100, 200};
  Range startSize_{20, 20};
  float endSizeScale_ = 1;
  Range startRotation_{0, 0};
  Range angularVelocity_{0, 0};
  Color startColor_ = Color::White();
  Color endColor_{1, 1, 1, 0};
  float direction_ = 90;
  float spread_ = 360;
  float radius_ = 0;
  Vector2 gravity_{};
  bool useUnscaledTime_ = false;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
};

}  // namespace Engine
