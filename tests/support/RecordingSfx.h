#pragma once
// Sound players that record what they were asked to play, by name, in order: one for a scene (put
// first among the scene's controllers so everything in the scene plays through it) and one as the
// engine's global audio manager.

#include <algorithm>
#include <string>
#include <vector>

#include "audio/IGlobalAudioManager.h"
#include "audio/ISceneAudioController.h"
#include "platform/scene/Component.h"

namespace lktest {

class RecordingSfx : public platform::Component, public tolu::ISceneAudioController {
 public:
  void InitSceneController(nuvo::ISceneStarter&) override {}
  bool Play(const std::string& name) override {
    played.push_back(name);
    return true;
  }
  void Stop() override {}
  int Count(const std::string& name) const { return static_cast<int>(std::count(played.begin(), played.end(), name)); }
  std::vector<std::string> played;
};

class RecordingGlobalSfx : public platform::Component, public tolu::IGlobalAudioManager {
 public:
  void InitSystem() override {}
  void StartSystem(nuvo::NEngine&) override {}
  void UpdateSystem(float) override {}
  bool Play(const std::string& name) override {
    played.push_back(name);
    return true;
  }
  void PlayBgm(const std::string& name) override { music.push_back(name); }
  int Count(const std::string& name) const { return static_cast<int>(std::count(played.begin(), played.end(), name)); }
  std::vector<std::string> played;
  std::vector<std::string> music;  // the places' tracks asked for, in order
};

}  // namespace lktest
