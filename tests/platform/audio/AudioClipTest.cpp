#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioFixtures.h"
#include "platform/base/Log.h"

namespace {

using platform::AudioClip;
using platform::LogCapture;
using platform::LogLevel;

class AudioClipTest : public lktest::AudioSceneTest {};

TEST_F(AudioClipTest, LengthComesFromTheFileWithoutASoundDevice) {
  const struct {
    const char* path;
    double length;
    int frequency;
    int channels;
    AudioClip::Format format;
    const char* name;
  } cases[] = {
      {"audio/tone", 0.25, 44100, 1, AudioClip::Format::OggVorbis, "tone"},
      {"audio/wide", 0.3, 22050, 2, AudioClip::Format::OggVorbis, "wide"},
      {"audio/beep", 0.25, 44100, 1, AudioClip::Format::Wav, "beep"},
      {"audio/short", 0.1, 48000, 1, AudioClip::Format::Wav, "short"},
      {"audio/both", 0.5, 44100, 1, AudioClip::Format::OggVorbis, "both"},  // .ogg is preferred to .wav
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const platform::AudioClipPtr clip = Clip(c.path);
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->Length(), c.length);
    EXPECT_EQ(clip->Frequency(), c.frequency);
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->FileFormat(), c.format);
    // The name is the last part of the path, without folder or extension.
    EXPECT_EQ(clip->name, c.name);
    // Compares pointers: a second load has to return the same clip, not an equal copy.
    EXPECT_EQ(Clip(c.path), clip) << "loads are cached";
  }
}

TEST_F(AudioClipTest, AMissingClipIsNullptrQuietlyAndAnUnusableOneWithAReason) {
  LogCapture log;
  EXPECT_EQ(Clip("audio/none"), nullptr);
  EXPECT_TRUE(log.Entries().empty());

  for (const char* path : {"audio/broken", "audio/empty"}) {
    SCOPED_TRACE(path);
    // A fresh capture for each path lets the count below stand for this load alone.
    LogCapture bad;
    EXPECT_EQ(Clip(path), nullptr);
    ASSERT_EQ(bad.Entries().size(), 1U);
    EXPECT_EQ(bad.Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(bad.Contains(path));
  }
  std::string error;
  // The data begins with the Ogg marker but stops after six bytes, so it is taken for Ogg and then
  // refused. The reason comes back through the error argument.
  EXPECT_EQ(AudioClip::LoadMemory("cut", {'O', 'g', 'g', 'S', 0, 2}, &error), nullptr);
  EXPECT_EQ(error, "an Ogg file without a Vorbis stream");
}

}  // namespace

namespace {

// A 16-bit mono 8000 Hz WAV of 80 silent frames followed by `tail` (further RIFF chunks).
std::vector<std::uint8_t> WavWith(const std::string& tail) {
  std::string out = "RIFF0000WAVEfmt ";
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFU));
  };
  u32(16);
  out += std::string("\x01\x00\x01\x00", 4);
  u32(8000);
  u32(16000);
  out += std::string("\x02\x00\x10\x00", 4);
  out += "data";
  u32(160);
  out += std::string(160, '\0');
  out += tail;
  std::vector<std::uint8_t> bytes(out.begin(), out.end());
  const auto riff = static_cast<std::uint32_t>(bytes.size() - 8);
  for (int i = 0; i < 4; ++i) bytes[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((riff >> (8 * i)) & 0xFFU);
  return bytes;
}

TEST(AudioClipGenreTest, AWavSaysItsGenreInItsInfoList) {
  const std::string info("LIST\x12\x00\x00\x00INFOIGNR\x06\x00\x00\x00voice\x00", 26);
  const struct {
    const char* what;
    std::string tail;
    const char* genre;
  } cases[] = {
      {"no list", "", ""},
      {"an info list with a genre", info, "voice"},
      {"another chunk first", std::string("junk\x02\x00\x00\x00zz", 10) + info, "voice"},
      {"a list that runs past the end", std::string("LIST\xff\x00\x00\x00INFOIGNR", 16), ""},
      {"a genre that runs past its list", std::string("LIST\x0c\x00\x00\x00INFOIGNR\x40\x00\x00\x00", 20), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const platform::AudioClipPtr clip = AudioClip::LoadMemory("w", WavWith(c.tail), &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Genre(), c.genre);
    EXPECT_EQ(clip->Frames(), 80);
  }
}

}  // namespace
