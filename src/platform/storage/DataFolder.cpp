#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/storage/IoError.h"

// Desktop Unix works the data folder out itself, and the browser's page mounts one; elsewhere SDL
// names it (and the build links SDL).
#if defined(_WIN32) || defined(__APPLE__) || defined(__ANDROID__)
#include <SDL.h>
#endif

namespace platform {
namespace {

constexpr const char* kOrganisation = "little-kitchen-studio";
constexpr const char* kApplication = "little-kitchen";
constexpr const char* kEnvironmentVariable = "LITTLE_KITCHEN_DATA";
#if defined(__EMSCRIPTEN__)
constexpr const char* kWebDataFolder = "/data";  // web/boot.js mounts IndexedDB here
#endif

std::filesystem::path& OverridePath() {
  static std::filesystem::path path;
  return path;
}

std::filesystem::path Absolute(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::path abs = std::filesystem::absolute(p, ec);
  return (ec ? p : abs).lexically_normal();
}

}  // namespace

std::filesystem::path DataFolder::PlatformPath() {
#if defined(__EMSCRIPTEN__)
  // The page mounts the browser's persistent storage here and fills it before the game starts.
  return kWebDataFolder;
#elif !defined(_WIN32) && !defined(__APPLE__) && !defined(__ANDROID__)
  // The folder SDL_GetPrefPath names on desktop Unix, worked out here because SDL's call creates it.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  if (xdg != nullptr && *xdg != '\0') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return Absolute(base / kOrganisation / kApplication);
#else
  char* pref = SDL_GetPrefPath(kOrganisation, kApplication);
  if (pref == nullptr) return {};
  std::filesystem::path result(pref);
  SDL_free(pref);
  return result.lexically_normal();
#endif
}

std::filesystem::path DataFolder::Path() {
  if (!OverridePath().empty()) return OverridePath();
  if (const char* env = std::getenv(kEnvironmentVariable); env != nullptr && *env != '\0') return Absolute(env);
  return PlatformPath();
}

void DataFolder::SetOverride(const std::filesystem::path& path) {
  OverridePath() = path.empty() ? std::filesystem::path() : Absolute(path);
}

bool DataFolder::Prepare(std::string* error) {
  auto fail = [error](std::string message) {
    if (error != nullptr) *error = std::move(message);
    return false;
  };
  const std::filesystem::path folder = Path();
  if (folder.empty())
    return fail("No data folder: pass --data-dir or set LITTLE_KITCHEN_DATA (no home folder was found)");

  std::error_code ec;
  const auto status = std::filesystem::status(folder, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
    return fail("The data folder " + folder.string() + " is not a folder");
  std::filesystem::create_directories(folder, ec);
  if (ec) return fail("Cannot create the data folder " + folder.string() + ": " + IoErrorText(ec.value()));

  const std::filesystem::path probe = folder / (".write-probe-" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail("The data folder " + folder.string() + " is not writable: " + IoErrorText(errno));
  const char byte = 0;
  const bool written = ::write(fd, &byte, 1) == 1;
  const int writeErr = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!written) return fail("The data folder " + folder.string() + " is not writable: " + IoErrorText(writeErr));
  if (error != nullptr) error->clear();
  return true;
}

}  // namespace platform
