#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/audio/AudioError.h"

namespace platform {
namespace {

using audio_detail::Fail;

// Counting up before returning makes the first id 1, so 0 stays the value of a clip that has not
// been given one.
std::uint64_t NextClipId() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[16384];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  // fread returns 0 both at the end of the file and on an error, so the stream's error flag has to
  // be read before it is closed.
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return std::nullopt;
  return bytes;
}

// The length is checked before the compare, so input that is too short is no match rather than a
// read past the end.
bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t at, const char* text) {
  const std::size_t n = std::strlen(text);
  return bytes.size() >= at + n && std::memcmp(bytes.data() + at, text, n) == 0;
}

// Runs from the highest byte down, so the byte at `at` ends up lowest: 44 AC 00 00 (hex) gives
// 0xAC44, which is 44100. The caller must have checked that count bytes exist there.
std::uint64_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8U) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

struct SoundFacts {
  std::int64_t frames = 0;
  int frequency = 0;
  int channels = 0;
};

// The WAV's sample data decoded by SDL (any encoding SDL plays), counted in frames.
std::optional<SoundFacts> ReadWav(std::span<const std::uint8_t> bytes, std::string* error) {
  // SDL takes the size as an int, so a larger one would not survive the cast below.
  if (bytes.size() > static_cast<std::size_t>(SDL_MAX_SINT32)) {
    Fail(error, "a WAV file over 2 GB");
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // The argument 1 makes SDL close rw itself, on failure too.
  if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &spec, &samples, &length) == nullptr) {
    Fail(error, std::string("unreadable WAV data: ") + SDL_GetError());
    return std::nullopt;
  }
  SDL_FreeWAV(samples);
  // Bytes for one sample on every channel: 16-bit stereo gives 16 / 8 * 2 = 4, so 176400 bytes are
  // 44100 frames.
  const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format)) / 8 * spec.channels;
  if (frameBytes <= 0 || spec.freq <= 0) {
    Fail(error, "WAV data with no sample format");
    return std::nullopt;
  }
  return SoundFacts{static_cast<std::int64_t>(length / static_cast<Uint32>(frameBytes)), spec.freq, spec.channels};
}

// The genre a WAV names in its RIFF INFO list (IGNR), or "" when it names none. Chunks are walked
// from the header on; a chunk that runs past the end ends the walk.
std::string ReadWavGenre(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kChunkHeader = 8;
  std::size_t at = 12;
  while (at + kChunkHeader <= bytes.size()) {
    const std::size_t size = ReadLittleEndian(bytes, at + 4, 4);
    const std::size_t body = at + kChunkHeader;
    if (size > bytes.size() - body) break;
    if (StartsWith(bytes, at, "LIST") && size >= 4 && StartsWith(bytes, body, "INFO")) {
      std::size_t entry = body + 4;
      while (entry + kChunkHeader <= body + size) {
        const std::size_t length = ReadLittleEndian(bytes, entry + 4, 4);
        if (length > body + size - entry - kChunkHeader) break;
        if (StartsWith(bytes, entry, "IGNR")) {
          const auto* text = reinterpret_cast<const char*>(bytes.data() + entry + kChunkHeader);
          return std::string(text, strnlen(text, length));
        }
        entry += kChunkHeader + length + (length % 2);
      }
    }
    at = body + size + (size % 2);
  }
  return {};
}

// Walks the Ogg pages: the first Vorbis stream's identification header gives the rate and the
// channels; the last granule position of that stream is its length in sample frames. A file cut
// short counts up to its last whole page.
std::optional<SoundFacts> ReadOggVorbis(std::span<const std::uint8_t> bytes, std::string* error) {
  constexpr std::size_t kPageHeader = 27;
  constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};
  SoundFacts facts;
  std::optional<std::uint64_t> serial;
  std::uint64_t lastGranule = 0;
  std::size_t at = 0;
  while (at + kPageHeader <= bytes.size() && StartsWith(bytes, at, "OggS")) {
    const std::size_t segments = bytes[at + 26];
    if (at + kPageHeader + segments > bytes.size()) break;
    std::size_t bodySize = 0;
    // The body's size is the sum of the segment table: entries 255, 255 and 10 make 520 bytes.
    for (std::size_t i = 0; i < segments; ++i) bodySize += bytes[at + kPageHeader + i];
    const std::size_t body = at + kPageHeader + segments;
    if (body + bodySize > bytes.size()) break;
    const std::uint8_t headerType = bytes[at + 5];
    const std::uint64_t granule = ReadLittleEndian(bytes, at + 6, 8);
    const std::uint64_t pageSerial = ReadLittleEndian(bytes, at + 14, 4);
    // The 16 bytes required cover the last one read here, the rate's top byte at body + 15. Once
    // serial is set, pages of other streams are stepped over.
    if (!serial && (headerType & 0x02U) != 0 && bodySize >= 16 && bytes[body] == 0x01 &&
        StartsWith(bytes, body + 1, "vorbis")) {
      serial = pageSerial;
      facts.channels = bytes[body + 11];
      facts.frequency = static_cast<int>(ReadLittleEndian(bytes, body + 12, 4));
    } else if (serial && pageSerial == *serial && granule != kNoGranule) {
      lastGranule = granule;
    }
    at = body + bodySize;
    // Stops at the stream's end page, so a further stream chained after it does not change the
    // length.
    if (serial && pageSerial == *serial && (headerType & 0x04U) != 0) break;
  }
  if (!serial) {
    Fail(error, "an Ogg file without a Vorbis stream");
    return std::nullopt;
  }
  // A stored rate too large for int turns negative in the cast and is refused here; the cap on the
  // granule keeps the signed frame count positive.
  if (facts.frequency <= 0 || facts.channels <= 0 || lastGranule > (std::uint64_t{1} << 40U)) {
    Fail(error, "a Vorbis stream with a broken header");
    return std::nullopt;
  }
  facts.frames = static_cast<std::int64_t>(lastGranule);
  return facts;
}

}  // namespace

AudioClipPtr AudioClip::LoadFile(const std::filesystem::path& file, std::string* error) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(file);
  if (!bytes) {
    Fail(error, fmt::format("cannot read {}", file.string()));
    return nullptr;
  }
  std::string reason;
  AudioClipPtr clip = LoadMemory(file.stem().string(), std::move(*bytes), &reason);
  if (!clip) Fail(error, fmt::format("{}: {}", file.string(), reason));
  return clip;
}

AudioClipPtr AudioClip::LoadMemory(std::string name, std::vector<std::uint8_t> bytes, std::string* error) {
  std::optional<SoundFacts> facts;
  Format format = Format::Wav;
  std::string genre;
  if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) {
    facts = ReadWav(bytes, error);
    genre = ReadWavGenre(bytes);
  } else if (StartsWith(bytes, 0, "OggS")) {
    format = Format::OggVorbis;
    facts = ReadOggVorbis(bytes, error);
  } else {
    Fail(error, "neither a WAV nor an OGG Vorbis file");
    return nullptr;
  }
  if (!facts) return nullptr;
  if (facts->frames <= 0) {
    Fail(error, "the file holds no sound");
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name = std::move(name);
  clip->_genre = std::move(genre);
  clip->_bytes = std::move(bytes);
  clip->_frames = facts->frames;
  clip->_frequency = facts->frequency;
  clip->_channels = facts->channels;
  clip->_format = format;
  clip->_id = NextClipId();
  return clip;
}

}  // namespace platform
