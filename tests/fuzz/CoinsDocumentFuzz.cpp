// Fuzzes the reader of the coin document ("tkm.json"): any bytes, never a crash, and no accepted
// balance outside 0..MaxCoins.

#include "fuzz/FuzzDocument.h"
#include "kitchen/rules/ProgressModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tolu::kitchen::ProgressModel;
  return lkfuzz::CheckDocument<ProgressModel>(
      data, size, [](const ProgressModel& r) { return r.c >= 0 && r.c <= ProgressModel::MaxCoins; });
}
