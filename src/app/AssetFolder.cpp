/*
 * Finds the asset folder by testing an ordered list of places for a marker file. Find takes the
 * first candidate that passes, while Refusal puts into words why a given folder does not qualify.
 */
#include "app/AssetFolder.h"

#include <SDL.h>

namespace app {
namespace fs = std::filesystem;

namespace {

// The same folder without a trailing separator ("/usr/bin/" -> "/usr/bin"), as SDL returns it with one.
fs::path WithoutTrailingSeparator(fs::path folder) {
  folder = folder.lexically_normal();
  // A trailing separator leaves the filename empty, so parent_path drops it; the root "/" has no
  // relative path and stays whole.
  if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
  return folder;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  // Compares the folders themselves, not their spelling, so a symbolic link matches its target; a
  // file system error counts as different.
  return fs::equivalent(a, b, ec) && !ec;
}

}  // namespace

fs::path AssetFolder::ExecutableFolder(const char* argv0) {
  if (char* base = SDL_GetBasePath()) {  // the resolved /proc/self/exe on Linux
    fs::path folder(base);
    SDL_free(base);
    return WithoutTrailingSeparator(folder);
  }
  std::error_code ec;
  const fs::path self = fs::canonical(argv0 != nullptr ? argv0 : "", ec);
  // When argv0 cannot be resolved, the current directory stands in for the executable's folder.
  return ec ? WithoutTrailingSeparator(fs::current_path(ec)) : self.parent_path();
}

bool AssetFolder::IsAssetFolder(const fs::path& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_regular_file(folder / fs::path(kMarker), ec);
}

std::vector<fs::path> AssetFolder::Candidates(const AssetPlaces& places) {
  const fs::path exe = WithoutTrailingSeparator(places.executableFolder);
  std::vector<fs::path> candidates = {exe / "assets", (exe / fs::path(kInstalledRelative)).lexically_normal()};
  // The build tree's assets count only for an executable run from its build folder, so a copy
  // elsewhere does not pick them up.
  if (!places.buildAssets.empty() && SameFolder(exe, places.buildExecutableFolder))
    candidates.push_back(places.buildAssets);
  return candidates;
}

std::optional<fs::path> AssetFolder::Find(const AssetPlaces& places) {
  for (const fs::path& folder : Candidates(places))
    if (IsAssetFolder(folder)) return folder;
  return std::nullopt;
}

std::optional<std::string> AssetFolder::Refusal(const fs::path& folder) {
  if (folder.empty()) return "no folder given";
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (!fs::exists(status)) return "no such folder";
  if (!fs::is_directory(status)) return "not a folder";
  if (!IsAssetFolder(folder)) return "not a built asset folder (it has no " + std::string(kMarker) + ")";
  return std::nullopt;
}

}  // namespace app
