#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/base/Services.h"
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

// The lock these services hold: its file and the folder it claims; fd -1 when none.
struct Claim {
  int fd = -1;
  std::filesystem::path folder;
};

// The run's data folder: the override, and the claim, which is dropped with the services.
struct DataFolderHold {
  std::filesystem::path overridePath;
  Claim claim;
  DataFolderHold() = default;
  DataFolderHold(const DataFolderHold&) = delete;
  DataFolderHold& operator=(const DataFolderHold&) = delete;
  ~DataFolderHold() {
    if (claim.fd >= 0) ::close(claim.fd);
  }
};

DataFolderHold& Hold() { return Services::Current().Get<DataFolderHold>(); }
std::filesystem::path& OverridePath() { return Hold().overridePath; }
Claim& Held() { return Hold().claim; }

bool IsFull(int err) {
#ifdef EDQUOT
  if (err == EDQUOT) return true;
#endif
  return err == ENOSPC;
}

// Why a file cannot be made in an existing folder. Some file systems (such as /proc) answer that the
// folder does not exist; say what it means instead.
std::string CannotWrite(const std::filesystem::path& folder, int err) {
  if (err == ENOENT) return "The data folder " + folder.string() + " is not writable: files cannot be made in it";
  return "The data folder " + folder.string() + " is not writable: " + IoErrorText(err);
}

// Probes a start left behind when it was killed during its check; the folder is ours, so every
// probe in it is stale.
void RemoveStaleProbes(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (!it->path().filename().string().starts_with(".write-probe-")) continue;
    std::error_code removeError;
    std::filesystem::remove(it->path(), removeError);
  }
}

std::filesystem::path Absolute(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::path abs = std::filesystem::absolute(p, ec);
  // Normalising works on the text alone, so it also suits a folder that does not exist yet:
  // "/srv/a/../b" becomes "/srv/b". If no absolute path can be formed, the given one is used.
  return (ec ? p : abs).lexically_normal();
}

}  // namespace

std::filesystem::path DataFolder::PlatformPath() {
#if defined(__EMSCRIPTEN__)
  // The page mounts the browser's persistent storage here and fills it before the game starts.
  return kWebDataFolder;
#elif !defined(_WIN32) && !defined(__APPLE__) && !defined(__ANDROID__)
  // The folder SDL_GetPrefPath names on desktop Unix, worked out here because SDL's call creates it.
  // The XDG rules say a relative XDG_DATA_HOME is invalid and to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute()) {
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
  // Made absolute now, so a later change of the working directory does not shift the folder.
  OverridePath() = path.empty() ? std::filesystem::path() : Absolute(path);
}

void DataFolder::Release() {
  Claim& claim = Held();
  if (claim.fd >= 0) ::close(claim.fd);  // closing drops the lock
  claim = Claim{};
}

DataFolderState DataFolder::Prepare(std::string* error, std::string* warning) {
  auto fail = [error](DataFolderState state, std::string message) {
    if (error != nullptr) *error = std::move(message);
    return state;
  };
  if (warning != nullptr) warning->clear();
  const std::filesystem::path folder = Path();
  if (folder.empty())
    return fail(DataFolderState::Refused,
                "No data folder: pass --data-dir or set LITTLE_KITCHEN_DATA (no home folder was found)");

  std::error_code ec;
  const auto status = std::filesystem::status(folder, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
    return fail(DataFolderState::Refused, fmt::format("The data folder {} is not a folder", folder.string()));
  std::filesystem::create_directories(folder, ec);
  if (ec)
    return fail(DataFolderState::Refused,
                fmt::format("Cannot create the data folder {}: {}", folder.string(), IoErrorText(ec.value())));

  Claim& claim = Held();
  if (claim.fd >= 0 && claim.folder != folder) Release();
  if (claim.fd < 0) {
    const std::filesystem::path lockFile = folder / ".lock";
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      // A full disk cannot hold a new lock file; the game still plays, unguarded, on readable saves.
      if (!IsFull(errno)) return fail(DataFolderState::Refused, CannotWrite(folder, errno));
    } else {
      int locked = 0;
      while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
      }
      if (locked != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
          return fail(
              DataFolderState::InUse,
              fmt::format(
                  "Little Kitchen is already running with the data folder {}: close it first (nothing was changed)",
                  folder.string()));
        return fail(DataFolderState::Refused,
                    fmt::format("Cannot claim the data folder {}: {}", folder.string(), IoErrorText(err)));
      }
      claim.fd = fd;
      claim.folder = folder;
    }
  }
  RemoveStaleProbes(folder);

  const std::filesystem::path probe = folder / (".write-probe-" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  int err = fd < 0 ? errno : 0;
  if (fd >= 0) {
    const char byte = 0;
    if (::write(fd, &byte, 1) != 1) err = errno;
    ::close(fd);
    ::unlink(probe.c_str());
  }
  if (err != 0 && !IsFull(err)) return fail(DataFolderState::Refused, CannotWrite(folder, err));
  if (err != 0 && warning != nullptr)
    *warning = "The data folder " + folder.string() + " is full: playing on, but nothing can be saved until there is room";
  if (error != nullptr) error->clear();
  return DataFolderState::Ready;
}

}  // namespace platform
