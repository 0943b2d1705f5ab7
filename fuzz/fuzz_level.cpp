// libFuzzer target: decipher and parse of level files.
#include "fuzz/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LorvaneFuzz::FuzzLevel(data, size);
  return 0;
}
