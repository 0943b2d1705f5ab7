// The save pass: with nothing changed (a flag test per root, then an empty
// commit check) against a full save of all seventeen records (serialise
// every record and commit them in one transaction to a real file).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/paths.h"
#include "engine/prefs.h"
#include "storage/storage_system.h"

namespace {
using GameFramework::Localization::Language;

// Sets up its own data folder with a filled store and takes it down again, outside the timed
// loops. The pointers in records point into system, so they are valid only while it lives.
struct Store {
  std::filesystem::path dir;
  std::unique_ptr<Lorvane::Storage::StorageSystem> system;
  std::vector<GameFramework::Storage::StorageData*> records;

  Store() {
    // The process id keeps two runs at the same time apart; remove_all then clears what an earlier
    // process with the same id may have left.
    dir = std::filesystem::temp_directory_path() / ("lorvane-bench-storage-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The folder must be set and exist before the database is opened in it, and the database is
    // open before the storage system is made.
    Engine::Paths::SetDataDir(dir);
    Engine::Paths::EnsureDataDir();
    Engine::Prefs::Open(dir / "prefs.db");
    system = std::make_unique<Lorvane::Storage::StorageSystem>();
    auto& u = system->UserData();
    records = {&system->Application().Version(), &u.Player(), &u.Settings(), &u.Strategy(), &u.DailyReward(),
               &u.Rate(), &u.Guide(), &u.WinningStreak(), &u.Contrast(), &u.Other(), &u.DailyChallenge(),
               &u.DailyChallenged(), &u.Leaderboard(), &u.Adjust(), &u.Rating(), &u.Achievement(), &u.Profile()};
    // A player some weeks in: full history lists and boards.
    for (int l = 0; l < 5; ++l) {
      const auto language = static_cast<Language>(l);
      auto& queue = u.DailyChallenged().ChallengedQueue()[language];
      for (int i = 0; i < 450; ++i) queue.push_back(i * 7);
      auto& ratings = u.Rating().RatingDatas()[language];
      for (int i = 0; i < 240; ++i) ratings[i] = 10 + i % 25;
      auto& board = u.Leaderboard().FakeScoreSaveData().languageDatas[language].scoreInfos;
      for (int i = 0; i < 24; ++i) board.push_back({"ID" + std::to_string(i), i + 1, 900 - i, i % 26, true, i % 12, i % 12});
      u.Player().LevelDatas()[language][Lorvane::GameMode::Normal].unlockLevel = 120;
    }
    // Writes the filled records before the timing starts, so the idle benchmark does not measure
    // this first save.
    system->SaveStorageData();
  }
  ~Store() {
    // The reverse of the constructor: the system goes while the database is still open, and the
    // folder is deleted after the database is closed.
    system.reset();
    Engine::Prefs::Close();
    std::filesystem::remove_all(dir);
  }
};

void BM_SavePassNothingDirty(benchmark::State& state) {
  Store store;
  for (auto _ : state) store.system->SaveStorageData();
  state.counters["commits"] = 0;
}
BENCHMARK(BM_SavePassNothingDirty);

void BM_SavePassAllSeventeenRecords(benchmark::State& state) {
  Store store;
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Marks the records again before each save, since a pass with nothing marked is the idle case
    // measured above. Setting the seventeen flags is inside the timing.
    for (auto* r : store.records) r->SetIsDirty(true);
    store.system->SaveStorageData();
  }
  for (const auto& [key, text] : Engine::Prefs::Entries()) bytes += key.size() + text.size();
  state.counters["stored_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SavePassAllSeventeenRecords)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
