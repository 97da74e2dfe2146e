// Fuzzes the header check that runs on every downloaded picture before it is decoded: any bytes,
// never a crash or a read past the end, a header read only with a real size, and the check agreeing
// with the header it read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly size bytes, so the address sanitizer sees any read past the end.
  const std::vector<std::uint8_t> bytes(data, data + size);
  const auto header = platform::ReadImageHeader(bytes.data(), bytes.size());
  if (header && (header->width == 0 || header->height == 0)) __builtin_trap();
  const platform::ImageLimits limits;
  std::string error;
  const bool ok = platform::CheckImageHeader(bytes.data(), bytes.size(), limits, &error);
  const bool fits = header && header->width <= limits.maxWidth && header->height <= limits.maxHeight;
  if (ok != fits) __builtin_trap();
  if (!ok && error.empty()) __builtin_trap();  // every refusal says why
  return 0;
}
