#pragma once
// A live scene and a resource folder of small part sprites made by the test, so that characters can
// be built from parts and their sprites read back by name.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/TChBuilderConfig.h"
#include "characters/TChCharacter.h"
#include "characters/TChCharacterPart.h"
#include "platform/render/ImageLoaders.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/TempFolder.h"

namespace lktest {

class PartFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    _oldRoot = platform::Resources::Root();
    platform::RegisterImageLoaders();
    platform::Resources::SetRoot(_folder.Path());
    std::filesystem::create_directories(_folder / "parts");
    manager.Register("Empty", 0, [](platform::Scene&) {});
    manager.LoadSceneNow("Empty");
    config->partResourcePath = "parts";
  }
  void TearDown() override { platform::Resources::SetRoot(_oldRoot); }

  // Writes the sprites parts/<name>.png, 2 x 2 pixels each.
  void AddSprites(const std::vector<std::string>& names) {
    for (const std::string& name : names)
      ASSERT_TRUE(platform::Texture::Create(2, 2, {255, 255, 255, 255})->SaveFile(_folder / ("parts/" + name + ".png")));
  }
  static platform::SpritePtr PartSprite(const std::string& name) {
    return platform::Resources::Load<platform::Sprite>("parts/" + name);
  }
  // The name of the sprite a renderer shows; "" for none.
  static std::string Shown(const platform::SpriteRenderer* renderer) {
    return renderer != nullptr && renderer->sprite ? renderer->sprite->Name() : std::string();
  }

  platform::SceneObject& Make(const char* name, platform::SceneObject* parent = nullptr) {
    return manager.ActiveScene()->CreateObject(name, parent);
  }
  // A part component of class Part answering to partId, drawing on its own renderer.
  template <class Part = tolu::charbuilding::TChCharacterPart>
  Part& AddPart(platform::SceneObject& parent, const char* name, const char* partId) {
    platform::SceneObject& obj = Make(name, &parent);
    auto& renderer = obj.AddComponent<platform::SpriteRenderer>();
    auto& part = obj.AddComponent<Part>();
    part.id = partId;
    part.srTarget = &renderer;
    return part;
  }
  // Steps the scene n frames of dt seconds.
  void Step(float dt, int n = 1) {
    for (int i = 0; i < n; ++i) {
      manager.Update(dt);
      manager.EndFrame();
    }
  }

  platform::SceneManager manager;
  std::shared_ptr<tolu::charbuilding::TChBuilderConfig> config = std::make_shared<tolu::charbuilding::TChBuilderConfig>();

 private:
  TempFolder _folder;
  std::filesystem::path _oldRoot;
};

// Channels within 0.002 of each other.
inline ::testing::AssertionResult SameColor(platform::Color actual, platform::Color expected) {
  auto near = [](float a, float b) { return std::abs(a - b) < 0.002F; };
  if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
      near(actual.a, expected.a))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                       << "), expected (" << expected.r << ", " << expected.g << ", " << expected.b
                                       << ", " << expected.a << ")";
}

}  // namespace lktest
