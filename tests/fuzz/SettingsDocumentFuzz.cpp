// Fuzzes the reader of the settings document ("sts.json").

#include "core/SaveRecords.h"
#include "fuzz/FuzzDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lkfuzz::CheckDocument<savetest::SwitchesRecord>(data, size);
}
