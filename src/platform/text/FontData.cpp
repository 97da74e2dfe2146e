#include "platform/text/FontData.h"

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
  if (ec) return Fail(error, "cannot open " + file.string());
  if (size == 0) return Fail(error, file.string() + " is empty");
  if (size > kMaxFontBytes) return Fail(error, file.string() + " is larger than a font the game reads");
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail(error, "cannot open " + file.string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() != size) return Fail(error, "cannot read " + file.string() + " whole");
  return bytes;
}

}  // namespace platform
