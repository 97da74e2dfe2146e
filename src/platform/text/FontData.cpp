/*
 * Reads a font file into memory and, when it is a WOFF, rebuilds the plain font inside it. Load
 * reads the bytes and passes them to Unwrap, which works in two passes over the table directory:
 * the first adds up the output size, the second writes each table's record and data. Both passes
 * must round lengths the same way, since the buffer is sized by one and filled by the other.
 */
#include "platform/text/FontData.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

constexpr std::uint32_t kWoffSignature = 0x774F4646;  // "wOFF"
constexpr std::size_t kWoffHeader = 44;
constexpr std::size_t kWoffEntry = 20;
constexpr std::size_t kMaxFontBytes = 64U << 20U;  // no font the game ships comes near

// Big-endian read without a bounds check; the caller makes sure that at + 3 lies inside b.
std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24U) | (std::uint32_t{b[at + 1]} << 16U) | (std::uint32_t{b[at + 2]} << 8U) |
         std::uint32_t{b[at + 3]};
}
std::uint16_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>((b[at] << 8U) | b[at + 1]);
}
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (24U - 8U * i));
}
void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v) {
  out[at] = static_cast<std::uint8_t>(v >> 8U);
  out[at + 1] = static_cast<std::uint8_t>(v);
}

std::vector<std::uint8_t> Fail(std::string* error, const std::string& why) {
  if (error != nullptr) *error = why;
  return {};
}

}  // namespace

std::vector<std::uint8_t> FontData::Load(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail(error, "cannot open " + file.string());
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Unwrap hands an empty input back without a reason, so it is caught here; after this an empty
  // result means a damaged WOFF with why filled in.
  if (bytes.empty()) return Fail(error, file.string() + " is empty");
  std::string why;
  std::vector<std::uint8_t> font = Unwrap(bytes, &why);
  if (font.empty()) return Fail(error, file.string() + ": " + why);
  return font;
}

std::vector<std::uint8_t> FontData::Unwrap(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.size() < 4 || Read32(bytes, 0) != kWoffSignature) return {bytes.begin(), bytes.end()};
  if (bytes.size() < kWoffHeader) return Fail(error, "a WOFF shorter than its header");
  const std::uint32_t flavor = Read32(bytes, 4);
  const std::uint16_t tables = Read16(bytes, 12);
  if (tables == 0 || kWoffHeader + std::size_t{tables} * kWoffEntry > bytes.size())
    return Fail(error, "a WOFF whose table directory does not fit");

  // The plain font: a 12-byte header, 16 bytes per table record, then each table 4-byte aligned.
  std::size_t size = 12 + std::size_t{tables} * 16;
  for (std::size_t t = 0; t < tables; ++t) {
    const std::size_t entry = kWoffHeader + t * kWoffEntry;
    // Rounds each length up to a multiple of 4, so 5 becomes 8. The limit is tested per table,
    // before anything is allocated from lengths the file merely claims.
    size += (std::size_t{Read32(bytes, entry + 12)} + 3U) & ~std::size_t{3};
    if (size > kMaxFontBytes) return Fail(error, "a WOFF that unpacks to more than 64 MB");
  }
  std::vector<std::uint8_t> out(size, 0);
  std::uint16_t power = 1;
  std::uint16_t log2 = 0;
  // Finds the largest power of two not above tables. With 11 tables power is 8 and log2 is 3, so
  // the header fields below become 128, 3 and 176 - 128 = 48.
  while (power * 2U <= tables) {
    power = static_cast<std::uint16_t>(power * 2U);
    ++log2;
  }
  Put32(out, 0, flavor);
  Put16(out, 4, tables);
  Put16(out, 6, static_cast<std::uint16_t>(power * 16U));
  Put16(out, 8, log2);
  Put16(out, 10, static_cast<std::uint16_t>(tables * 16U - power * 16U));

  std::size_t at = 12 + std::size_t{tables} * 16;
  for (std::size_t t = 0; t < tables; ++t) {
    const std::size_t entry = kWoffHeader + t * kWoffEntry;
    const std::uint32_t tag = Read32(bytes, entry);
    const std::size_t offset = Read32(bytes, entry + 4);
    const std::size_t packed = Read32(bytes, entry + 8);
    const std::size_t length = Read32(bytes, entry + 12);
    // The offset is tested first so that the subtraction cannot wrap around.
    if (offset > bytes.size() || packed > bytes.size() - offset || packed > length)
      return Fail(error, "a WOFF table outside the file");
    const std::size_t record = 12 + t * 16;
    Put32(out, record, tag);
    Put32(out, record + 4, Read32(bytes, entry + 16));
    Put32(out, record + 8, static_cast<std::uint32_t>(at));
    Put32(out, record + 12, static_cast<std::uint32_t>(length));
    // Equal lengths mark a table stored uncompressed, which is copied as it is.
    if (packed == length) {
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), length,
                  out.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
      // Goes in as the room available and comes back as the bytes written; a table that inflates
      // to less than its stated length is refused too.
      uLongf unpacked = static_cast<uLongf>(length);
      if (uncompress(out.data() + at, &unpacked, bytes.data() + offset, static_cast<uLong>(packed)) != Z_OK ||
          unpacked != length)
        return Fail(error, "a WOFF table that does not unpack");
    }
    // The skipped padding bytes are already zero from the buffer's construction.
    at += (length + 3U) & ~std::size_t{3};
  }
  return out;
}

}  // namespace platform
