#pragma once
// A live kitchen scene on the built assets for the order pieces: a 1920x1080 screen, a camera that
// shows the reference height, the shipped configuration's cuisines, the character configuration, a
// stand-in for the round that records what is reported to it, a scene starter whose sound player
// records what it plays, and pointer events at screen positions.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/TChBuilderConfigLoader.h"
#include "content/kitchen/KitchenLayout.h"
#include "kitchen/game/FakeSceneStarter.h"
#include "kitchen/game/IKitchenGameController.h"
#include "kitchen/rules/TKGameConfig.h"
#include "kitchen/rules/TKGameModeBundleModel.h"
#include "platform/device/Screen.h"
#include "platform/input/PointerEventSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageLoaders.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace lktest {

// The round as the order pieces see it: the cuisine, whether the round may advance, and the reports.
class FakeRound : public tolu::kitchen::mirel::IKitchenRound {
 public:
  bool canUpdate = true;
  nuvo::NObservable<bool> paused{false};
  nuvo::ISceneStarter* starter = nullptr;
  platform::Camera* camera = nullptr;
  const tolu::kitchen::TKGameModeBundleModel* mode = nullptr;
  std::shared_ptr<const tolu::charbuilding::TChBuilderConfig> config;
  // What was reported, in order.
  std::vector<tolu::kitchen::mirel::TKMGameHudIngred*> taps;
  bool relaxed = false;

  bool CanUpdateGameProgress() const override { return canUpdate; }
  nuvo::NObservable<bool>& IsPaused() override { return paused; }
  nuvo::ISceneStarter* SceneStarter() const override { return starter; }
  platform::Camera* RenderCamera() const override { return camera; }
  const tolu::kitchen::TKGameModeBundleModel& CurMode() const override { return *mode; }
  const std::string& CurModeId() const override { return mode->Origin().id; }
  int CurLevelIdx() const override { return mode->CurLevelIdx(); }
  std::shared_ptr<const tolu::charbuilding::TChBuilderConfig> CharacterConfig() const override { return config; }
  void OnTapHudIngred(tolu::kitchen::mirel::TKMGameHudIngred& button) override { taps.push_back(&button); }
  bool IsRelaxed() const override { return relaxed; }
};

class OrderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    _oldRoot = platform::Resources::Root();
    _screen = {platform::Screen::Width(), platform::Screen::Height()};
    _dpi = platform::Screen::Dpi();
    platform::Screen::Set(1920, 1080, 96.0F);
    platform::RegisterImageLoaders();
    platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
    const auto text = platform::Resources::LoadText("config/game");
    ASSERT_NE(text, nullptr);
    auto read = platform::FromJson<tolu::kitchen::TKGameConfig>(text->text);
    ASSERT_TRUE(read) << read.Error();
    game = read.ValueOr({});
    round.config = tolu::charbuilding::TChBuilderConfigLoader::Load();
    ASSERT_NE(round.config, nullptr);
    starter.controllers = {&sfx};
    round.starter = &starter;
    manager.Register("Kitchen", 0, [this](platform::Scene& scene) {
      platform::SceneObject& cam = scene.CreateObject("Camera");
      cam.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
      camera = &cam.AddComponent<platform::Camera>();
      camera->orthographicSize = content::kKitchenHalfHeight;
      world = &scene.CreateObject("World");
      platform::SceneObject& canvasObj = scene.CreateObject("Canvas");
      canvas = &canvasObj.AddComponent<platform::Canvas>();
      canvas->renderCamera = camera;
      canvas->referenceResolution = {content::kKitchenReferenceWidth, content::kKitchenReferenceHeight};
      canvas->matchWidthOrHeight = 1.0F;
      canvas->GetRectTransform().SetSizeDelta(canvas->referenceResolution);
    });
    manager.LoadSceneNow("Kitchen");
    round.camera = camera;
    UseCuisine("american");
  }
  void TearDown() override {
    platform::Resources::SetRoot(_oldRoot);
    platform::Screen::Set(_screen.x, _screen.y, _dpi);
  }

  // Plays a cuisine of the shipped configuration at a level (0-based).
  void UseCuisine(const std::string& id, int lvl = 0) {
    for (const auto& m : game.Modes()) {
      if (m.id != id) continue;
      progress = tolu::kitchen::TKProgressGameModeModel(m);
      progress.lvl = lvl;
      bundle.emplace(m, progress);
      round.mode = &*bundle;
      return;
    }
    FAIL() << "no cuisine " << id;
  }

  void Step(float dt, int n = 1) {
    for (int i = 0; i < n; ++i) {
      manager.Update(dt);
      manager.EndFrame();
    }
  }
  // A press and release at a point of the reference screen (pixels from the top-left, y down).
  void TapAt(float x, float y) {
    const platform::Vec2 at{x, 1080.0F - y};
    pointers.Dispatch({platform::PointerPhase::Down, platform::kMouseLeft, at});
    pointers.Dispatch({platform::PointerPhase::Up, platform::kMouseLeft, at});
  }
  // The name of the sprite a renderer shows; "" for none.
  static std::string Shown(const platform::SpriteRenderer* renderer) {
    return renderer != nullptr && renderer->sprite ? renderer->sprite->Name() : std::string();
  }
  // How often the sound player was asked for name.
  int Played(const std::string& name) const {
    return static_cast<int>(std::count(sfx.played.begin(), sfx.played.end(), name));
  }

  platform::SceneManager manager;
  platform::PointerEventSystem pointers{manager};
  platform::Camera* camera = nullptr;
  platform::SceneObject* world = nullptr;
  platform::Canvas* canvas = nullptr;
  tolu::kitchen::TKGameConfig game;
  tolu::kitchen::TKProgressGameModeModel progress;
  std::optional<tolu::kitchen::TKGameModeBundleModel> bundle;
  FakeSfx sfx;
  FakeSceneStarter starter;
  FakeRound round;

 private:
  std::filesystem::path _oldRoot;
  platform::Vec2Int _screen;
  float _dpi = 0.0F;
};

}  // namespace lktest
