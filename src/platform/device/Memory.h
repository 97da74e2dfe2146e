#pragma once
// The process's used memory, for the debug overlay. Where the counter comes from depends on the
// system: on Linux the resident set (resident pages x page size, /proc/self/statm); on other POSIX
// systems, and on Linux without /proc, the peak resident set from getrusage, a high-water mark
// rather than the figure of the moment; elsewhere (Windows, browsers without it) there is none.

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

class Memory {
 public:
  using Source = std::function<std::optional<std::uint64_t>()>;

  // Bytes of memory the process uses now; none where the system has no such counter.
  static std::optional<std::uint64_t> UsedBytes();
  // Replaces where UsedBytes reads from (tests); an empty function restores the system's counter.
  static void SetSource(Source source);
  // The system's counter itself, as described above; none when it cannot be read.
  static std::optional<std::uint64_t> SystemUsedBytes();
};

}  // namespace platform
