#pragma once
// A live scene on the built assets with a scene starter whose sound player records what it plays, the
// game's character configuration, and helpers to build characters from the templates.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/ISceneAudioController.h"
#include "characters/TChBuilderConfigLoader.h"
#include "characters/TChCharacter.h"
#include "core/SceneStarter.h"
#include "platform/render/ImageLoaders.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "support/RecordingSfx.h"

namespace lktest {


class CharacterSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    _oldRoot = platform::Resources::Root();
    platform::RegisterImageLoaders();
    platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
    config = tolu::charbuilding::TChBuilderConfigLoader::Load();
    ASSERT_NE(config, nullptr);
    manager.Register("Characters", 0, [this](platform::Scene& scene) {
      auto& sfxObject = scene.CreateObject("Sfx");
      sfx = &sfxObject.AddComponent<RecordingSfx>();
      starter = &scene.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>();
      starter->m_sceneControllerObjs = {&sfxObject};
    });
    manager.LoadSceneNow("Characters");
    Step(0.0F);
    ASSERT_TRUE(starter->HasStarted());
  }
  void TearDown() override { platform::Resources::SetRoot(_oldRoot); }

  // A character from templ wearing model, bound to the scene's starter.
  tolu::charbuilding::TChCharacter& Build(const platform::TemplatePtr& templ,
                                          tolu::charbuilding::CharacterModelPtr model) {
    platform::SceneObject& obj = platform::Instantiate(templ, nullptr, manager.ActiveScene());
    EXPECT_FALSE(obj.ActiveSelf()) << "a character template is inactive until it is initialised";
    auto* character = obj.GetComponent<tolu::charbuilding::TChCharacter>();
    character->InitCharacter(starter, config, std::move(model), "");
    return *character;
  }
  void Step(float dt, int n = 1) {
    for (int i = 0; i < n; ++i) {
      manager.Update(dt);
      manager.EndFrame();
    }
  }
  static platform::SpriteRenderer* SpriteAt(platform::SceneObject& root, const char* path) {
    platform::SceneObject* obj = root.Find(path);
    return obj != nullptr ? obj->GetComponent<platform::SpriteRenderer>() : nullptr;
  }
  // The name of the sprite shown at path under root; "" for none.
  static std::string ShownAt(platform::SceneObject& root, const char* path) {
    platform::SpriteRenderer* r = SpriteAt(root, path);
    return r != nullptr && r->sprite ? r->sprite->Name() : std::string();
  }

  platform::SceneManager manager;
  nuvo::SceneStarter* starter = nullptr;
  RecordingSfx* sfx = nullptr;
  std::shared_ptr<const tolu::charbuilding::TChBuilderConfig> config;

 private:
  std::filesystem::path _oldRoot;
};

}  // namespace lktest
