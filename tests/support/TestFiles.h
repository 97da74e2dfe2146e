#pragma once
// Writing fixture files: the bytes exactly as given (binary), with the parent folders made first.

#include <filesystem>
#include <fstream>
#include <string>

namespace test_support {

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace test_support
