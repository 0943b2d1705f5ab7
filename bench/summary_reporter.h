#pragma once
// The console table of Google Benchmark, plus one figure kept per benchmark
// (a throughput, a time) for the summary a program prints after the table.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  // The figure of a run; none leaves the benchmark out of the summary.
  using Pick = std::function<std::optional<double>(const Run&)>;
  explicit SummaryReporter(Pick pick) : pick(std::move(pick)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs)
      if (auto value = pick(run)) figures[run.benchmark_name()] = *value;
  }
  // 0 for a benchmark that did not run.
  double Get(const std::string& name) const {
    const auto it = figures.find(name);
    return it == figures.end() ? 0.0 : it->second;
  }

  // Runs the benchmarks of the program through this reporter; false on
  // arguments the library does not know (it has said which).
  bool Run(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(this);
    benchmark::Shutdown();
    return true;
  }

  static double ToMicroseconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return 1e-3;
      case benchmark::kMicrosecond: return 1;
      case benchmark::kMillisecond: return 1e3;
      case benchmark::kSecond: return 1e6;
    }
    return 1;
  }

 private:
  Pick pick;
  std::map<std::string, double> figures;
};
