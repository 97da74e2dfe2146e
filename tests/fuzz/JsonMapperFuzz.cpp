// Fuzzes the object mapper over a nested record with lists of records and of strings, shaped like
// the per-cuisine progress document ("gp.json"); also the nesting cap of the JSON reader.

#include "core/SaveRecords.h"
#include "fuzz/FuzzDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lkfuzz::CheckDocument<savetest::GameRecord>(data, size);
}
