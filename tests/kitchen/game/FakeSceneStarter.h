#pragma once
// A scene starter that hands out the controllers given to it, and a sound player that records what
// it is asked to play.

#include <string>
#include <vector>

#include "audio/ISceneAudioController.h"
#include "core/ISceneStarter.h"

namespace lktest {

class FakeSfx : public tolu::ISceneAudioController {
 public:
  void InitSceneController(nuvo::ISceneStarter&) override {}
  bool Play(const std::string& name) override {
    played.push_back(name);
    return true;
  }
  void Stop() override {}
  std::vector<std::string> played;
};

class FakeSceneStarter : public nuvo::ISceneStarter {
 public:
  nuvo::NEngine* Engine() const override { return nullptr; }
  nuvo::StartSceneController& OnStartSceneController() override { return _onStart; }
  std::size_t ControllerCount() const override { return controllers.size(); }
  nuvo::ISceneController* ControllerAt(std::size_t index) const override {
    return index < controllers.size() ? controllers[index] : nullptr;
  }
  std::vector<nuvo::ISceneController*> controllers;

 private:
  nuvo::StartSceneController _onStart;
};

}  // namespace lktest
