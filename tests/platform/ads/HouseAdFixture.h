#pragma once
// A running scene, a house ad service with a preference store of its own, and frames stepped by a
// fixed dt: the service's pump first, then the scenes, as the ad provider's update does it.

#include <gtest/gtest.h>

#include <memory>

#include "platform/ads/FixedFrameFixture.h"
#include "platform/ads/HouseAdService.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/TempFolder.h"

namespace lktest {

struct HouseAdFixture : FixedFrameFixture<HouseAdFixture> {
  TempFolder dir;
  std::unique_ptr<platform::PreferenceStore> store = std::make_unique<platform::PreferenceStore>(dir / "prefs.json");
  platform::SceneManager scenes;
  std::shared_ptr<platform::HouseAdService> service;

  void SetUp() override {
    scenes.Register("Main", 0, [](platform::Scene& s) { s.CreateObject("Camera"); });
    scenes.Register("Other", 1, [](platform::Scene& s) { s.CreateObject("Other"); });
    scenes.LoadSceneNow("Main");
    platform::HouseAdSettings settings;
    settings.consentRequired = false;
    service = platform::HouseAdService::Create(settings, store.get());
  }

  // One frame: the service, then the scenes.
  void Frame() {
    service->Update(kDt);
    scenes.Update(kDt);
    scenes.EndFrame();
  }
  // The same store file read afresh, as the next run of the game would.
  void Restart() {
    service.reset();
    store = std::make_unique<platform::PreferenceStore>(dir / "prefs.json");
  }
};

}  // namespace lktest
