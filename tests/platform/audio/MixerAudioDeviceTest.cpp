#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/AudioFixtures.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoftLimiter.h"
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
  while (mixer->Exists(once) && SDL_GetTicks64() < start + 10000) {
    mixer->Update(0.0F);
    SDL_Delay(2);
  }
  EXPECT_FALSE(mixer->IsPlaying(once));
  EXPECT_FALSE(mixer->Exists(once));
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
  Step(0.0F);
  EXPECT_EQ(mixer->BusyChannelCount(), 0);
}

TEST_F(MixerAudioDeviceTest, ChannelsAreAddedAsPlaysOverlap) {
  const platform::AudioClipPtr tone = Clip("audio/tone");
  std::vector<PlayId> plays;
  for (int i = 0; i < 40; ++i) plays.push_back(mixer->Play(tone, 1.0F, true));
  EXPECT_EQ(mixer->ChannelCount(), 2 * MixerAudioDevice::kInitialChannels);
  for (PlayId id : plays) EXPECT_TRUE(mixer->IsPlaying(id));
  for (PlayId id : plays) mixer->Stop(id);
  for (PlayId id : plays) EXPECT_FALSE(mixer->Exists(id));
}

TEST(MixerFallbackTest, WithoutASoundDeviceTheWindowPlaysSilentlyAfterOneWarning) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before != nullptr ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  platform::LogCapture log;
  const std::unique_ptr<AudioDevice> device = AudioDevice::OpenForWindow();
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

// Four full-scale tones at once through the real mixer, written by SDL's "disk" driver to a file:
// the sum would reach four times full scale, and what the device gets stays under it.
class MixerOutputTest : public lktest::AudioSceneTest {};

TEST_F(MixerOutputTest, OverlappingLoudSoundsLeaveTheMixerUnderFullScale) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("lk-mix-" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  std::string error;
  std::unique_ptr<MixerAudioDevice> device = MixerAudioDevice::Open(&error);
  ASSERT_NE(device, nullptr) << error;
  MixerAudioDevice* mixer = device.get();
  AudioDevice::Install(std::move(device));
  const platform::AudioClipPtr beep = Clip("audio/beep");  // 0.25 s of a full-scale sine
  ASSERT_NE(beep, nullptr);
  std::vector<PlayId> plays;
  for (int i = 0; i < 4; ++i) plays.push_back(mixer->Play(beep, 1.0F, false));
  const Uint64 start = SDL_GetTicks64();
  while (mixer->Exists(plays.back()) && SDL_GetTicks64() < start + 5000) {
    mixer->Update(0.0F);
    SDL_Delay(5);
  }
  SDL_Delay(100);
  AudioDevice::Install(nullptr);  // closes the mixer: the file is complete
  unsetenv("SDL_DISKAUDIOFILE");
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  float sample = 0.0F;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
  std::filesystem::remove(file);
  ASSERT_GT(samples.size(), 44100U / 4U) << "a quarter of a second, in float stereo";
  float peak = 0.0F;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  EXPECT_LT(peak, platform::SoftLimiter::kCeiling + 1e-4F);
  EXPECT_GT(peak, platform::SoftLimiter::kThreshold) << "the sounds were loud: the limiter had work to do";
}

}  // namespace
