#include "platform/text/FontData.h"

#include <fmt/core.h>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {
namespace {

std::vector<std::uint8_t> Fail(std::string* error, const std::string& why) {
  if (error != nullptr) *error = why;
  return {};
}

}  // namespace

std::vector<std::uint8_t> FontData::Load(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return Fail(error, fmt::format("cannot open {}", file.string()));
  if (size == 0) return Fail(error, fmt::format("{} is empty", file.string()));
  if (size > kMaxFontBytes) return Fail(error, fmt::format("{} is larger than a font the game reads", file.string()));
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail(error, fmt::format("cannot open {}", file.string()));
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() != size) return Fail(error, fmt::format("cannot read {} whole", file.string()));
  return bytes;
}

}  // namespace platform
