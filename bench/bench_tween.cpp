// Cost of the per-frame tween and routine update with 10,000 of each active,
// printed as ns per tween (or routine) per frame.
#include <benchmark/benchmark.h>

#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tween_manager.h"
#include "engine/tweens.h"

namespace {
constexpr int kCount = 10'000;

void BM_TweenUpdate(benchmark::State& state) {
  Engine::Scene::Current().Clear();
  Engine::TweenManager::KillAll();
  std::vector<float> values(kCount);
  for (int i = 0; i < kCount; ++i) {
    // At 1/60 s per frame a duration of 1e9 s takes 6e10 frames, so no tween ends while it is
    // measured.
    auto t = Engine::Tweens::Float(0, 1, 1e9f, [&values, i](float v) { values[i] = v; });
    t->SetEase(Engine::Ease::InOutSine);
  }
  for (auto _ : state) {
    Engine::Time::Advance(1.0f / 60);
    Engine::TweenManager::Update();
  }
  // Inverted rate, that is time divided by updates: 100 frames of 10,000 tweens in 0.05 s give 50
  // ns.
  state.counters["ns_per_tween_per_frame"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The setters hold a reference to values, so the tweens must go before the vector does.
  Engine::TweenManager::KillAll();
}
BENCHMARK(BM_TweenUpdate)->Unit(benchmark::kMicrosecond);

class Host : public Engine::Component {};

void BM_RoutineUpdate(benchmark::State& state) {
  Engine::Scene::Current().Clear();
  auto& host = Engine::Scene::Current().CreateRoot("Host").AddComponent<Host>();
  // The closure dies at the end of this statement while its coroutine lives on, so the lambda must
  // not capture anything. The endless loop keeps all 10,000 routines active.
  for (int i = 0; i < kCount; ++i)
    host.StartRoutine([]() -> Engine::Routine {
      for (;;) co_await Engine::NextFrame{};
    }());
  for (auto _ : state) {
    Engine::Time::Advance(1.0f / 60);
    Engine::Scene::Current().Update();
  }
  state.counters["ns_per_routine_per_frame"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Engine::Scene::Current().Clear();
}
BENCHMARK(BM_RoutineUpdate)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
