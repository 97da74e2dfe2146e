/*
 * Loads audio clips from the test resources and checks what is known about them without playing
 * anything: length, sample rate, channels, format and name. It also covers the three ways a load
 * can fail: a missing file, an unusable file, and unusable bytes in memory.
 */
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
