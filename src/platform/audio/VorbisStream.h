#pragma once
// An Ogg Vorbis clip decoded a little at a time into a sound device's sample format, so a long track
// (the music) never sits decoded in memory: the stream holds the file's bytes (through the clip), one
// decoder and a few kilobytes of converted samples. A looping stream goes on from the last sample of
// the file to the first without a gap, and the rate and channel conversion runs across that joint, so
// the loop has no seam. Fill runs on the sound thread; Open and the destructor on the main thread,
// while the device is not reading the stream.

#include <SDL_audio.h>

#include <cstddef>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

class VorbisStream {
 public:
  // Starts decoding clip (an Ogg Vorbis one) into samples of format, channels and frequency (the
  // device's; a signed or float format, whose silence is zero bytes); nullptr and the reason in
  // *error when the data cannot be decoded or converted.
  static std::unique_ptr<VorbisStream> Open(AudioClipPtr clip, SDL_AudioFormat format, int channels, int frequency,
                                            bool loop, std::string* error);
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  // Writes the next `bytes` bytes of sound to out (whole frames of the device's format); once the
  // clip has ended (never, for a loop) the rest is silence. False when nothing of the clip was left
  // to write, i.e. the play has ended.
  bool Fill(void* out, std::size_t bytes);

 private:
  struct Decoder;
  VorbisStream() = default;
  // Decodes until `bytes` converted bytes are ready or the clip has ended.
  void Decode(std::size_t bytes);

  AudioClipPtr _clip;
  std::unique_ptr<Decoder> _decoder;
  SDL_AudioStream* _convert = nullptr;
  bool _loop = false;
  bool _ended = false;  // the decoder reached the end of a clip that does not loop
};

}  // namespace platform
