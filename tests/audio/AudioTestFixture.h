#pragma once
// The audio tests' world: WAV clips of exact lengths under a temporary resource root (effects in
// audio/sfx, music in audio/bgm), a fresh silent device per test, an engine started with the systems
// a test asks for, and a settings system whose switches the test flips. Frames are 1/64 s, so every
// clip length and fade step below is exact in binary and lands on a known frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/ISettingsProvider.h"
#include "core/NEngine.h"
#include "core/NObservable.h"
#include "platform/base/Services.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioLoaders.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/storage/TempFolder.h"

namespace lktest {

// The music and sound switches, as the game system would hold them.
class FakeSettings : public platform::Component, public tolu::ISettingsProvider {
 public:
  nuvo::NObservable<bool> bgm{true};
  nuvo::NObservable<bool> sfx{true};

  void InitSystem() override {}
  void StartSystem(nuvo::NEngine&) override {}
  void UpdateSystem(float) override {}
  nuvo::NObservable<bool>& IsBgmOn() override { return bgm; }
  nuvo::NObservable<bool>& IsSfxOn() override { return sfx; }

  static platform::TemplatePtr Template(bool bgmOn, bool sfxOn) {
    return platform::Template::Create("Settings", [bgmOn, sfxOn](platform::SceneObject& root) {
      auto& settings = root.AddComponent<FakeSettings>();
      settings.bgm.Value = bgmOn;
      settings.sfx.Value = sfxOn;
    });
  }
};

// A 16-bit mono 8000 Hz WAV of a quiet square wave lasting `seconds` (a whole number of samples),
// naming `genre` in a RIFF INFO list when it is not empty.
inline void WriteWav(const std::filesystem::path& file, double seconds, const std::string& genre = "") {
  std::filesystem::create_directories(file.parent_path());
  const auto frames = static_cast<std::uint32_t>(seconds * 8000.0 + 0.5);
  const std::uint32_t dataBytes = frames * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
  };
  std::string info;
  if (!genre.empty()) {
    std::string value = genre + '\0';
    if (value.size() % 2 != 0) value += '\0';
    const auto size = static_cast<std::uint32_t>(value.size());
    info = "LIST" + std::string(4, '\0') + "INFOIGNR" + std::string(4, '\0') + value;
    for (int i = 0; i < 4; ++i) {
      info[4 + static_cast<std::size_t>(i)] = static_cast<char>(((size + 12) >> (8 * i)) & 0xFFU);
      info[16 + static_cast<std::size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xFFU);
    }
  }
  out << "RIFF";
  u32(36 + dataBytes + static_cast<std::uint32_t>(info.size()));
  out << "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(8000);
  u32(16000);
  u16(2);
  u16(16);
  out << "data";
  u32(dataBytes);
  for (std::uint32_t i = 0; i < frames; ++i) u16((i / 20) % 2 != 0 ? 0x0400 : 0xFC00);
  out << info;
}

class AudioTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0F / 64.0F;

  void SetUp() override {
    // Effects: a 0.25 s (16 frames), b 0.5 s (32 frames), c 0.125 s (8 frames).
    AddClip("audio/sfx/a", 0.25);
    AddClip("audio/sfx/b", 0.5);
    AddClip("audio/sfx/c", 0.125);
    // Music: one 0.25 s, two 0.375 s, three 0.5 s, theme 1 s.
    AddClip("audio/bgm/one", 0.25);
    AddClip("audio/bgm/two", 0.375);
    AddClip("audio/bgm/three", 0.5);
    AddClip("audio/bgm/theme", 1.0);
    platform::Resources::SetRoot(folder.Path());
    platform::RegisterAudioLoaders();
    auto silent = std::make_unique<platform::SilentAudioDevice>();
    device = silent.get();
    platform::AudioDevice::Install(std::move(silent));
    for (const char* name : {"Menu", "Select", "Game"})
      manager.Register(name, static_cast<int>(manager.SceneNames().size()) + 1, [this](platform::Scene& scene) {
        if (sceneBuilder) sceneBuilder(scene);
      });
  }
  // Loads the scene "Boot" whose engine creates these systems; the engine's first scene notice
  // names "Boot".
  nuvo::NEngine& Start(std::vector<platform::TemplatePtr> systems) {
    manager.Register("Boot", 0, [systems](platform::Scene& scene) {
      scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = systems;
    });
    manager.LoadSceneNow("Boot");
    return *nuvo::NEngine::Instance();
  }
  void AddClip(const std::string& path, double seconds, const std::string& genre = "") {
    WriteWav(folder.Path() / (path + ".wav"), seconds, genre);
  }
  // Frames as the app runs them: the device advances, then the engine and the scene update.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      device->Update(kDt);
      manager.Update(kDt);
      manager.EndFrame();
    }
  }
  void Load(const std::string& scene) { manager.LoadSceneNow(scene); }

  // The clip names of the plays that exist on the device, oldest first.
  std::vector<std::string> Sounding() const {
    std::vector<std::string> names;
    for (const auto& play : device->Plays()) names.push_back(play.clip->name);
    return names;
  }
  // The oldest play of the clip name; nullptr when none exists.
  const platform::SilentAudioDevice::PlayState* PlayOf(const std::string& name) const {
    for (const auto& play : device->Plays())
      if (play.clip->name == name) return &play;
    return nullptr;
  }

  // The test's own services (resources, sound device), dropped after everything below.
  platform::Services services;
  TempFolder folder;
  platform::SceneManager manager;
  platform::SilentAudioDevice* device = nullptr;
  // Adds objects to every scene but "Boot" when it loads.
  std::function<void(platform::Scene&)> sceneBuilder;
};

}  // namespace lktest
