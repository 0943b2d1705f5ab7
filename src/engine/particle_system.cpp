/*
 * Keeps the living particles in one vector and draws them as a single mesh. Play resets the
 * emission cycle and fires the first burst; after that Update calls Simulate each frame, which
 * moves and removes old particles before it emits new ones. Emission is tracked by cycleTime_, the
 * place in the current cycle, and emitDebt_, the fraction of a particle still owed. Stopping ends
 * emission only, so Simulate goes on ageing what is left.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_context.h"
#include "engine/random.h"
#include "engine/time.h"

namespace Engine {
namespace {
constexpr float kDeg = 3.14159265358979f / 180.0f;
}

float ParticleSystem::Pick(Range r) {
  // An empty or inverted range returns min without using a random draw, so changing a range to a
  // fixed value shifts the draws that follow in a seeded run.
  if (r.max <= r.min) return r.min;
  return Random::Range(r.min, r.max);
}

void ParticleSystem::Start() {
  if (playOnAwake_) Play();
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  Emit(burstCount_);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
    Particle p;
    const float angle = (direction_ + Random::Range(-spread_ / 2, spread_ / 2)) * kDeg;
    const float speed = Pick(startSpeed_);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    if (radius_ > 0) {
      const float a = Random::Range(0.0f, 360.0f) * kDeg;
      // The square root spreads births evenly over the disc's area: a draw of 0.25 lands at half
      // the radius, the circle that holds a quarter of the area.
      const float d = radius_ * std::sqrt(Random::value());
      p.position = {std::cos(a) * d, std::sin(a) * d};
    }
    // The lower bound keeps the division by lifetime in Draw away from zero.
    p.lifetime = std::max(0.01f, Pick(startLifetime_));
    p.size = Pick(startSize_);
    p.rotation = Pick(startRotation_);
    p.angularVelocity = Pick(angularVelocity_);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity_ * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  float remaining = dt;
  while (remaining > 0) {
    // A frame that crosses the end of a cycle is split there. With a duration of 1, cycleTime_ at
    // 0.9 and dt 0.3, the steps are 0.1 and 0.2 with the next burst between them.
    const float step = std::min(remaining, duration_ - cycleTime_);
    emitDebt_ += emissionRate_ * step;
    // At rate 10 and steps of 0.016 the debt grows by 0.16, so the seventh step reaches 1.12,
    // emits one particle and keeps 0.12. Particles refused by maxParticles_ are still paid off, so
    // they don't pile up for later.
    const int n = static_cast<int>(emitDebt_);
    if (n > 0) {
      Emit(n);
      emitDebt_ -= static_cast<float>(n);
    }
    cycleTime_ += step;
    remaining -= step;
    if (cycleTime_ >= duration_) {
      if (!looping_) {
        playing_ = false;
        break;
      }
      cycleTime_ = 0;
      Emit(burstCount_);
    }
  }
}

void ParticleSystem::Update() { Simulate(useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Draw(DrawContext& ctx) {
  if (particles_.empty()) return;
  const Texture* tex = nullptr;
  if (sprite_) {
    float largest = 0;
    for (const Particle& p : particles_) largest = std::max(largest, p.size * std::max(1.0f, endSizeScale_));
    // One raster for every particle: a size step of 8 pixels keeps the cache small.
    const int px = std::max(8, static_cast<int>(std::ceil(largest * ctx.pixelScale() / 8)) * 8);
    tex = sprite_->GetTexture(ctx.renderer(), px, px);
    if (!tex) return;
  }
  const Rect uv = sprite_ ? sprite_->uv() : Rect{0, 0, 1, 1};
  Mesh m;
  m.triangles.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float size = p.size * (1 + (endSizeScale_ - 1) * t);
    const Color c = Color::Lerp(startColor_, endColor_, t);
    // Both terms already carry half the size, so the corners below are the rotated half-extents.
    const float r = p.rotation * kDeg, cs = std::cos(r) * size / 2, sn = std::sin(r) * size / 2;
    // Local space is centred on the pivot: that is where particles are born.
    const Vector2 centre = p.position;
    // Corners bottom-left, bottom-right, top-right, top-left, rotated.
    const Vector2 bl = centre + Vector2{-cs + sn, -sn - cs}, br = centre + Vector2{cs + sn, sn - cs};
    const Vector2 tr = centre + Vector2{cs - sn, sn + cs}, tl = centre + Vector2{-cs - sn, -sn + cs};
    const MeshVertex v[4] = {{bl, {uv.x, uv.y}, c},
                             {br, {uv.xMax(), uv.y}, c},
                             {tr, {uv.xMax(), uv.yMax()}, c},
                             {tl, {uv.x, uv.yMax()}, c}};
    // Two triangles sharing the bottom-left to top-right diagonal, six vertices as reserved above.
    m.triangles.insert(m.triangles.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
  }
  ctx.DrawMesh(tex, m, color());
}

}  // namespace Engine
