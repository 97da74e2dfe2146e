#pragma once
// Where the built sounds live, by resource path: effects under "audio/sfx", music under "audio/bgm".
// A clip's name is its file name without the extension ("audio/sfx/tap.ogg" is the clip "tap"), and
// every part of the game addresses sounds by that name alone.

namespace nuvo {

// The resource folder of the sound effects (no trailing slash: users join it with "/" + name).
inline constexpr const char* kSfxFolder = "audio/sfx";
// The resource folder of the music.
inline constexpr const char* kBgmFolder = "audio/bgm";

}  // namespace nuvo
