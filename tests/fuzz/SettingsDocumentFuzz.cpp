// Fuzzes the reader of the settings document ("sts.json").

#include "fuzz/FuzzDocument.h"
#include "kitchen/rules/SettingsModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lkfuzz::CheckDocument<tolu::kitchen::SettingsModel>(data, size);
}
