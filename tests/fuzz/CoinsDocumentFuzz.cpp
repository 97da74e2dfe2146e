// Fuzzes the reader of the coin document ("tkm.json"): any bytes, never a crash, and no accepted
// balance outside 0..1e9.

#include "core/SaveRecords.h"
#include "fuzz/FuzzDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lkfuzz::CheckDocument<savetest::CoinsRecord>(
      data, size, [](const savetest::CoinsRecord& r) { return r.c >= 0 && r.c <= 1'000'000'000; });
}
