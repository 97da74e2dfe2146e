#include "platform/audio/VorbisStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/audio/AudioFixtures.h"

namespace {

using platform::VorbisStream;

class VorbisStreamTest : public lktest::AudioSceneTest {
 protected:
  // Every frame of a stream, in float stereo at rate, read in blocks of 1000 frames (an odd size, so
  // blocks straddle the decoder's reads and a loop's joint) until it ends or holds `limit` frames.
  static std::vector<float> Drain(const platform::AudioClipPtr& clip, int rate, bool loop, std::size_t limit) {
    std::string error;
    const std::unique_ptr<VorbisStream> stream = VorbisStream::Open(clip, AUDIO_F32SYS, 2, rate, loop, &error);
    EXPECT_NE(stream, nullptr) << error;
    std::vector<float> samples;
    std::vector<float> block(2000);
    while (stream && samples.size() < 2 * limit && stream->Fill(block.data(), block.size() * sizeof(float)))
      samples.insert(samples.end(), block.begin(), block.end());
    return samples;
  }
  // Frames up to the last one that is not silent.
  static std::size_t SoundingFrames(const std::vector<float>& samples) {
    std::size_t last = samples.size();
    while (last > 0 && samples[last - 1] == 0.0F) --last;
    return (last + 1) / 2;
  }
};

TEST_F(VorbisStreamTest, AStreamHoldsTheClipsFramesAndALoopJoinsItsPassesWithoutASeam) {
  const platform::AudioClipPtr tone = Clip("audio/tone");  // 0.25 s mono at 44100 Hz
  ASSERT_NE(tone, nullptr);
  const std::vector<float> once = Drain(tone, 44100, false, 1000000);
  const auto frames = static_cast<std::size_t>(tone->Frames());
  ASSERT_EQ(SoundingFrames(once), frames) << "the whole clip, and not a frame more";
  for (std::size_t i = 0; i < frames; ++i) ASSERT_EQ(once[2 * i], once[2 * i + 1]) << "mono goes to both sides";

  const std::vector<float> looped = Drain(tone, 44100, true, 3 * frames + 500);
  ASSERT_GE(looped.size(), 2 * 3 * frames);
  for (std::size_t i = 0; i < 2 * 3 * frames; ++i)
    ASSERT_EQ(looped[i], once[i % (2 * frames)]) << "sample " << i << ": each pass follows the last one exactly";
}

TEST_F(VorbisStreamTest, AStreamConvertsTheClipsRateToTheDevices) {
  const platform::AudioClipPtr wide = Clip("audio/wide");  // 0.3 s stereo at 22050 Hz
  ASSERT_NE(wide, nullptr);
  const std::vector<float> samples = Drain(wide, 44100, false, 1000000);
  EXPECT_NEAR(static_cast<double>(SoundingFrames(samples)), 2.0 * static_cast<double>(wide->Frames()), 64.0);
  float peak = 0.0F;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  EXPECT_GT(peak, 0.5F) << "the tone comes through";
}

TEST_F(VorbisStreamTest, OnlyDecodableVorbisClipsOpen) {
  std::string error;
  EXPECT_EQ(VorbisStream::Open(Clip("audio/beep"), AUDIO_F32SYS, 2, 44100, false, &error), nullptr);
  EXPECT_EQ(error, "not an Ogg Vorbis clip");
  EXPECT_EQ(VorbisStream::Open(Clip("audio/tone"), AUDIO_U8, 2, 44100, false, &error), nullptr);
  EXPECT_EQ(error, "a device format a stream cannot fill");

  // The pages still walk (so the clip loads), but the second page's body (the comment and setup
  // headers), after its header of 27 bytes and its segment table, is damaged.
  const std::span<const std::uint8_t> good = Clip("audio/tone")->FileBytes();
  std::vector<std::uint8_t> bytes(good.begin(), good.end());
  ASSERT_GT(bytes.size(), 1000U);
  const std::size_t second = 27 + bytes[26] + 30;  // the first page holds the 30-byte identification
  const std::size_t body = second + 27 + bytes[second + 26];
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(body) + 8, 40, std::uint8_t{0x55});
  const platform::AudioClipPtr damaged = platform::AudioClip::LoadMemory("damaged", bytes, &error);
  ASSERT_NE(damaged, nullptr) << error;
  EXPECT_EQ(VorbisStream::Open(damaged, AUDIO_F32SYS, 2, 44100, false, &error), nullptr);
  EXPECT_EQ(error, "undecodable Vorbis data in \"damaged\"");
}

}  // namespace
