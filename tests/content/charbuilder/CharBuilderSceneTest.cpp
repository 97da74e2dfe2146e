// The character builder "CharBuilder" in-process: a provider of the test's own (one character, counting
// its saves) and the scene loader on the headless backend, from the built assets, with a stub list
// scene to go back to. At 16:9, 4:3 and 21:9 the scene builds with every picture found and every
// button, the board and the slider whole on the screen, with the first part's colours out; sprites
// and colours are drawn into LK_SHOTS_DIR. Through real pointer events: a hair variant and a hair
// colour land on the provider's character and on the drawn hair at once, the slider drags to its end,
// and the back button saves once and returns to the list.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "characters/IChBuilderDataProvider.h"
#include "characters/TChBuilderConfigLoader.h"
#include "characters/TChBuilderController.h"
#include "characters/TChBuilderUIColorPicker.h"
#include "characters/TChBuilderUIColorSlider.h"
#include "characters/TChBuilderUIPartBtn.h"
#include "characters/TChBuilderUIPartBtnColor.h"
#include "characters/TChBuilderUIPartBtnContainer.h"
#include "characters/TChCharacter.h"
#include "content/charbuilder/CharBuilderScene.h"
#include "core/NEngine.h"
#include "core/SceneStarter.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/ToluSceneLoader.h"
#include "support/HeadlessScene.h"

namespace {

namespace fs = std::filesystem;
namespace cb = tolu::charbuilding;
using platform::SceneObject;
using platform::Vec2;

constexpr int kFinger = 0;

using Shape = test_support::ScreenShape;
constexpr const auto& kShapes = test_support::kScreenShapes;

// The player's characters as the test keeps them: one, selected, and a count of the saves.
class ChbFakeProvider : public platform::Component, public cb::IChBuilderDataProvider {
 public:
  static inline int saves = 0;
  static inline cb::CharacterModelPtr character;

  void InitSystem() override {}
  void StartSystem(nuvo::NEngine& gameEngine) override { (void)gameEngine; }
  void UpdateSystem(float dt) override { (void)dt; }
  cb::CharacterModelPtr SelectedCharacter() const override { return character; }
  void SetSelectedCharacter(cb::CharacterModelPtr model) override { character = std::move(model); }
  const std::vector<cb::CharacterModelPtr>& UnlockedCharacters() const override { return _all; }
  std::shared_ptr<const cb::TChBuilderConfig> CharacterConfig() const override {
    return cb::TChBuilderConfigLoader::Load();
  }
  void SaveProgress() override { ++saves; }

 private:
  std::vector<cb::CharacterModelPtr> _all;
};

std::vector<platform::TemplatePtr> ChbSystems() {
  return {tolu::ToluSceneLoader::Template(), platform::Template::Create("FakeCharacters", [](SceneObject& root) {
            root.AddComponent<ChbFakeProvider>();
          })};
}

// A character in the builder's parts, hair "a" in black at 0.3.
cb::CharacterModelPtr ChbCharacter() {
  auto model = std::make_shared<cb::CharacterModel>();
  model->AddPart({"head", "a", cb::ColorModel("lightyellow", 0.3F)});
  model->AddPart({"hair", "a", cb::ColorModel("black", 0.3F)});
  model->AddPart({"eyes", "a", std::nullopt});
  model->AddPart({"eyebrows", "b", cb::ColorModel("black", 0.5F)});
  model->AddPart({"nose", "a", cb::ColorModel("pink", 0.5F)});
  model->AddPart({"mouth", "e", std::nullopt});
  model->AddPart({"cloth", "a", std::nullopt});
  model->AddPart({"hat", "k", std::nullopt});
  return model;
}

class CharBuilderSceneTest : public test_support::HeadlessSceneTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    HeadlessSceneTest::SetUp();
    ChbFakeProvider::saves = 0;
    ChbFakeProvider::character = ChbCharacter();
    errors.clear();
    oldSink = platform::Log::SetSink([this](const platform::LogRecord& r) {
      if (r.level == platform::LogLevel::Error && !test_support::IsLeftOutSystem(r.text)) errors.emplace_back(r.text);
    });
  }

  void TearDown() override {
    platform::Log::SetSink(oldSink);
    HeadlessSceneTest::TearDown();
  }

  void Open(Shape screen) {
    OpenApp(screen.width, screen.height, 1);
    application.Scenes().Register(content::kCharBuilderScene, 0, [](platform::Scene& scene) {
      scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = ChbSystems();
      content::BuildCharBuilder(scene);
    });
    application.Scenes().Register("CharList", 1, [](platform::Scene& scene) {
      scene.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>();
    });
    ASSERT_TRUE(application.Scenes().LoadSceneNow(content::kCharBuilderScene));
    Run(0.5F);  // the controllers start on the first frame; the first extension slides out
    controller = Find("BuilderController").GetComponent<cb::TChBuilderController>();
    ASSERT_NE(controller, nullptr);
  }

  std::string Active() { return application.Scenes().ActiveScene()->Name(); }
  SceneObject& Find(const std::string& path) {
    SceneObject* obj = application.Scenes().ActiveScene()->Find(path);
    EXPECT_NE(obj, nullptr) << path;
    return *obj;
  }
  Vec2 Centre(SceneObject& obj) {
    const auto r = ScreenRect(obj);
    return (r[0] + r[1]) * 0.5F;
  }
  void Tap(const std::string& path) {
    const Vec2 at = Centre(Find(path));
    backend->InjectPointerDown(kFinger, at.x, at.y);
    Run(kDt);
    backend->InjectPointerUp(kFinger, at.x, at.y);
    Run(0.25F);
  }

  void Shot(const std::string& name) { HeadlessSceneTest::Shot(fs::path(LK_SHOTS_DIR) / (name + ".png")); }

  // The sprite a part of the drawn character shows ("" for none).
  std::string Shown(const char* partId) {
    auto* character = Find("Character").GetComponent<cb::TChCharacter>();
    for (cb::IChCharacterPart* part : character->GetParts(partId))
      if (part->Renderer() != nullptr && part->Renderer()->sprite) return part->Renderer()->sprite->Name();
    return {};
  }
  platform::Color Tint(const char* partId) {
    auto* character = Find("Character").GetComponent<cb::TChCharacter>();
    const auto parts = character->GetParts(partId);
    return parts.empty() || parts.front()->Renderer() == nullptr ? platform::Color::Clear()
                                                                : parts.front()->Renderer()->color;
  }

  cb::TChBuilderController* controller = nullptr;
  std::vector<std::string> errors;
  platform::LogSink oldSink;
};

TEST_P(CharBuilderSceneTest, EveryPieceIsFoundAndWholeOnTheScreen) {
  Open(GetParam());
  EXPECT_TRUE(errors.empty()) << errors.front();
  const auto& buttons = controller->btnContainer->Items();
  ASSERT_EQ(buttons.size(), 8U);
  EXPECT_TRUE(buttons[0]->IsExpanded.Value) << "the first part opens with its colours out";
  EXPECT_FALSE(controller->IsColorMode());
  for (cb::TChBuilderUIPartBtn* b : buttons) {
    ExpectOnScreen(b->Owner());
    EXPECT_NE(b->imgIcon->sprite, nullptr) << b->Id();
  }
  ExpectOnScreen(Find("Canvas/PartButtons/PartBtn_head/Color/Circle"));
  ExpectOnScreen(Find("Canvas/Board"));
  ExpectOnScreen(Find("Canvas/Top/BtnBack"));
  ExpectOnScreen(Find("Canvas/Board/PartPicker/Grid/Sprite_a"));
  ExpectOnScreen(Find("Character/Rig/Face/Head"));
  Shot(std::string("charbuilder_head_") + GetParam().name);

  // Hair has the most variants (16) and the most colours (12): both grids stay on the board.
  Tap("Canvas/PartButtons/PartBtn_hair");
  ExpectOnScreen(Find("Canvas/Board/PartPicker/Grid/Sprite_p"));
  ExpectOnScreen(Find("Canvas/PartButtons/PartBtn_hat"));
  Shot(std::string("charbuilder_hair_") + GetParam().name);
  Tap("Canvas/PartButtons/PartBtn_hair/Color/Circle");
  ASSERT_TRUE(controller->IsColorMode());
  ExpectOnScreen(Find("Canvas/Board/ColorPicker/Grid/Color_green"));
  ExpectOnScreen(Find("Canvas/Board/ColorPicker/Slider"));
  Shot(std::string("charbuilder_hair_colours_") + GetParam().name);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Shapes, CharBuilderSceneTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

class CharBuilderPlayTest : public CharBuilderSceneTest {};

TEST_F(CharBuilderPlayTest, ChoicesReachTheCharacterAtOnceAndBackSavesOnce) {
  Open(kShapes[0]);
  cb::CharacterModelPtr model = ChbFakeProvider::character;
  EXPECT_EQ(Shown("hair"), "hair_a_front");

  Tap("Canvas/PartButtons/PartBtn_hair");
  EXPECT_EQ(controller->SelectedPartModel, model->GetPart("hair"));
  Tap("Canvas/Board/PartPicker/Grid/Sprite_k");
  EXPECT_EQ(model->GetPart("hair")->spriteId, "k");
  EXPECT_EQ(Shown("hair"), "hair_k_front");

  Tap("Canvas/PartButtons/PartBtn_hair/Color/Circle");
  Tap("Canvas/Board/ColorPicker/Grid/Color_gold");
  ASSERT_TRUE(model->GetPart("hair")->color.has_value());
  EXPECT_EQ(model->GetPart("hair")->color->id, "gold");
  EXPECT_FLOAT_EQ(model->GetPart("hair")->color->value, 0.5F);

  // Dragged from the knob far past the bar's right end: the top of the range, on the hair and on
  // the button's swatch.
  const auto bar = ScreenRect(Find("Canvas/Board/ColorPicker/Slider"));
  const Vec2 from = Centre(Find("Canvas/Board/ColorPicker/Slider/Knob"));
  backend->InjectPointerDown(kFinger, from.x, from.y);
  Run(kDt);
  for (float x = from.x; x < bar[1].x + 300.0F; x += 40.0F) {
    backend->InjectPointerMove(kFinger, x, from.y + 30.0F);
    Run(kDt);
  }
  backend->InjectPointerUp(kFinger, bar[1].x + 300.0F, from.y + 30.0F);
  Run(kDt);
  EXPECT_FLOAT_EQ(model->GetPart("hair")->color->value, 1.0F);
  const cb::TChBuilderConfig& config = *controller->Config();
  const platform::Color top = config.GetPartColor("hair", model->GetPart("hair")->color);
  EXPECT_EQ(Tint("hair"), top);
  EXPECT_EQ(controller->btnContainer->Items()[1]->colorPart->imgColor->color, top);
  EXPECT_EQ(ChbFakeProvider::saves, 0) << "nothing is saved before leaving";
  Shot("charbuilder_played_16x9");

  Tap("Canvas/Top/BtnBack");
  Tap("Canvas/Top/BtnBack");  // a second tap while the scene changes
  Run(2.0F);
  EXPECT_EQ(Active(), "CharList");
  EXPECT_EQ(ChbFakeProvider::saves, 1);
  EXPECT_EQ(ChbFakeProvider::character, model);
  EXPECT_EQ(model->GetPart("hair")->spriteId, "k");
}

}  // namespace
