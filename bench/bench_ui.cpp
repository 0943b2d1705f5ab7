// Cost of opening a view with its show animation and closing it again with
// its hide (until its object is gone), game logic only (nothing drawn): with
// the template kept by the view system, and with the template loaded and
// parsed again every time (the first open of a view). Also the bare
// instantiation, to show what the animations and the stack add.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/builtin_components.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/time.h"
#include "engine/tween_manager.h"
#include "ui/ui_components.h"
#include "ui/view/view_element_system.h"

namespace {

using Lorvane::UI::View::ViewElementSystem;
using Lorvane::UI::View::ViewType;

const char* kView = "Lorvane/Templates/Test/TestView";

void Frame() {
  Engine::Time::Advance(1.0f / 60);
  Engine::Scene::Current().Update();
}

struct Interface {
  Interface() {
    Engine::Scene::Current().Clear();
    Engine::TweenManager::KillAll();
    Engine::RegisterBuiltinComponents();
    Lorvane::UI::RegisterUIComponents();
    Engine::Resources::SetRoot(std::filesystem::path(LORVANE_SOURCE_DIR) / "assets");
    Engine::Node& root = Engine::Scene::Current().CreateRoot("Main");
    root.rectTransform().Stretch();
    std::vector<Engine::TemplateError> errors;
    Engine::Template::Instantiate("Lorvane/Templates/Layers/GameLayer", root, errors);
    views.SetViewLoader([](ViewType, std::string_view, std::shared_ptr<Engine::Template>& out) {
      out = Engine::Resources::Load<Engine::Template>(kView);
      return out != nullptr;
    });
  }
  ~Interface() {
    Engine::Scene::Current().Clear();
    Engine::TweenManager::KillAll();
  }
  // Open, wait for the show, close, wait until the view's object is destroyed.
  int OpenAndClose(bool immediate) {
    int frames = 0;
    views.EnterView(ViewType::Home, immediate);
    while (views.IsAnimating()) Frame(), ++frames;
    views.TryQuitView(immediate);
    while (views.IsAnimating()) Frame(), ++frames;
    Frame();  // destruction is applied at the end of a frame
    return frames + 1;
  }
  ViewElementSystem views;
};

void BM_OpenCloseViewCached(benchmark::State& state) {
  Interface ui;
  ui.OpenAndClose(false);  // the first load, outside the measurement
  int frames = 0;
  for (auto _ : state) frames = ui.OpenAndClose(false);
  state.counters["frames_per_cycle"] = frames;
}
BENCHMARK(BM_OpenCloseViewCached)->Unit(benchmark::kMicrosecond);

void BM_OpenCloseViewFirstLoad(benchmark::State& state) {
  Interface ui;
  for (auto _ : state) {
    ui.views.ClearCache();
    ui.OpenAndClose(false);
  }
}
BENCHMARK(BM_OpenCloseViewFirstLoad)->Unit(benchmark::kMicrosecond);

void BM_OpenCloseViewImmediate(benchmark::State& state) {
  Interface ui;
  ui.OpenAndClose(true);
  for (auto _ : state) ui.OpenAndClose(true);
}
BENCHMARK(BM_OpenCloseViewImmediate)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplateOnly(benchmark::State& state) {
  Interface ui;
  auto prefab = Engine::Resources::Load<Engine::Template>(kView);
  std::vector<Engine::TemplateError> errors;
  for (auto _ : state) {
    auto node = prefab->Instantiate(errors);
    benchmark::DoNotOptimize(node.get());
  }
}
BENCHMARK(BM_InstantiateTemplateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
