#include "platform/device/Memory.h"

#include <utility>

#include "platform/base/Services.h"

#if defined(__linux__)
#include <fstream>
#endif
#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

struct MemoryState {
  Memory::Source source;  // empty: the system's figure
};
Memory::Source& OverrideSource() { return Services::Current().Get<MemoryState>().source; }

#if defined(__linux__)
// statm holds sizes in pages: total program size, then the resident set.
std::optional<std::uint64_t> ResidentFromStatm() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t sizePages = 0;
  std::uint64_t residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) return std::nullopt;
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pageSize <= 0 || residentPages == 0) return std::nullopt;
  return residentPages * static_cast<std::uint64_t>(pageSize);
}
#endif

#if defined(__unix__) || defined(__APPLE__)
std::optional<std::uint64_t> PeakResident() {
  rusage usage{};
  if (::getrusage(RUSAGE_SELF, &usage) != 0 || usage.ru_maxrss <= 0) return std::nullopt;
  const auto peak = static_cast<std::uint64_t>(usage.ru_maxrss);
#if defined(__APPLE__)
  return peak;  // bytes
#else
  return peak * 1024U;  // kibibytes
#endif
}
#endif

}  // namespace

std::optional<std::uint64_t> Memory::UsedBytes() {
  // An empty answer from the replaced source is returned as it is, without asking the system.
  if (const Source& source = OverrideSource()) return source();
  return SystemUsedBytes();
}

void Memory::SetSource(Source source) { OverrideSource() = std::move(source); }

std::optional<std::uint64_t> Memory::SystemUsedBytes() {
#if defined(__linux__)
  if (const auto resident = ResidentFromStatm()) return resident;
#endif
#if defined(__unix__) || defined(__APPLE__)
  return PeakResident();
#else
  return std::nullopt;
#endif
}

}  // namespace platform
