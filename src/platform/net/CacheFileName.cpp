/*
 * Builds cache file names from a URL hash and a checked extension; CacheFilePath joins the result
 * to the folder.
 */
#include "platform/net/CacheFileName.h"

#include <cctype>

namespace platform {

std::uint64_t UrlHash(std::string_view url) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : url) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string CacheFileName(std::string_view url, std::string_view extension) {
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  std::string ext;
  for (char c : extension) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) || u > 0x7f) {
      ext.clear();
      break;
    }
    ext += static_cast<char>(std::tolower(u));
  }
  // A refused character has emptied ext by now, so "tar.gz" stops at its dot and becomes "bin",
  // while "JPEG" arrives here as "jpeg" and is kept.
  if (ext.empty() || ext.size() > 8 || ext.size() != extension.size()) ext = "bin";

  static constexpr char kHex[] = "0123456789abcdef";
  std::string name(16, '0');
  std::uint64_t hash = UrlHash(url);
  // Fills from the right, lowest four bits first, so a small hash keeps its leading zeros.
  for (int i = 15; i >= 0; --i) {
    name[static_cast<std::size_t>(i)] = kHex[hash & 0xfu];
    hash >>= 4;
  }
  return name + "." + ext;
}

std::filesystem::path CacheFilePath(const std::filesystem::path& folder, std::string_view url,
                                    std::string_view extension) {
  return folder / CacheFileName(url, extension);
}

}  // namespace platform
