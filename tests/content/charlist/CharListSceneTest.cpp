// The character list "CharList" in-process: the character data system and the scene loader on the
// headless backend, from the built assets, played through pointer events. The placeholder stands
// first with its price; a touch that travels more than 0.1 units scrolls the row and picks nobody,
// and a flick slides on to the end of the row; a tap picks its character and the builder opens one
// second later, deaf to a second tap; the placeholder adds exactly one new character, saved and
// selected. Drawn at 16:9, 4:3 and 21:9 into LK_SHOTS_DIR.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/ISceneAudioController.h"
#include "characters/TChBuilderConfigLoader.h"
#include "characters/TChBuilderDataSystem.h"
#include "characters/TChExtensions.h"
#include "characters/TChSelectCharController.h"
#include "characters/TChSelectCharItem.h"
#include "characters/TChSelectCharPlaceholder.h"
#include "content/charlist/CharListScene.h"
#include "core/NEngine.h"
#include "core/SceneStarter.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shell/ToluSceneLoader.h"
#include "support/HeadlessScene.h"
#include "support/RecordingSfx.h"

namespace {

namespace fs = std::filesystem;
namespace cb = tolu::charbuilding;
using platform::SceneObject;
using platform::Vec2;

constexpr int kFinger = 0;

using ChlShape = test_support::ScreenShape;
constexpr const auto& kChlShapes = test_support::kScreenShapes;

using ChlRecordingSfx = lktest::RecordingSfx;

class CharListSceneTest : public test_support::HeadlessSceneTest {
 protected:
  // A player with count random characters, none selected.
  void Save(int count) {
    auto config = cb::TChBuilderConfigLoader::Load();
    ASSERT_NE(config, nullptr);
    nlohmann::json doc{{"selectedId", ""}, {"characters", nlohmann::json::array()}};
    for (const cb::CharacterModelPtr& model : cb::TChExtensions::GetRandomCharModels(*config, count))
      doc["characters"].push_back(nlohmann::json::parse(model->ToJson()));
    std::ofstream(dataDir / "chars.json") << doc.dump();
  }
  nlohmann::json Saved() {
    std::ifstream in(dataDir / "chars.json");
    return nlohmann::json::parse(in, nullptr, false);
  }

  // Opens the app on a headless screen of the shape, drawing, with the list (carrying an engine with
  // the character data system and the scene loader) and a stub for the builder, and starts in the list.
  void Open(ChlShape screen) {
    OpenApp(screen.width, screen.height, 1);
    application.Scenes().Register(content::kCharListScene, 0, [this](platform::Scene& scene) {
      scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {
          cb::TChBuilderDataSystem::Template(), tolu::ToluSceneLoader::Template()};
      content::BuildCharList(scene);
      SceneObject& recorder = scene.CreateObject("RecordingSfx");
      sfx = &recorder.AddComponent<ChlRecordingSfx>();
      auto* starter = scene.Find("SceneStarter")->GetComponent<nuvo::SceneStarter>();
      starter->m_sceneControllerObjs.insert(starter->m_sceneControllerObjs.begin(), &recorder);
    });
    application.Scenes().Register("CharBuilder", 1, [](platform::Scene& scene) {
      scene.CreateObject("Camera").AddComponent<platform::Camera>();
    });
    ASSERT_TRUE(application.Scenes().LoadSceneNow(content::kCharListScene));
    Run(2.0F / 60.0F);
    controller = Find("CharListController").GetComponent<cb::TChSelectCharController>();
    ASSERT_NE(controller, nullptr);
    system = nuvo::NEngine::Instance()->GetSystem<cb::TChBuilderDataSystem>();
    ASSERT_NE(system, nullptr);
    Run(1.0F);  // the loader's overlay has gone
  }

  SceneObject& Find(const std::string& path) {
    SceneObject* obj = application.Scenes().ActiveScene()->Find(path);
    EXPECT_NE(obj, nullptr) << path;
    return *obj;
  }
  std::string SceneName() { return application.Scenes().ActiveScene()->Name(); }
  Vec2 ScreenOf(platform::Vec3 world) { return controller->renderCamera->WorldToScreenPoint(world).XY(); }
  // A podium's drum, where a finger lands on it.
  Vec2 PodiumPoint(const cb::TChSelectCharItem& item) { return ScreenOf(item.srPodium->Bounds().center); }
  void Tap(Vec2 at) {
    backend->InjectPointerDown(kFinger, at.x, at.y);
    Run(kDt);
    backend->InjectPointerUp(kFinger, at.x, at.y);
    Run(kDt);
  }
  // Puts a finger down at from and moves it by dx world units in steps, a frame each, then lifts it.
  void Drag(Vec2 from, float dxWorld, int steps) {
    const float ppu = controller->renderCamera->PixelsPerUnit();
    backend->InjectPointerDown(kFinger, from.x, from.y);
    Run(kDt);
    for (int i = 1; i <= steps; ++i) {
      backend->InjectPointerMove(kFinger, from.x + dxWorld * ppu * static_cast<float>(i) / static_cast<float>(steps), from.y);
      Run(kDt);
    }
    backend->InjectPointerUp(kFinger, from.x + dxWorld * ppu, from.y);
    Run(kDt);
  }

  void Shot(const std::string& name) { HeadlessSceneTest::Shot(fs::path(LK_SHOTS_DIR) / (name + ".png")); }

  cb::TChSelectCharController* controller = nullptr;
  cb::TChBuilderDataSystem* system = nullptr;
  ChlRecordingSfx* sfx = nullptr;
};

class CharListSceneShapeTest : public CharListSceneTest, public ::testing::WithParamInterface<ChlShape> {};

TEST_P(CharListSceneShapeTest, ThePlaceholderStandsFirstThenEveryCharacter) {
  Save(3);
  const ChlShape& shape = GetParam();
  platform::LogCapture log;
  Open(shape);
  for (const auto& e : log.Entries())
    if ((e.level == platform::LogLevel::Error || e.level == platform::LogLevel::Warning) &&
        !test_support::IsLeftOutSystem(e.text))
      ADD_FAILURE() << e.text;
  ASSERT_EQ(controller->Items.size(), 4U);
  EXPECT_TRUE(controller->Items[0]->IsPlaceholder());
  EXPECT_EQ(controller->PlaceholderItem(), controller->Items[0]);
  EXPECT_EQ(controller->Items[0]->Placeholder->txtFee->text, "20");
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(controller->Items[i]->GetTransform().Position().x, (static_cast<float>(i) - 1.0F) * content::kCharListSpacing, 1e-4F);
    if (i > 0) {
      EXPECT_EQ(controller->Items[i]->Model(), system->UnlockedCharacters()[i - 1]);
    }
  }
  // The whole first podium, the placeholder and the back button are on screen.
  const platform::Bounds drum = controller->Items[0]->srPodium->Bounds();
  const platform::Bounds view = controller->renderCamera->ViewBounds();
  EXPECT_GT(drum.Min().x, view.Min().x);
  EXPECT_GT(drum.Min().y, view.Min().y);
  const auto corners = platform::RectTransform::Of(Find("Canvas/Top/BtnBack")).GetWorldCorners();
  EXPECT_TRUE(view.Contains({corners[0].x, corners[0].y, view.center.z}) &&
              view.Contains({corners[2].x, corners[2].y, view.center.z}));
  Shot(std::string("charlist-") + shape.name);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CharListSceneShapeTest, ::testing::ValuesIn(kChlShapes),
                         [](const ::testing::TestParamInfo<ChlShape>& p) { return std::string(p.param.name); });

TEST_F(CharListSceneTest, ATouchThatTravelsScrollsAndPicksNobodyAndAFlickSlidesToTheEnd) {
  Save(8);
  Open(kChlShapes[0]);
  const float minLimit = controller->ScrollHandler().GetOptions().MinLimit;
  ASSERT_LT(minLimit, -10.0F) << "eight characters make a row longer than the screen";
  cb::TChSelectCharItem& item = *controller->Items[2];

  // Slowly, 2 units left in 40 steps: the row follows (from the step where the drag began), nobody is
  // picked, and no slide follows.
  Drag(PodiumPoint(item), -2.0F, 40);
  const float dragged = controller->ScrollPosition();
  EXPECT_LT(dragged, -1.75F);
  EXPECT_GE(dragged, -2.0F);
  EXPECT_FALSE(controller->IsTapped());
  EXPECT_EQ(system->SelectedCharacter(), nullptr);
  EXPECT_EQ(sfx->Count("tap"), 0);
  Run(0.5F);
  EXPECT_FLOAT_EQ(controller->ScrollPosition(), dragged);

  // A flick: 1 unit in one frame's step keeps the row sliding at 25 units per second, slowing down.
  Drag(PodiumPoint(item), -3.0F, 3);
  const float released = controller->ScrollPosition();
  EXPECT_TRUE(controller->ScrollHandler().IsScrolling());
  Run(0.1F);
  EXPECT_LT(controller->ScrollPosition(), released - 1.5F);
  Run(1.0F);
  EXPECT_FALSE(controller->ScrollHandler().IsScrolling());
  EXPECT_NEAR(controller->ScrollPosition(), released - 3.125F, 0.3F) << "25 units per second, 100 lost each second";

  // Flicks the other way stop at the row's start.
  for (int i = 0; i < 3; ++i) Drag(PodiumPoint(*controller->Items[3]), 3.0F, 3);
  Run(1.0F);
  EXPECT_FLOAT_EQ(controller->ScrollPosition(), 0.0F);
  // And to the far end.
  for (int i = 0; i < 10; ++i) Drag(ScreenOf({0.0F, -3.0F, 0.0F}), -4.0F, 2);
  Run(2.0F);
  EXPECT_FLOAT_EQ(controller->ScrollPosition(), minLimit);
  EXPECT_FALSE(controller->IsTapped());
  EXPECT_EQ(system->SelectedCharacter(), nullptr);
}

TEST_F(CharListSceneTest, ATapPicksItsCharacterAndTheBuilderOpensASecondLaterDeafToASecondTap) {
  Save(3);
  Open(kChlShapes[0]);
  cb::TChSelectCharItem& second = *controller->Items[2];
  Tap(PodiumPoint(second));
  EXPECT_TRUE(controller->IsTapped());
  EXPECT_EQ(system->SelectedCharacter(), second.Model());
  EXPECT_EQ(sfx->Count("tap"), 1);
  EXPECT_EQ(Saved()["selectedId"], second.Model()->id);

  Tap(PodiumPoint(*controller->Items[1]));
  Tap(PodiumPoint(*controller->Items[0]));
  EXPECT_EQ(system->SelectedCharacter(), second.Model()) << "a second tap during the delay is ignored";
  EXPECT_EQ(system->UnlockedCharacters().size(), 3U);
  EXPECT_EQ(sfx->Count("tap"), 1);

  Run(0.7F);  // 0.8 s after the tap: still waiting
  EXPECT_EQ(SceneName(), content::kCharListScene);
  Run(0.3F);  // the delay ends; the overlay fades in and the builder loads
  Run(1.0F);
  EXPECT_EQ(SceneName(), "CharBuilder");
}

TEST_F(CharListSceneTest, ThePlaceholderAddsExactlyOneNewCharacterSavedAndSelected) {
  Save(2);
  Open(kChlShapes[0]);
  const std::vector<cb::CharacterModelPtr> before = system->UnlockedCharacters();
  Tap(PodiumPoint(*controller->Items[0]));
  Tap(PodiumPoint(*controller->Items[0]));
  ASSERT_EQ(system->UnlockedCharacters().size(), 3U);
  const cb::CharacterModelPtr made = system->UnlockedCharacters().back();
  EXPECT_TRUE(std::equal(before.begin(), before.end(), system->UnlockedCharacters().begin()));
  EXPECT_EQ(system->SelectedCharacter(), made);
  EXPECT_EQ(made->parts.size(), system->CharacterConfig()->partModels.size()) << "one entry per configured part";
  const nlohmann::json saved = Saved();
  ASSERT_EQ(saved["characters"].size(), 3U);
  EXPECT_EQ(saved["characters"][2]["id"], made->id);
  EXPECT_EQ(saved["selectedId"], made->id);
  Run(2.0F);
  EXPECT_EQ(SceneName(), "CharBuilder");
}

}  // namespace
