// The game as a player starts it: the real binary, headless, from an empty
// data folder. Two figures: the time from process start to the home screen
// being shown (the loading screen's own animations run on the simulated
// clock, so this is the work of starting up, not the 1.25 s a window shows),
// and the frames per second of the game screen with the question timer
// running, taken as the difference of two runs that differ only in the
// number of frames played, so start-up cancels out. Peak RSS of the child
// is printed beside each.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
  double seconds = 0;
  long peakRssKb = 0;
  int exitCode = -1;
};

fs::path WorkDir() {
  static const fs::path dir = fs::temp_directory_path() / ("lorvane-bench-" + std::to_string(::getpid()));
  return dir;
}

// Runs the game on a fresh data folder with `script`; the child's own peak
// RSS comes from wait4, so earlier children do not mask it.
Run RunGame(const std::string& script) {
  const fs::path dir = WorkDir();
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const fs::path scriptPath = dir / "script.txt";
  std::ofstream(scriptPath) << script;
  std::vector<std::string> args{LORVANE_GAME_BINARY, "--headless",        "--assets", LORVANE_ASSETS_DIR,
                                "--data-dir",        (dir / "data").string(), "--seed",   "1",
                                "--script",          scriptPath.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  Run run;
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) == pid) {
      run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      run.peakRssKb = usage.ru_maxrss;
    }
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

void TimeToHome(benchmark::State& state) {
  long rss = 0;
  for (auto _ : state) {
    const Run run = RunGame("expect-view Home\nquit\n");
    if (run.exitCode != 0) {
      state.SkipWithError("the game did not reach the home screen");
      break;
    }
    state.SetIterationTime(run.seconds);
    rss = std::max(rss, run.peakRssKb);
  }
  state.counters["peak_rss_MB"] = static_cast<double>(rss) / 1024.0;
}
BENCHMARK(TimeToHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Home, the first level, then `frames` frames of the first question; the
// timer runs 25 s (1,500 frames) so both runs stay on a ticking question.
std::string GameScript(int frames) {
  return "expect-view Home\ntap Home/Content/Card/Play\nexpect-view Game\nframes " + std::to_string(frames) +
         "\nexpect-view Game\nquit\n";
}

void GameScreenFps(benchmark::State& state) {
  constexpr int kShort = 60;
  constexpr int kLong = 1260;
  long rss = 0;
  double fps = 0;
  for (auto _ : state) {
    const Run shortRun = RunGame(GameScript(kShort));
    const Run longRun = RunGame(GameScript(kLong));
    if (shortRun.exitCode != 0 || longRun.exitCode != 0) {
      state.SkipWithError("the game screen run failed");
      break;
    }
    const double perFrame = (longRun.seconds - shortRun.seconds) / (kLong - kShort);
    state.SetIterationTime(perFrame);
    fps = perFrame > 0 ? 1.0 / perFrame : 0;
    rss = std::max(rss, longRun.peakRssKb);
  }
  state.counters["fps"] = fps;
  state.counters["peak_rss_MB"] = static_cast<double>(rss) / 1024.0;
}
BENCHMARK(GameScreenFps)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(WorkDir());
  return 0;
}
