#pragma once
// Teaches Resources to load AudioClip by resource path: "audio/sfx/tap" is audio/sfx/tap.ogg, or
// audio/sfx/tap.wav when there is no OGG file. Called once at start-up.

namespace platform {

// Registers the AudioClip loader (".ogg", then ".wav"); a clip loaded while a mixer is the current
// device is decoded for it at once. An unreadable file is logged and yields nullptr.
void RegisterAudioLoaders();

}  // namespace platform
