// Fuzzes the reader of the promotion document the game downloads: any bytes from the network, never
// a crash, every refusal says why, and an accepted document writes back as the same document.

#include "fuzz/FuzzDocument.h"
#include "shell/ToluServerModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lkfuzz::CheckDocument<tolu::ToluServerModel>(data, size, [](const tolu::ToluServerModel&) { return true; });
}
