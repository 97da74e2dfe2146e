#pragma once
// Where the game's built assets are. The installed game is relocatable: every place is found from the
// running executable's real folder (links resolved), never from the prefix the build was configured
// with, so a copied or moved install keeps working and an installed copy never reads a build tree.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct AssetPlaces {
  std::filesystem::path executableFolder;       // the running executable's real folder
  std::filesystem::path buildExecutableFolder;  // where this build tree puts the executable
  std::filesystem::path buildAssets;            // this build tree's asset folder (the lk_assets target)
};

class AssetFolder {
 public:
  // The file that every built asset folder holds: the game configuration, without which nothing starts.
  static constexpr std::string_view kMarker = "config/game.json";
  // Under an install prefix, relative to the executable's folder (<prefix>/bin).
  static constexpr std::string_view kInstalledRelative = "../share/little-kitchen";

  // The folder of the running executable with links resolved; from argv0 when the system cannot say.
  static std::filesystem::path ExecutableFolder(const char* argv0);

  // True when folder holds built assets (kMarker is a regular file in it).
  static bool IsAssetFolder(const std::filesystem::path& folder);

  // The places looked in, in order: "assets" beside the executable (an unpacked copy), the install
  // prefix's share/little-kitchen, and the build tree's assets only when the executable is the one
  // the build tree made.
  static std::vector<std::filesystem::path> Candidates(const AssetPlaces& places);

  // The first candidate that IsAssetFolder; nullopt when none is.
  static std::optional<std::filesystem::path> Find(const AssetPlaces& places);

  // Why folder cannot serve as the asset folder (--assets), in words; nullopt when it can.
  static std::optional<std::string> Refusal(const std::filesystem::path& folder);
};

}  // namespace app
