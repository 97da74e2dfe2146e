#include "core/JsonSerializer.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/storage/AtomicFile.h"

namespace nuvo {
namespace {

// AtomicFile writes through "." + name + ".tmp-<pid>-<n>" beside the document. A temporary is stale
// when its writer is gone: this process (saves are synchronous, so none is in progress), a process
// that no longer exists, or anything older than a minute (a process id reused after a restart).
bool IsStaleTemporary(const std::filesystem::directory_entry& entry, std::string_view prefix) {
  const std::string name = entry.path().filename().string();
  if (!name.starts_with(prefix)) return false;
  // For tkm.json the prefix is ".tkm.json.tmp-", so ".tkm.json.tmp-4711-2" leaves "4711-2": the
  // dash is at 4 and the process id is 4711.
  std::string_view rest = std::string_view(name).substr(prefix.size());
  const auto dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos) return false;
  long pid = 0;
  for (const char c : rest.substr(0, dash)) {
    // The bound is tested before each multiplication, so the result is at most 1,000,000,009,
    // which still fits a 32-bit pid_t.
    if (c < '0' || c > '9' || pid > 100'000'000) return false;
    pid = pid * 10 + (c - '0');
  }
  if (pid == ::getpid()) return true;
  // Signal 0 delivers nothing and only checks that the process exists. Other errors, such as a
  // lack of permission, do not prove it gone, so the age decides then.
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return true;
  std::error_code ec;
  const auto written = entry.last_write_time(ec);
  // If the time cannot be read, the file counts as fresh and stays.
  return !ec && std::filesystem::file_time_type::clock::now() - written > std::chrono::minutes(1);
}

}  // namespace

std::optional<std::filesystem::path> JsonSerializer::FileOf(std::string_view path, std::string* error) {
  if (path.empty()) {
    *error = "Could not use a save: it has no file name";
    return std::nullopt;
  }
  return std::filesystem::path(path);
}

std::string JsonSerializer::Describe(std::string_view path) {
  std::string error;
  const auto file = FileOf(path, &error);
  return file ? file->string() : std::string(path);
}

bool JsonSerializer::WriteText(std::string_view path, std::string_view text, std::string* error) {
  const auto file = FileOf(path, error);
  if (!file) return false;
  platform::Log::Info("Saving {}", file->string());
  const std::filesystem::path folder = file->parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec) && !std::filesystem::create_directories(folder, ec) && ec) {
      *error = "Could not save " + file->string() + ": cannot create the folder " + folder.string() + " (" +
               ec.message() + ")";
      return false;
    }
  }
  return platform::AtomicFile::Write(*file, text, error);
}

StoredText JsonSerializer::ReadText(std::string_view path) {
  StoredText stored;
  const auto file = FileOf(path, &stored.error);
  if (!file) {
    stored.status = DataLoadStatus::ReadError;
    return stored;
  }
  RemoveStaleTemporaries(*file);

  platform::FileRead read = platform::AtomicFile::ReadLimited(*file, MaxDocumentBytes);
  stored.error = std::move(read.error);
  switch (read.outcome) {
    case platform::FileReadOutcome::Read:
      stored.status = DataLoadStatus::Loaded;
      stored.text = std::move(read.text);
      break;
    case platform::FileReadOutcome::Missing: stored.status = DataLoadStatus::Missing; break;
    // Bytes far beyond any document of ours: damage, kept aside like any other unfit document.
    case platform::FileReadOutcome::TooLarge: stored.status = DataLoadStatus::Bad; break;
    case platform::FileReadOutcome::NotAFile:
    case platform::FileReadOutcome::Failed: stored.status = DataLoadStatus::ReadError; break;
  }
  return stored;
}

bool JsonSerializer::HasText(std::string_view path) {
  std::string error;
  const auto file = FileOf(path, &error);
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is gone still counts as something
  // stored.
  return file && std::filesystem::exists(std::filesystem::symlink_status(*file, ec));
}

bool JsonSerializer::RemoveText(std::string_view path, std::string* error) {
  const auto file = FileOf(path, error);
  if (!file) return false;
  std::error_code ec;
  // Removing a file that does not exist sets no error, so deleting a missing document succeeds.
  std::filesystem::remove(*file, ec);
  if (ec) {
    *error = "Could not delete " + file->string() + ": " + ec.message();
    return false;
  }
  return true;
}

std::optional<std::string> JsonSerializer::MoveAside(std::string_view path, std::string* error) {
  const auto file = FileOf(path, error);
  if (!file) return std::nullopt;
  const auto aside = platform::AtomicFile::MoveAside(*file, error);
  if (!aside) return std::nullopt;
  return aside->string();
}

void JsonSerializer::RemoveStaleTemporaries(const std::filesystem::path& file) {
  const std::string prefix = "." + file.filename().string() + ".tmp-";
  // A bare name such as tkm.json has no parent path, so the current folder is searched.
  const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (!IsStaleTemporary(*it, prefix)) continue;
    // Kept apart from ec, so that one failed removal does not end the walk over the folder.
    std::error_code removeError;
    std::filesystem::remove(it->path(), removeError);
  }
}

}  // namespace nuvo
