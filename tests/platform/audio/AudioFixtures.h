#pragma once
// Small sound files made with sox for one test program, under a temporary folder that is the
// resource root while a test runs, and a scene to put audio sources in.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "platform/base/Services.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioLoaders.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/TempFolder.h"

namespace lktest {

class AudioFiles {
 public:
  // The folder with audio/: tone.ogg (0.25 s, 44100 Hz mono), wide.ogg (0.3 s, 22050 Hz stereo),
  // beep.wav (0.25 s, 44100 Hz mono), short.wav (0.1 s, 48000 Hz mono), both.ogg and both.wav,
  // long.ogg (5.5 s, 44100 Hz stereo, a quiet rising tone, long enough for the mixer to stream it),
  // broken.ogg (text) and empty.wav (a header without samples). Made once per program.
  static const std::filesystem::path& Root() {
    static const std::unique_ptr<TempFolder> folder = Make();
    return folder->Path();
  }

 private:
  static std::unique_ptr<TempFolder> Make() {
    auto folder = std::make_unique<TempFolder>();
    const std::filesystem::path audio = folder->Path() / "audio";
    std::filesystem::create_directories(audio);
    const struct {
      const char* file;
      const char* format;
      const char* seconds;
      const char* tone = "sine 440";
    } clips[] = {{"tone.ogg", "-r 44100 -c 1", "0.25"}, {"wide.ogg", "-r 22050 -c 2", "0.3"},
                 {"beep.wav", "-r 44100 -c 1", "0.25"}, {"short.wav", "-r 48000 -c 1", "0.1"},
                 {"both.ogg", "-r 44100 -c 1", "0.5"},  {"both.wav", "-r 44100 -c 1", "0.75"},
                 {"long.ogg", "-r 44100 -c 2", "5.5", "sine 220-880 vol 0.25"}};
    for (const auto& c : clips) {
      const std::string command = std::string("sox -n ") + c.format + " '" + (audio / c.file).string() + "' synth " +
                                  c.seconds + " " + c.tone;
      EXPECT_EQ(std::system(command.c_str()), 0) << "sox is needed to make the test sounds: " << command;
    }
    std::ofstream(audio / "broken.ogg", std::ios::binary) << "not a sound at all";
    // RIFF header, "fmt " chunk for 16-bit mono PCM at 44100 Hz, and an empty "data" chunk.
    const unsigned char empty[] = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                   16,  0,   0,   0,   1,  0, 1, 0, 0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0,
                                   2,   0,   16,  0,   'd', 'a', 't', 'a', 0, 0, 0, 0};
    std::ofstream(audio / "empty.wav", std::ios::binary).write(reinterpret_cast<const char*>(empty), sizeof empty);
    return folder;
  }
};

// A live empty scene, the test sounds as resources and a fresh silent device per test.
class AudioSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Resources::SetRoot(AudioFiles::Root());
    platform::RegisterAudioLoaders();
    manager.Register("Empty", 0, [](platform::Scene&) {});
    manager.LoadSceneNow("Empty");
  }

  platform::Scene& scene() { return *manager.ActiveScene(); }
  static platform::AudioClipPtr Clip(const char* path) { return platform::Resources::Load<platform::AudioClip>(path); }
  // One frame as the app runs it: the device advances, then the scene updates and flushes.
  void Step(float dt) {
    platform::AudioDevice::Current().Update(dt);
    manager.Update(dt);
    manager.EndFrame();
  }

  // The test's own services (resources, a silent sound device), dropped after the scenes.
  platform::Services services;
  platform::SceneManager manager;
};

}  // namespace lktest
