#include "platform/audio/VorbisStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "platform/audio/AudioError.h"

namespace platform {

// The decoder reads the clip's bytes in memory through vorbisfile's callbacks.
struct VorbisStream::Decoder {
  static constexpr int kFramesPerRead = 1024;

  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
  OggVorbis_File file{};
  bool open = false;
  int channels = 0;
  std::vector<float> interleaved;   // one read's frames, sized at the start (no allocation while playing)
  std::int64_t framesThisPass = 0;  // decoded since the clip last began (a loop that yields none ends)

  ~Decoder() {
    if (open) ov_clear(&file);
  }

  static std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
    auto* d = static_cast<Decoder*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (d->bytes.size() - d->at) / size);
    std::memcpy(out, d->bytes.data() + d->at, items * size);
    d->at += items * size;
    return items;
  }
  static int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* d = static_cast<Decoder*>(source);
    const auto size = static_cast<ogg_int64_t>(d->bytes.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(d->at) : size;
    if (base + offset < 0 || base + offset > size) return -1;
    d->at = static_cast<std::size_t>(base + offset);
    return 0;
  }
  static long Tell(void* source) { return static_cast<long>(static_cast<Decoder*>(source)->at); }
};

std::unique_ptr<VorbisStream> VorbisStream::Open(AudioClipPtr clip, SDL_AudioFormat format, int channels,
                                                 int frequency, bool loop, std::string* error) {
  using audio_detail::Fail;
  if (!clip || clip->FileFormat() != AudioClip::Format::OggVorbis) {
    Fail(error, "not an Ogg Vorbis clip");
    return nullptr;
  }
  if (!SDL_AUDIO_ISSIGNED(format) || channels <= 0 || frequency <= 0) {
    Fail(error, "a device format a stream cannot fill");
    return nullptr;
  }
  std::unique_ptr<VorbisStream> stream(new VorbisStream());
  stream->_clip = std::move(clip);
  stream->_loop = loop;
  stream->_decoder = std::make_unique<Decoder>();
  Decoder& d = *stream->_decoder;
  d.bytes = stream->_clip->FileBytes();
  const ov_callbacks callbacks{&Decoder::Read, &Decoder::Seek, nullptr, &Decoder::Tell};
  if (ov_open_callbacks(&d, &d.file, nullptr, 0, callbacks) != 0) {
    Fail(error, "undecodable Vorbis data in \"" + stream->_clip->name + "\"");
    return nullptr;
  }
  d.open = true;
  const vorbis_info* info = ov_info(&d.file, -1);
  if (info == nullptr || info->channels <= 0 || info->rate <= 0) {
    Fail(error, "a Vorbis stream without channels or rate in \"" + stream->_clip->name + "\"");
    return nullptr;
  }
  d.channels = info->channels;
  d.interleaved.resize(static_cast<std::size_t>(Decoder::kFramesPerRead * d.channels));
  stream->_convert = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(d.channels), static_cast<int>(info->rate),
                                        format, static_cast<Uint8>(channels), frequency);
  if (stream->_convert == nullptr) {
    Fail(error, std::string("cannot convert \"") + stream->_clip->name + "\" for the device: " + SDL_GetError());
    return nullptr;
  }
  return stream;
}

VorbisStream::~VorbisStream() {
  if (_convert != nullptr) SDL_FreeAudioStream(_convert);
}

void VorbisStream::Decode(std::size_t bytes) {
  Decoder& d = *_decoder;
  while (!_ended && static_cast<std::size_t>(SDL_AudioStreamAvailable(_convert)) < bytes) {
    float** pcm = nullptr;
    int section = 0;
    const long frames = ov_read_float(&d.file, &pcm, Decoder::kFramesPerRead, &section);
    if (frames == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
    const vorbis_info* info = frames > 0 ? ov_info(&d.file, section) : nullptr;
    if (frames > 0 && info != nullptr && info->channels == d.channels) {
      for (long i = 0; i < frames; ++i)
        for (int c = 0; c < d.channels; ++c)
          d.interleaved[static_cast<std::size_t>(i * d.channels + c)] = pcm[c][i];
      d.framesThisPass += frames;
      if (SDL_AudioStreamPut(_convert, d.interleaved.data(),
                             static_cast<int>(static_cast<std::size_t>(frames * d.channels) * sizeof(float))) == 0)
        continue;
    } else if (frames == 0 && _loop && d.framesThisPass > 0 && ov_pcm_seek(&d.file, 0) == 0) {
      d.framesThisPass = 0;  // the first sample follows the last one in the same stream: no seam
      continue;
    }
    // The end of a clip that does not loop, or data that cannot be decoded further.
    _ended = true;
    SDL_AudioStreamFlush(_convert);
  }
}

bool VorbisStream::Fill(void* out, std::size_t bytes) {
  Decode(bytes);
  const int got = std::max(SDL_AudioStreamGet(_convert, out, static_cast<int>(bytes)), 0);
  std::memset(static_cast<std::uint8_t*>(out) + got, 0, bytes - static_cast<std::size_t>(got));
  return got > 0 || !_ended;
}

}  // namespace platform
