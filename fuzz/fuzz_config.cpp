// libFuzzer target: the game configuration reader.
#include "fuzz/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LorvaneFuzz::FuzzConfig(data, size);
  return 0;
}
