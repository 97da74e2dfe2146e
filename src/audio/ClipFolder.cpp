/*
 * Finds the sound files below a resource folder on disk and loads each by its resource path,
 * sorted so that the result does not depend on the order in which the file system lists them.
 */
#include "audio/ClipFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/resources/Resources.h"

namespace nuvo::detail {

std::vector<platform::AudioClipPtr> LoadClipsUnder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  const fs::path root = platform::Resources::Root() / folder;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return {};
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path& file = it->path();
    const std::string ext = file.extension().string();
    if (ext != ".ogg" && ext != ".wav") continue;
    fs::path relative = file.lexically_relative(root);
    relative.replace_extension();
    paths.push_back(folder + "/" + relative.generic_string());
  }
  // Sorting puts equal paths side by side, which std::unique needs: tap.ogg and tap.wav both
  // became audio/sfx/tap and are loaded once.
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  std::vector<platform::AudioClipPtr> clips;
  for (const std::string& path : paths)
    if (platform::AudioClipPtr clip = platform::Resources::Load<platform::AudioClip>(path)) clips.push_back(clip);
  return clips;
}

}  // namespace nuvo::detail
