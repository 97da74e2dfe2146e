#pragma once
// Names for downloaded files in a cache folder. The name comes from a hash of the URL, never from
// the URL or a name the server sent, so nothing from the network can pick a path: the name holds
// only hex digits, one dot and an extension of lower-case letters and digits (no separators, no
// "..", no device names such as CON or NUL).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// The 64-bit FNV-1a hash of the text; stable across runs and platforms, so a cache survives updates.
std::uint64_t UrlHash(std::string_view url);

/// "<16 hex digits>.<extension>". The extension is lower-cased and kept only when it is 1 to 8
/// letters or digits (a leading dot is dropped); anything else becomes "bin".
std::string CacheFileName(std::string_view url, std::string_view extension);

/// folder / CacheFileName(url, extension): always a direct child of folder.
std::filesystem::path CacheFilePath(const std::filesystem::path& folder, std::string_view url,
                                    std::string_view extension);

}  // namespace platform
