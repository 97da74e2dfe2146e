#pragma once
// The game's ad system started by a real engine, over a house ad service with a preference store of
// its own, stepped by frames of a fixed dt. Restart() begins a new run of the game with the same
// saved preferences.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ads/AdSystemTemplate.h"
#include "ads/NAdsSettings.h"
#include "ads/TBQAdSystem.h"
#include "core/NEngine.h"
#include "platform/ads/FixedFrameFixture.h"
#include "platform/ads/HouseAdService.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/TempFolder.h"

namespace lktest {

struct AdSystemFixture : FixedFrameFixture<AdSystemFixture> {
  TempFolder dir;
  nuvo::NAdsSettings settings;
  platform::HouseAdSettings serviceSettings = [] {
    platform::HouseAdSettings s;
    s.consentRequired = false;
    return s;
  }();
  std::unique_ptr<platform::PreferenceStore> store;
  std::unique_ptr<platform::SceneManager> scenes;
  std::shared_ptr<platform::HouseAdService> service;
  nuvo::TBQAdSystem* ads = nullptr;

  // Starts a run: the engine scene with the ad system as its one system.
  void Start() {
    service.reset();
    store = std::make_unique<platform::PreferenceStore>(dir / "prefs.json");
    service = platform::HouseAdService::Create(serviceSettings, store.get());
    scenes = std::make_unique<platform::SceneManager>();
    platform::TemplatePtr templ = nuvo::AdSystemTemplate::Create(settings, service);
    scenes->Register("Boot", 0, [templ](platform::Scene& s) {
      s.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {templ};
    });
    scenes->LoadSceneNow("Boot");
    ads = nuvo::NEngine::Instance()->GetSystem<nuvo::TBQAdSystem>();
    ASSERT_NE(ads, nullptr);
    ads->prefs = store.get();
  }
  void Restart() {
    ads = nullptr;
    scenes.reset();
    service.reset();
    Start();
  }
  void TearDown() override {
    scenes.reset();
    service.reset();
  }

  // One frame of the scenes (the provider pumps the service from its own update).
  void Frame() {
    scenes->Update(kDt);
    scenes->EndFrame();
  }

  static int Count(const platform::LogCapture& log, const std::string& fragment) {
    return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(), [&](const auto& e) {
      return e.text.find(fragment) != std::string::npos;
    }));
  }
};

}  // namespace lktest
