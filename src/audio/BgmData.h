#pragma once
// The music manager's playlists, as the scene data sets them.

#include <string>
#include <vector>

namespace nuvo {

// One track of a playlist.
struct BgmData {
  // Clip name in the music folder.
  std::string name;
  // Carried with the data; playback ignores it (each track sounds once per turn of its playlist).
  int loopCount = 0;
};

// A scene's playlist: its tracks play one after another in list order, then from the first again.
struct BgmsData {
  // The playlist applies to every scene and, once playing, is never replaced.
  bool isGlobal = false;
  // The scene this playlist belongs to.
  std::string sceneName;
  // At least one track.
  std::vector<BgmData> bgms;
};

}  // namespace nuvo
