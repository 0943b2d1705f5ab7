#include <gtest/gtest.h>

#include <filesystem>

#include "content_test_support.h"
#include "fuzz/fuzz_harness.h"

namespace {

namespace fs = std::filesystem;

// Every committed input, each through the target it was found with; a fault
// aborts the test program just as it would stop the fuzzer.
void Replay(const std::string& folder, void (*target)(const std::uint8_t*, std::size_t)) {
  int inputs = 0;
  for (const auto& entry : fs::directory_iterator(std::string(LORVANE_FUZZ_CORPUS_DIR) + "/" + folder)) {
    const auto bytes = ContentTest::Bytes(ContentTest::ReadFile(entry.path()));
    SCOPED_TRACE(entry.path().filename().string());
    target(bytes.data(), bytes.size());
    ++inputs;
  }
  EXPECT_GT(inputs, 0);
}

TEST(FuzzCorpusTest, LevelInputsReplay) { Replay("level", LorvaneFuzz::FuzzLevel); }
TEST(FuzzCorpusTest, ConfigInputsReplay) { Replay("config", LorvaneFuzz::FuzzConfig); }

}  // namespace
