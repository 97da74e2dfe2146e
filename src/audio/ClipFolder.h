#pragma once
// Loads every clip in a resource folder (and its subfolders), for the managers that take a whole
// folder at start-up. Private to the audio library.

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace nuvo::detail {

// The clips of the ".ogg" and ".wav" files under the resource folder `folder`, one per resource path
// (an OGG and a WAV of the same path are one clip), in path order. Unreadable files are left out (the
// loader logs them); a missing folder gives none.
std::vector<platform::AudioClipPtr> LoadClipsUnder(const std::string& folder);

}  // namespace nuvo::detail
