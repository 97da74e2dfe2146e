#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <chrono>
#include <ctime>

#include "platform/base/Log.h"
#include "platform/device/Clock.h"
#include "platform/storage/IoError.h"

namespace platform {
namespace {

// Returns false so that a caller can report and return in one statement; a null error pointer just
// drops the message.
bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// Flushes a folder's entries (a rename inside it) to the device. Some file systems cannot flush a
// folder and say so with EINVAL; that is not a failure.
#ifdef __EMSCRIPTEN__
// In the browser the data folder lives in memory and the page copies it into the browser's
// persistent storage (IndexedDB) in one transaction, so a closed tab keeps the whole old or the
// whole new state; this asks the page for that copy (it runs later and never overlaps another).
int SyncFolder(const std::filesystem::path&) {
  EM_ASM({
    if (Module.lkPersist) Module.lkPersist();
  });
  return 0;
}
#else
int SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int err = 0;
  if (::fsync(fd) != 0 && errno != EINVAL) err = errno;
  ::close(fd);
  return err;
}
#endif

// One write may take only part of the data. If 60 of 100 bytes go through, the next round starts
// at offset 60 with 40 left.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are tried
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      // A write of zero bytes sets no errno, yet the caller builds its message from it, so a
      // reason is supplied here.
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string TimeStamp() {
  const std::time_t t = std::chrono::system_clock::to_time_t(Clock::Now());
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  const std::string what = "Could not save " + path.string() + ": ";
  const std::string name = path.filename().string();
  if (name.empty() || name == "." || name == "..") return Fail(error, what + "the path names no file");
  const std::filesystem::path folder = FolderOf(path);

  // A unique hidden name beside the target, so the rename never crosses devices.
  static unsigned counter = 0;
  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = folder / ("." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0)
    return Fail(error,
                fmt::format("{}cannot create a temporary file in {}: {}", what, folder.string(), IoErrorText(errno)));

  auto abandon = [&](std::string step, int err) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return Fail(error, fmt::format("{}{}: {}", what, step, IoErrorText(err)));
  };

  // The new document keeps the old one's permissions.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

  if (!WriteAll(fd, bytes)) return abandon("writing failed", errno);
  if (::fsync(fd) != 0) return abandon("flushing to the device failed", errno);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return abandon("writing failed", errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return abandon("replacing the old file failed", errno);

  // The document is in place; a folder that cannot be flushed only weakens the guarantee on power loss.
  if (const int err = SyncFolder(folder); err != 0)
    Log::Warn("Saved {} but could not flush its folder: {}", path.string(), IoErrorText(err));
  if (error != nullptr) error->clear();
  return true;
}

FileRead AtomicFile::ReadLimited(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  FileRead result;
  auto fail = [&](FileReadOutcome outcome, const std::string& why) {
    result.outcome = outcome;
    result.error = "Could not read " + path.string() + ": " + why;
    return result;
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // No file there, or a part of the path is no folder: nothing is stored under the name.
    if (errno == ENOENT || errno == ENOTDIR) return result;
    return fail(FileReadOutcome::Failed, IoErrorText(errno));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail(FileReadOutcome::Failed, IoErrorText(errno));
  if (S_ISDIR(info.st_mode)) return fail(FileReadOutcome::NotAFile, IoErrorText(EISDIR));
  if (!S_ISREG(info.st_mode)) return fail(FileReadOutcome::NotAFile, "it is a device, pipe or socket, not a file");
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > maxBytes)
    return fail(FileReadOutcome::TooLarge, fmt::format("larger than {} bytes", maxBytes));

  // The file may grow while it is read: never take more than the cap.
  result.text.reserve(static_cast<std::size_t>(size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(FileReadOutcome::Failed, IoErrorText(errno));
    }
    if (n == 0) break;
    result.text.append(buffer, static_cast<std::size_t>(n));
    if (result.text.size() > maxBytes) {
      result.text.clear();
      return fail(FileReadOutcome::TooLarge, fmt::format("larger than {} bytes", maxBytes));
    }
  }
  result.outcome = FileReadOutcome::Read;
  return result;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string* error) {
  FileRead read = ReadLimited(path);
  if (error != nullptr) *error = read.error;
  if (read.outcome != FileReadOutcome::Read) return std::nullopt;
  return std::move(read.text);
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& path, std::string* error) {
  const std::string what = "Could not move " + path.string() + " aside: ";
  std::error_code ec;
  // Looks at the link itself and not its target, so a symbolic link that points nowhere still
  // counts as existing and can be moved.
  const auto status = std::filesystem::symlink_status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    Fail(error, what + "it does not exist");
    return std::nullopt;
  }

  const std::string base = path.string() + ".bad-" + TimeStamp();
  for (int n = 0; n < 1000; ++n) {
    const std::filesystem::path aside = n == 0 ? base : base + "-" + std::to_string(n);
    // A hard link claims the new name only if it is free; then the old name goes.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      if (::unlink(path.c_str()) != 0) {
        // The old name could not be removed, so the new one is withdrawn and the file keeps its
        // single old name.
        const int err = errno;
        ::unlink(aside.c_str());
        Fail(error, what + IoErrorText(err));
        return std::nullopt;
      }
    } else if (errno == EEXIST) {
      continue;
    } else {
      // No hard links here (some storage cannot): check the name, then rename.
      if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
      if (::rename(path.c_str(), aside.c_str()) != 0) {
        Fail(error, what + IoErrorText(errno));
        return std::nullopt;
      }
    }
    // The result is ignored: the file has already moved, and an unflushed folder does not undo
    // that.
    SyncFolder(FolderOf(path));
    if (error != nullptr) error->clear();
    return aside;
  }
  Fail(error, what + "every new name is taken");
  return std::nullopt;
}

}  // namespace platform
