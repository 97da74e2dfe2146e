#pragma once
// A live, empty scene to put objects in, and a screen size that is put back afterwards.

#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/scene/SceneManager.h"

namespace lktest {

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    _w = platform::Screen::Width();
    _h = platform::Screen::Height();
    _dpi = platform::Screen::Dpi();
    manager.Register("Empty", 0, [](platform::Scene&) {});
    manager.LoadSceneNow("Empty");
  }
  void TearDown() override { platform::Screen::Set(_w, _h, _dpi); }

  platform::Scene& scene() { return *manager.ActiveScene(); }
  platform::SceneObject& Make(const char* name, platform::SceneObject* parent = nullptr) {
    return scene().CreateObject(name, parent);
  }

  platform::SceneManager manager;

 private:
  int _w = 0;
  int _h = 0;
  float _dpi = 0;
};

}  // namespace lktest
