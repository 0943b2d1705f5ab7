// The simulated weekly board: filling 999 entries (goal <= 2 ms) and the
// advance after a level (goal <= 0.5 ms), beside sorting 999 plain integers
// as the floor of anything that ranks a board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/resources.h"
#include "leaderboard/fake_score_updater.h"
#include "leaderboard/fake_score_utility.h"
#include "leaderboard/leaderboard_links.h"
#include "leaderboard/leaderboard_manager.h"
#include "summary_reporter.h"

namespace {

namespace lb = Lorvane::Leaderboard;

// The packaged name lists, loaded once as the game's manager caches them.
lb::LeaderboardManager& Manager() {
  // Built on first use and never deleted, so it outlives the benchmarks. The assets root and the
  // seed are set before the manager is constructed, and the profile link answers with the same
  // Nova that the benchmarks pass to FillScoreInfos.
  static lb::LeaderboardManager* manager = [] {
    Engine::Resources::SetRoot(LORVANE_SOURCE_DIR "/assets");
    Engine::Random::Seed(42);
    auto* m = new lb::LeaderboardManager();
    lb::LeaderboardLinks::Current().profileId = [] { return std::string("Nova"); };
    return m;
  }();
  return *manager;
}

void BM_SortPlainIntegers(benchmark::State& state) {
  std::vector<int> source(lb::FakeScoreUtility::scoreListUserCount);
  for (auto& v : source) v = Engine::Random::Range(0, 5000);
  for (auto _ : state) {
    // Each pass sorts a fresh copy, since a second sort of one vector would meet data already in
    // order. The copy is therefore part of the floor.
    std::vector<int> copy = source;
    std::sort(copy.begin(), copy.end(), std::greater<>());
    benchmark::DoNotOptimize(copy.data());
  }
}

void BM_FillBoard(benchmark::State& state) {
  // Called for its setup alone, so that the static function below runs with the assets root, the
  // seed and the profile link in place.
  Manager();
  for (auto _ : state) {
    auto board = lb::FakeScoreUtility::FillScoreInfos("Nova", {});
    benchmark::DoNotOptimize(board.data());
  }
}

void BM_UpdateAfterLevel(benchmark::State& state) {
  Manager();
  auto board = lb::FakeScoreUtility::FillScoreInfos("Nova", {});
  for (auto _ : state) {
    // The result is the input of the next pass, so the board keeps advancing instead of starting
    // again from the filled one.
    board = lb::FakeScoreUpdater::Update(board, 30, 4);
    benchmark::DoNotOptimize(board.data());
  }
}

// The whole path of a finished level: clones of the board, the advance, and
// the compact form written into the record.
void BM_AddRating(benchmark::State& state) {
  auto& manager = Manager();
  // Loaded once, outside the timing. The loop passes the same 30 and 4 as BM_UpdateAfterLevel, so
  // the difference between the two shows what the path through the manager adds.
  manager.LoadFakeScores(GameFramework::Localization::Language::English);
  for (auto _ : state) manager.AddRating(30, 4);
}

BENCHMARK(BM_SortPlainIntegers);
BENCHMARK(BM_FillBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateAfterLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddRating)->Unit(benchmark::kMicrosecond);


}  // namespace

int main(int argc, char** argv) {
  // Real time per iteration in microseconds.
  SummaryReporter reporter([](const benchmark::BenchmarkReporter::Run& run) -> std::optional<double> {
    if (run.iterations <= 0) return std::nullopt;
    return run.GetAdjustedRealTime() * SummaryReporter::ToMicroseconds(run.time_unit);
  });
  if (!reporter.Run(argc, argv)) return 1;
  const auto get = [&](const char* name) { return reporter.Get(name); };
  const double sort = get("BM_SortPlainIntegers"), fill = get("BM_FillBoard"), update = get("BM_UpdateAfterLevel"),
               rating = get("BM_AddRating");
  const auto ratio = [&](double v) { return sort > 0 ? v / sort : 0.0; };
  std::printf("\nSimulated board of 999 entries:\n");
  std::printf("  sort 999 ints (floor)   %8.1f us\n", sort);
  std::printf("  fill                    %8.1f us  (%.0fx the floor; goal <= 2000 us)\n", fill, ratio(fill));
  std::printf("  update after a level    %8.1f us  (%.0fx the floor; goal <= 500 us)\n", update, ratio(update));
  std::printf("  AddRating (with record) %8.1f us  (%.0fx the floor)\n", rating, ratio(rating));
  return 0;
}
