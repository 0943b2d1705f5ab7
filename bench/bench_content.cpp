// Level file reading: decipher + parse against decipher alone and a plain
// copy of the same bytes, on the English Normal bank. Prints MB/s and the
// ratios, and leaves the parse figure for bench/csv_reader.py to compare with.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/core/data_reader.h"
#include "content/core/safety_utils.h"
#include "content/utility.h"
#include "frame/const_value.h"
#include "summary_reporter.h"

namespace {

using Lorvane::Core::SafetyUtils;

// Built by the lambda on the first call only, so the benchmarks all work on the same text, and a
// string_view taken from it stays valid until the program exits.
const std::string& PlainText() {
  static const std::string text = [] {
    std::ifstream in(std::string(LORVANE_SOURCE_DIR) + "/assets/Lorvane/Levels/English/Normal/Level.csv",
                     std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    std::string s = out.str();
    // A file that cannot be opened inserts nothing into the stream, so this one test covers both a
    // missing and an empty bank.
    if (!s.empty()) return s;
    // Without the bank, a synthetic one of the same shape.
    s = "Level,Tip,Question,Answer,Wrong1,Wrong2,Wrong3,Subject\n";
    // Gives 240 * 3 = 720 rows of eight fields, as in the header. The question is quoted because
    // it holds a comma; unquoted, it would split into two fields and shift the answers.
    for (int level = 1; level <= 240; ++level)
      for (int q = 0; q < 3; ++q)
        s += std::to_string(level) + ",False,\"Which of these is question " + std::to_string(q) +
             ", the one with a comma?\",Right answer,Wrong one,Another wrong,Last wrong,General\n";
    return s;
  }();
  return text;
}

const std::vector<std::uint8_t>& Packed() {
  static const std::vector<std::uint8_t> bytes = [] {
    const auto& t = PlainText();
    // Packed with the same key that BM_Decipher passes to Decrypt. The benchmarks call Packed()
    // before their loop, so the packing is never timed.
    return SafetyUtils::Encrypt({reinterpret_cast<const std::uint8_t*>(t.data()), t.size()}, SafetyUtils::SecretKey());
  }();
  return bytes;
}

void BM_Memcpy(benchmark::State& state) {
  const auto& in = Packed();
  std::vector<std::uint8_t> out(in.size());
  for (auto _ : state) {
    std::memcpy(out.data(), in.data(), in.size());
    // Together with ClobberMemory this makes the copy count as observed; without them the compiler
    // could drop the memcpy, whose result nobody reads.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  // The library turns this total into the bytes_per_second counter, which the reporter in main
  // reads.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

void BM_Decipher(benchmark::State& state) {
  const auto& in = Packed();
  const auto key = SafetyUtils::SecretKey();
  for (auto _ : state) benchmark::DoNotOptimize(SafetyUtils::Decrypt(in, key));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

void BM_DecipherParse(benchmark::State& state) {
  const auto& in = Packed();
  // Takes the same packed bytes as BM_Decipher, so the gap between the two is the cost of parsing.
  for (auto _ : state) benchmark::DoNotOptimize(Lorvane::Utility::Parse(in, Lorvane::GameMode::Normal));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

// The text straight into the model, without the cipher.
void BM_Parse(benchmark::State& state) {
  // The view is only sound because PlainText returns a reference to a static string. The reader is
  // also made ahead of the loop, which leaves its construction out of the figure.
  const std::string_view text = PlainText();
  const auto reader = Lorvane::Utility::CreateReader(Lorvane::GameMode::Normal);
  for (auto _ : state) benchmark::DoNotOptimize(reader->Parse(text, Lorvane::ConstValue::chapterLevelCount));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Rows only, as a CSV module would give them.
void BM_ParseCSV(benchmark::State& state) {
  const std::string_view text = PlainText();
  for (auto _ : state) benchmark::DoNotOptimize(Lorvane::Core::DataReader::ParseCSV(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_Memcpy);
BENCHMARK(BM_Decipher);
BENCHMARK(BM_DecipherParse);
BENCHMARK(BM_Parse);
BENCHMARK(BM_ParseCSV);

}  // namespace

int main(int argc, char** argv) {
  // Throughput in MB/s.
  SummaryReporter reporter([](const benchmark::BenchmarkReporter::Run& run) -> std::optional<double> {
    const auto it = run.counters.find("bytes_per_second");
    // A run without the counter stays out of the summary, and Get then returns 0 for it.
    if (it == run.counters.end()) return std::nullopt;
    return it->second.value / 1e6;
  });
  if (!reporter.Run(argc, argv)) return 1;
  const auto get = [&](const char* name) { return reporter.Get(name); };
  const double copy = get("BM_Memcpy"), decipher = get("BM_Decipher"), full = get("BM_DecipherParse"),
               parse = get("BM_Parse");
  std::printf("\nEnglish Normal file: %zu bytes\n", Packed().size());
  std::printf("  memcpy            %9.1f MB/s\n", copy);
  // Time is the inverse of throughput, so the rates are divided the other way round: memcpy at
  // 8000 MB/s and decipher at 2000 give 4.00x. The guard covers a benchmark that was filtered out
  // and reads 0.
  std::printf("  decipher          %9.1f MB/s  (%.2fx the time of memcpy)\n", decipher, decipher > 0 ? copy / decipher : 0);
  std::printf("  decipher + parse  %9.1f MB/s  (%.2fx the time of decipher alone)\n", full,
              full > 0 ? decipher / full : 0);
  std::printf("  parse (model)     %9.1f MB/s  (goal: >= 400)\n", parse);

  // For bench/csv_reader.py, which runs next in `make bench`.
  const auto out = std::filesystem::path(LORVANE_ASSETS_DIR).parent_path() / "bench_content.json";
  // If the file cannot be opened it is skipped and the exit code stays 0, since the table is
  // already printed.
  if (std::FILE* f = std::fopen(out.string().c_str(), "w")) {
    std::fprintf(f, "{\"parse_mb_per_s\": %.3f, \"decipher_parse_mb_per_s\": %.3f}\n", parse, full);
    std::fclose(f);
  }
  return 0;
}
