#pragma once
// A sound by resource path: the bytes of a WAV or OGG Vorbis file and what its header says. The
// length comes from the file itself (the WAV's sample data; the Vorbis stream's last granule
// position, i.e. its exact sample count), so it is known without a sound device and the headless
// backend can keep clips sounding for exactly as long as they would. A sound device decodes the
// bytes for playing and keeps its copy in `deviceData`.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  enum class Format { Wav, OggVorbis };

  // Reads a WAV or OGG Vorbis file, named after the file without its extension; nullptr and the
  // reason in *error when it cannot be read, is neither format, or holds no sound.
  static AudioClipPtr LoadFile(const std::filesystem::path& file, std::string* error = nullptr);
  // The same for a file's bytes held in memory; the format is told by the bytes, not by a name.
  static AudioClipPtr LoadMemory(std::string name, std::vector<std::uint8_t> bytes, std::string* error = nullptr);

  // The clip's name: its file name without the extension ("tap" for audio/sfx/tap.ogg).
  std::string name;

  // The playing time of one pass, in seconds.
  double Length() const { return static_cast<double>(_frames) / _frequency; }
  // Sample frames (one sample per channel) in one pass.
  std::int64_t Frames() const { return _frames; }
  // Sample frames per second, as stored in the file.
  int Frequency() const { return _frequency; }
  int Channels() const { return _channels; }
  Format FileFormat() const { return _format; }
  // The kind of sound the file says it is (a WAV's RIFF INFO genre: "effect", "voice"); "" when it
  // does not say. The music ducks under voices.
  const std::string& Genre() const { return _genre; }
  // The file as it was read, for a device to decode.
  std::span<const std::uint8_t> FileBytes() const { return _bytes; }
  // Unique for the life of the process (never reused).
  std::uint64_t Id() const { return _id; }

  // The sound device's decoded copy; released with the clip. Nothing but the device touches it.
  mutable std::shared_ptr<void> deviceData;
  // Which opening of the device `deviceData` was decoded for (0: none yet).
  mutable std::uint64_t deviceDataGeneration = 0;

 private:
  AudioClip() = default;

  std::vector<std::uint8_t> _bytes;
  std::string _genre;
  std::int64_t _frames = 0;
  int _frequency = 1;
  int _channels = 0;
  Format _format = Format::Wav;
  std::uint64_t _id = 0;
};

}  // namespace platform
