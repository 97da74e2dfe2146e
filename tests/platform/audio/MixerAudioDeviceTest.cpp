#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/audio/AudioFixtures.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoftLimiter.h"
#include "platform/audio/VorbisStream.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

// These run SDL_mixer on SDL's "dummy" sound driver, which plays nothing but consumes sound in real
// time, so the mixer behaves as it would with a sound card and no test is heard.
namespace {

using platform::AudioDevice;
using platform::AudioSource;
using platform::kNoPlay;
using platform::MixerAudioDevice;
using platform::PlayId;

class MixerAudioDeviceTest : public lktest::AudioSceneTest {
 protected:
  void SetUp() override {
    AudioSceneTest::SetUp();
    // Must come before Open, because SDL reads the variable when its audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<MixerAudioDevice> device = MixerAudioDevice::Open(&error);
    ASSERT_NE(device, nullptr) << error;
    mixer = device.get();
    AudioDevice::Install(std::move(device));
  }
  MixerAudioDevice* mixer = nullptr;
};

TEST_F(MixerAudioDeviceTest, ASoundThatEndsOnTheSoundThreadIsNoticedOnTheMainThread) {
  const platform::AudioClipPtr tone = Clip("audio/tone");  // 0.25 s
  ASSERT_NE(tone, nullptr);
  EXPECT_NE(tone->deviceData, nullptr) << "a clip loaded while the mixer is current is decoded at once";
  const PlayId once = mixer->Play(tone, 1.0F, false);
  const PlayId loop = mixer->Play(Clip("audio/wide"), 1.0F, true);
  ASSERT_NE(once, kNoPlay);
  ASSERT_NE(loop, kNoPlay);
  const Uint64 start = SDL_GetTicks64();
  // The 10 s limit turns a sound that never ends into a failed check instead of a hang.
  while (mixer->Exists(once) && SDL_GetTicks64() < start + 10000) {
    // The dt is 0 since the sound runs in real time; the call is there for the main thread to take
    // in what has ended.
    mixer->Update(0.0F);
    SDL_Delay(2);
  }
  EXPECT_FALSE(mixer->IsPlaying(once));
  EXPECT_FALSE(mixer->Exists(once));
  // The bound lies 50 ms under the clip's length, since start is read after Play and the mixer
  // takes sound in whole buffers.
  EXPECT_GE(SDL_GetTicks64() - start, 200U) << "it ended before its clip could have sounded";
  EXPECT_TRUE(mixer->IsPlaying(loop));
  mixer->Stop(loop);
  EXPECT_FALSE(mixer->Exists(loop));
}

TEST_F(MixerAudioDeviceTest, ASourceOverlapsSetsVolumesPausesAndStopsOnTheMixer) {
  AudioSource& source = scene().CreateObject("Speaker").AddComponent<AudioSource>();
  source.clip = Clip("audio/wide");
  source.loop = true;
  source.SetVolume(0.8F);
  source.Play();
  source.PlayOneShot(Clip("audio/both"), 0.5F);
  EXPECT_TRUE(source.IsPlaying());
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  source.PlayOneShot(Clip("audio/both"));
  EXPECT_EQ(mixer->BusyChannelCount(), 2);
  source.Owner().Destroy();
  // Carries out the destruction without advancing time.
  Step(0.0F);
  EXPECT_EQ(mixer->BusyChannelCount(), 0);
}

TEST_F(MixerAudioDeviceTest, ChannelsAreAddedAsPlaysOverlap) {
  const platform::AudioClipPtr tone = Clip("audio/tone");
  std::vector<PlayId> plays;
  for (int i = 0; i < 40; ++i) plays.push_back(mixer->Play(tone, 1.0F, true));
  // Expects one doubling of the pool, which holds only while 40 is above kInitialChannels and at
  // most twice it. Growing must also leave the earlier plays running, as the next loop checks.
  EXPECT_EQ(mixer->ChannelCount(), 2 * MixerAudioDevice::kInitialChannels);
  for (PlayId id : plays) EXPECT_TRUE(mixer->IsPlaying(id));
  for (PlayId id : plays) mixer->Stop(id);
  for (PlayId id : plays) EXPECT_FALSE(mixer->Exists(id));
}

TEST(MixerFallbackTest, WithoutASoundDeviceTheWindowPlaysSilentlyAfterOneWarning) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied, because setenv may invalidate the pointer that getenv returned.
  const std::string saved = before != nullptr ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  platform::LogCapture log;
  const std::unique_ptr<AudioDevice> device = AudioDevice::OpenForWindow();
  // Restored before the first ASSERT, so a failure cannot leave the bad driver name to later
  // tests.
  if (saved.empty()) {
    unsetenv("SDL_AUDIODRIVER");
  } else {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  }
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->IsSilent());
  ASSERT_EQ(log.Entries().size(), 1U);
  EXPECT_EQ(log.Entries()[0].level, platform::LogLevel::Warning);
}

// What the real mixer sends to SDL's "disk" driver, which writes it to a file: float stereo frames.
class MixerOutputTest : public lktest::AudioSceneTest {
 protected:
  // Opens the mixer on the disk driver, calls play, lets the mixer run until the last play it gave
  // has ended, and returns every sample written. delayMs: the driver's pause per buffer of 1024
  // frames (23 ms is real time; less runs the sound thread faster than real time).
  std::vector<float> Record(int delayMs, const std::function<std::vector<PlayId>(MixerAudioDevice&)>& play) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("lk-mix-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", std::to_string(delayMs).c_str(), 1);
    std::string error;
    std::unique_ptr<MixerAudioDevice> device = MixerAudioDevice::Open(&error);
    EXPECT_NE(device, nullptr) << error;
    if (device == nullptr) return {};
    MixerAudioDevice* mixer = device.get();
    AudioDevice::Install(std::move(device));
    const std::vector<PlayId> plays = play(*mixer);
    const Uint64 start = SDL_GetTicks64();
    while (!plays.empty() && mixer->Exists(plays.back()) && SDL_GetTicks64() < start + 10000) {
      mixer->Update(0.0F);
      SDL_Delay(1);
    }
    if (!plays.empty()) {
      EXPECT_FALSE(mixer->Exists(plays.back())) << "the last play was noticed to end";
    }
    SDL_Delay(static_cast<Uint32>(4 * delayMs));  // a few more buffers: what the end left
    AudioDevice::Install(nullptr);                // closes the mixer: the file is complete
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    float sample = 0.0F;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    std::filesystem::remove(file);
    return samples;
  }
};

// Four full-scale tones at once: the sum would reach four times full scale, and what the device gets
// stays under it.
TEST_F(MixerOutputTest, OverlappingLoudSoundsLeaveTheMixerUnderFullScale) {
  const std::vector<float> samples = Record(23, [this](MixerAudioDevice& mixer) {
    const platform::AudioClipPtr beep = Clip("audio/beep");  // 0.25 s of a full-scale sine
    EXPECT_NE(beep, nullptr);
    std::vector<PlayId> plays;
    for (int i = 0; i < 4; ++i) plays.push_back(mixer.Play(beep, 1.0F, false));
    return plays;
  });
  ASSERT_GT(samples.size(), 44100U / 4U) << "a quarter of a second, in float stereo";
  float peak = 0.0F;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  EXPECT_LT(peak, platform::SoftLimiter::kCeiling + 1e-4F);
  EXPECT_GT(peak, platform::SoftLimiter::kThreshold) << "the sounds were loud: the limiter had work to do";
}

// A long clip is streamed, never decoded whole: the device hears exactly the stream's samples, its
// end is noticed like a chunk's, and a streamed loop stops when told.
TEST_F(MixerOutputTest, ALongClipIsStreamedSampleForSampleAndEndsOnItsOwn) {
  const platform::AudioClipPtr track = Clip("audio/long");  // 5.5 s stereo, a quiet rising tone
  ASSERT_NE(track, nullptr);
  ASSERT_TRUE(MixerAudioDevice::Streams(*track));
  ASSERT_FALSE(MixerAudioDevice::Streams(*Clip("audio/both")));
  const std::vector<float> samples = Record(2, [&](MixerAudioDevice& mixer) {
    mixer.Prepare(*track);
    EXPECT_EQ(track->deviceData, nullptr) << "a streamed clip keeps no decoded copy";
    return std::vector<PlayId>{mixer.Play(track, 1.0F, false)};
  });

  std::string error;
  const std::unique_ptr<platform::VorbisStream> reference =
      platform::VorbisStream::Open(track, AUDIO_F32SYS, 2, MixerAudioDevice::kFrequency, false, &error);
  ASSERT_NE(reference, nullptr) << error;
  std::vector<float> expected(static_cast<std::size_t>(2 * track->Frames()));
  reference->Fill(expected.data(), expected.size() * sizeof(float));
  const auto sounding = [](const std::vector<float>& s) {
    return static_cast<std::size_t>(std::find_if(s.begin(), s.end(), [](float x) { return x != 0.0F; }) - s.begin());
  };
  const std::size_t at = sounding(samples);
  const std::size_t from = sounding(expected);
  ASSERT_GE(samples.size(), at + expected.size() - from) << "the whole track was heard before its end was noticed";
  for (std::size_t i = from; i < expected.size(); ++i)
    ASSERT_NEAR(samples[at + i - from], expected[i], 1e-6F) << "sample " << i;
  for (std::size_t i = at + expected.size() - from; i < samples.size(); ++i)
    ASSERT_EQ(samples[i], 0.0F) << "silence after the end, sample " << i;
}

TEST_F(MixerAudioDeviceTest, AStreamedLoopPausesAndStopsLikeAChunk) {
  const platform::AudioClipPtr track = Clip("audio/long");
  const PlayId loop = mixer->Play(track, 0.5F, true);
  ASSERT_NE(loop, kNoPlay);
  SDL_Delay(100);
  mixer->Update(0.0F);
  EXPECT_TRUE(mixer->IsPlaying(loop));
  mixer->SetPaused(loop, true);
  EXPECT_FALSE(mixer->IsPlaying(loop));
  mixer->SetPaused(loop, false);
  EXPECT_TRUE(mixer->IsPlaying(loop));
  mixer->Stop(loop);
  EXPECT_FALSE(mixer->Exists(loop));
  EXPECT_EQ(mixer->BusyChannelCount(), 0);
  EXPECT_NE(mixer->Play(track, 1.0F, false), kNoPlay) << "the freed channel streams again";
}

}  // namespace
