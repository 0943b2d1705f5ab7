// Drawing costs, headless on the software renderer at 540 x 960:
//  - text layout with and without the layout cache;
//  - frames per second of a screen of about 60 images and 20 texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/text_shaper.h"

using namespace Engine;

namespace {
// Three scripts in one string: Latin with a bold tag, Arabic running right to left, and Thai,
// which is written without spaces between words.
const char* kParagraph =
    "Which of these cities is the capital of <b>Australia</b>? السؤال 3 من 10 — ภาษาไทยไม่มีการเว้นวรรค";

// BM_TextLayoutCached sets the same text, size, box, alignment and scale through a Text component,
// so change both together or their times can't be compared.
TextSettings Settings() {
  TextSettings s;
  s.text = kParagraph;
  s.fontSize = 52;
  s.rectSize = {900, 400};
  s.pixelScale = 0.5f;
  s.alignment = TextAnchor::MiddleCenter;
  return s;
}

void BM_TextLayoutUncached(benchmark::State& state) {
  const TextSettings s = Settings();
  for (auto _ : state) benchmark::DoNotOptimize(TextShaper::Layout(s).lines.size());
}
BENCHMARK(BM_TextLayoutUncached);

void BM_TextLayoutUncachedBestFit(benchmark::State& state) {
  TextSettings s = Settings();
  s.bestFit = true;
  s.minSize = 36;
  s.maxSize = 72;
  for (auto _ : state) benchmark::DoNotOptimize(TextShaper::Layout(s).lines.size());
}
BENCHMARK(BM_TextLayoutUncachedBestFit);

void BM_TextLayoutCached(benchmark::State& state) {
  auto node = Node::Create("T");
  node->rectTransform().SetSizeDelta({900, 400});
  Text& t = node->AddComponent<Text>();
  t.SetText(kParagraph);
  t.SetFontSize(52);
  t.SetAlignment(TextAnchor::MiddleCenter);
  // Does the first layout outside the timing. The loop then repeats the same request at the same
  // scale, so it measures a repeated call and not the first one.
  t.GetLayout(0.5f);
  for (auto _ : state) benchmark::DoNotOptimize(t.GetLayout(0.5f).lines.size());
}
BENCHMARK(BM_TextLayoutCached);

const char* kRounded = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120">
  <rect x="2" y="2" width="116" height="116" rx="32" fill="#FFFFFF"/></svg>)";
const char* kGem = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <path d="M16 6 H48 L60 22 L32 58 L4 22 Z" fill="#3DA5F4"/><path d="M16 6 H48 L40 22 H24 Z" fill="#FFFFFF" fill-opacity=".4"/></svg>)";

// A screen like the game's: background, cards, buttons with labels, icons.
void BuildScreen(int& images, int& texts) {
  // Counts as it builds: one background, then per row one card, four icons and one bar, 1 + 10 * 6
  // = 61 images, and 10 * 2 = 20 texts. The totals go into the report as counters.
  images = texts = 0;
  auto rounded = Sprite::FromSvg(kRounded, "rounded");
  // The rounded corner ends 2 + 32 = 34 pixels from the edge, so a border of 36 holds it whole.
  // Slicing then stretches the straight middle and not the curve.
  rounded->SetBorder({36, 36, 36, 36});
  auto gem = Sprite::FromSvg(kGem, "gem");
  Node& root = Scene::Current().CreateRoot("Screen");
  root.rectTransform().Stretch();
  root.AddComponent<Image>().SetColor(Color::FromHex(0x4B3BA8));
  ++images;
  // One label per row; the row loop indexes this array directly, so it needs at least as many
  // entries as there are rows.
  const char* labels[] = {"Play", "Riddles", "Daily challenge", "Leaderboard", "Settings", "السؤال 3 من 10",
                          "คำถามที่ 3", "Привет", "Tiếng Việt", "Shop"};
  for (int row = 0; row < 10; ++row) {
    Node& card = root.AddChild("Card");
    card.rectTransform().SetSizeDelta({980, 150});
    // Steps of 175 with cards 150 high leave gaps of 25, from 800 for row 0 down to -775 for row
    // 9.
    card.rectTransform().SetAnchoredPosition({0, 800.0f - row * 175});
    auto& bg = card.AddComponent<Image>();
    bg.SetSprite(rounded);
    bg.SetType(Image::Type::Sliced);
    ++images;
    for (int k = 0; k < 4; ++k) {
      Node& icon = card.AddChild("Icon");
      icon.rectTransform().SetSizeDelta({80, 80});
      icon.rectTransform().SetAnchoredPosition({-420.0f + k * 100, 0});
      icon.AddComponent<Image>().SetSprite(gem);
      ++images;
    }
    Node& bar = card.AddChild("Bar");
    bar.rectTransform().SetSizeDelta({200, 20});
    bar.rectTransform().SetAnchoredPosition({350, -50});
    auto& fill = bar.AddComponent<Image>();
    fill.SetColor(Color::FromHex(0xFFC83D));
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    fill.SetFillAmount(0.1f * static_cast<float>(row));
    ++images;
    for (int k = 0; k < 2; ++k) {
      Node& label = card.AddChild("Label");
      label.rectTransform().SetSizeDelta({400, 60});
      label.rectTransform().SetAnchoredPosition({150, k == 0 ? 25.0f : -25.0f});
      auto& t = label.AddComponent<Text>();
      t.SetText(k == 0 ? labels[row] : "<color=#5B4BDB>Level</color> " + std::to_string(row + 1));
      t.SetFontSize(k == 0 ? 44 : 32);
      t.SetColor(Color::FromHex(0x1F2340));
      ++texts;
    }
  }
}

void BM_FrameDrawScreen(benchmark::State& state) {
  ApplicationOptions o;
  o.headless = true;
  o.windowWidth = 540;
  o.windowHeight = 960;
  auto app = std::make_unique<Application>(o);
  // Renderer is built on the opened application, so a failure must end the benchmark here; the
  // library reports the message instead of a time.
  if (!app->Open()) {
    state.SkipWithError("no video");
    return;
  }
  auto renderer = std::make_unique<Renderer>(*app);
  int images = 0, texts = 0;
  BuildScreen(images, texts);
  renderer->Render(app->renderer());  // rasterise once, as the first frame of a screen does
  for (auto _ : state) renderer->Render(app->renderer());
  // A rate counter is divided by the elapsed time: 120 frames in 0.5 s give 240 fps.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["images"] = images;
  state.counters["texts"] = texts;
  state.counters["drawCalls"] = renderer->drawCalls();
  // The library may call this function several times with growing iteration counts, so the scene
  // must be empty again for the next BuildScreen. The renderer was built on the application and
  // goes before it.
  Scene::Current().Clear();
  renderer.reset();
  app.reset();
}
// Real time also sets the base of the fps rate, which would otherwise be per second of CPU time.
BENCHMARK(BM_FrameDrawScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
