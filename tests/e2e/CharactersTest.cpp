// The player's own characters from a first start, in-process on the headless backend from the built
// assets, played by the test's finger through pointer events only: in the character list the
// placeholder makes a new character and the builder opens on it; there its hair gets another sprite
// and another colour; the back button saves and returns to the list, which shows it. Then the game
// is started again (a new app on the same data folder) and the list shows the character as it was
// left, saved in "chars.json". Each step is drawn into LK_RENDER_DIR/characters-<step>.png.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "characters/CharacterModel.h"
#include "characters/TChBuilderController.h"
#include "characters/TChBuilderDataSystem.h"
#include "characters/TChBuilderUIColorPicker.h"
#include "characters/TChBuilderUIPartBtn.h"
#include "characters/TChBuilderUIPartBtnColor.h"
#include "characters/TChBuilderUIPartBtnContainer.h"
#include "characters/TChBuilderUIPartPicker.h"
#include "characters/TChCharacter.h"
#include "characters/TChSelectCharController.h"
#include "characters/TChSelectCharItem.h"
#include "content/charbuilder/CharBuilderScene.h"
#include "content/charlist/CharListScene.h"
#include "core/NEngine.h"
#include "platform/app/App.h"
#include "platform/audio/AudioLoaders.h"
#include "platform/device/PlatformInfo.h"
#include "platform/device/Random.h"
#include "platform/draw/Renderer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageLoaders.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "shell/ToluSceneLoader.h"

namespace {

namespace fs = std::filesystem;
namespace cb = tolu::charbuilding;
using nlohmann::json;
using platform::SceneObject;
using platform::Vec2;

constexpr float kCharsDt = platform::App::kHeadlessDt;
constexpr int kCharsFinger = 0;

int CharsFrames(float seconds) { return static_cast<int>(std::lround(seconds / kCharsDt)); }

// A scene of the game's table, or, until the table has it, the same scene carrying an engine with
// the game's systems and the character data system.
void CharsRegisterMissing(platform::SceneManager& scenes, const char* name, int buildIndex,
                          void (*build)(platform::Scene&)) {
  if (scenes.HasScene(name)) return;
  scenes.Register(name, buildIndex, [build](platform::Scene& scene) {
    std::vector<platform::TemplatePtr> systems = app::SystemTemplates();
    bool hasCharacters = false;
    for (const platform::TemplatePtr& t : systems) hasCharacters = hasCharacters || t->name == "TChBuilderDataSystem";
    if (!hasCharacters) systems.push_back(cb::TChBuilderDataSystem::Template());
    scene.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = std::move(systems);
    build(scene);
  });
}

class CharactersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
    platform::RegisterImageLoaders();
    platform::RegisterAudioLoaders();
    platform::PlatformInfo::SetCurrent(platform::RuntimePlatform::Headless);
    std::vector<std::string> errors;
    ASSERT_TRUE(app::LoadGameData(&errors)) << (errors.empty() ? "" : errors.front());
  }
  void SetUp() override {
    dataDir = data.Path();
    platform::DataFolder::SetOverride(dataDir);
  }
  void TearDown() override {
    application.reset();
    app::SetGameLaunch({});
    platform::DataFolder::SetOverride({});
  }

  // Starts the game on a 1920 x 1080 headless screen that can be drawn, in the character list.
  void Start() {
    application.reset();
    platform::Random::Seed(20261224);
    application = std::make_unique<platform::App>();
    auto owned = std::make_unique<platform::HeadlessBackend>();
    backend = owned.get();
    platform::AppSettings settings;
    settings.width = 1920;
    settings.height = 1080;
    std::string error;
    ASSERT_TRUE(application->Open(std::move(owned), settings, &error)) << error;
    ASSERT_TRUE(backend->EnableDrawing(&error)) << error;
    app::RegisterScenes(application->Scenes());
    CharsRegisterMissing(application->Scenes(), content::kCharListScene, 20,
                         [](platform::Scene& s) { content::BuildCharList(s); });
    CharsRegisterMissing(application->Scenes(), content::kCharBuilderScene, 21,
                         [](platform::Scene& s) { content::BuildCharBuilder(s); });
    ASSERT_TRUE(application->Scenes().LoadSceneNow(content::kCharListScene));
    Step();
    loader = nuvo::NEngine::Instance()->GetSystem<tolu::ToluSceneLoader>();
    characters = nuvo::NEngine::Instance()->GetSystem<cb::TChBuilderDataSystem>();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(characters, nullptr);
    WaitFor(content::kCharListScene);
  }

  platform::Scene& ActiveScene() { return *application->Scenes().ActiveScene(); }
  std::string Active() { return ActiveScene().Name(); }
  template <class T>
  T* FindComponent(const std::string& path) {
    SceneObject* obj = ActiveScene().Find(path);
    return obj != nullptr ? obj->GetComponent<T>() : nullptr;
  }

  void Step() {
    application->PointerEvents().AdvanceTime(kCharsDt);
    application->RunFrame(kCharsDt);
  }
  void Run(float seconds) {
    for (int i = CharsFrames(seconds); i > 0; --i) Step();
  }
  template <typename Pred>
  bool RunUntil(Pred done, float maxSeconds) {
    for (int i = CharsFrames(maxSeconds); i > 0 && !done(); --i) Step();
    return done();
  }
  // The scene is name and the loader's overlay has gone.
  void WaitFor(const std::string& name) {
    ASSERT_TRUE(RunUntil([&] { return Active() == name && !loader->IsBusy() && !loader->canvasGroup->Owner().ActiveSelf(); },
                         10.0F))
        << "still in " << Active();
  }

  // The screen point (pixels, y up) at the middle of a UI object.
  static Vec2 UiPoint(SceneObject& obj) {
    const auto corners = platform::RectTransform::Of(obj).GetWorldCorners();
    const platform::Vec3 middle = (corners[0] + corners[2]) * 0.5F;
    const platform::Canvas* canvas = platform::Canvas::RootOf(obj);
    const platform::Camera* camera = canvas != nullptr ? canvas->EffectiveCamera() : platform::Camera::Main();
    return camera != nullptr ? camera->WorldToScreenPoint(middle).XY() : middle.XY();
  }
  static Vec2 SpritePoint(const platform::SpriteRenderer& sr) {
    return platform::Camera::Main()->WorldToScreenPoint(sr.Bounds().center).XY();
  }
  void TapScreen(Vec2 at, float settle = 0.3F) {
    backend->InjectPointerDown(kCharsFinger, at.x, at.y);
    Step();
    backend->InjectPointerUp(kCharsFinger, at.x, at.y);
    Step();
    Run(settle);
  }

  json SavedCharacters() const {
    std::ifstream in(dataDir / "chars.json");
    const json doc = json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                                 nullptr, false);
    return doc.is_discarded() ? json() : doc;
  }

  void Shot(const std::string& step) {
    platform::Renderer renderer(backend->Renderer());
    renderer.DrawFrame(application->Scenes(), platform::Camera::Main());
    std::string error;
    const platform::TexturePtr frame = platform::Screenshot::Capture(backend->Renderer(), &error);
    ASSERT_NE(frame, nullptr) << error;
    EXPECT_TRUE(frame->SaveFile(std::string(LK_RENDER_DIR) + "/characters-" + step + ".png", &error)) << error;
  }

  cb::TChSelectCharController* List() { return FindComponent<cb::TChSelectCharController>("CharListController"); }

  lktest::TempFolder data;
  fs::path dataDir;
  std::unique_ptr<platform::App> application;
  platform::HeadlessBackend* backend = nullptr;
  tolu::ToluSceneLoader* loader = nullptr;
  cb::TChBuilderDataSystem* characters = nullptr;
};

TEST_F(CharactersTest, ACharacterMadeInTheListAndDressedInTheBuilderIsThereAfterARestart) {
  Start();
  cb::TChSelectCharController* list = List();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Items.size(), 1U) << "a first start shows only the placeholder";
  Shot("1-list-empty");

  // The placeholder makes one new character and the builder opens on it.
  TapScreen(SpritePoint(*list->PlaceholderItem()->srPodium));
  ASSERT_EQ(characters->UnlockedCharacters().size(), 1U);
  const cb::CharacterModelPtr made = characters->UnlockedCharacters()[0];
  EXPECT_EQ(characters->SelectedCharacter(), made);
  WaitFor(content::kCharBuilderScene);
  Shot("2-builder");

  cb::TChBuilderController* builder = FindComponent<cb::TChBuilderController>("BuilderController");
  ASSERT_NE(builder, nullptr);
  ASSERT_NE(builder->SceneStarter(), nullptr);
  ASSERT_EQ(builder->Model(), made) << "the builder edits the selected character itself";
  cb::CharacterPartModelPtr hair = made->GetPart("hair");
  ASSERT_NE(hair, nullptr);
  const std::string oldSprite = hair->spriteId;
  const std::string oldColor = hair->color ? hair->color->id : "";

  // The hair button, then a hair sprite other than the one worn.
  cb::TChBuilderUIPartBtn* hairBtn = nullptr;
  for (cb::TChBuilderUIPartBtn* btn : builder->btnContainer->Items())
    if (btn->Id() == "hair") hairBtn = btn;
  ASSERT_NE(hairBtn, nullptr);
  TapScreen(UiPoint(hairBtn->Owner()), 0.5F);
  ASSERT_EQ(builder->SelectedPartModel, hair);
  std::string newSprite;
  for (cb::TChBuilderUIPartPickerItem* item : builder->partPicker->ActiveItems()) {
    if (item->IsSelected) continue;
    TapScreen(UiPoint(item->Owner()), 0.3F);
    newSprite = hair->spriteId;
    break;
  }
  ASSERT_NE(newSprite, oldSprite) << "tapping another picture changes the hair";

  // The colour extension, then a colour other than the one worn.
  SceneObject* disc = ActiveScene().Find("Canvas/PartButtons/PartBtn_hair/Color/Circle");
  ASSERT_NE(disc, nullptr);
  TapScreen(UiPoint(*disc), 0.5F);
  ASSERT_TRUE(builder->IsColorMode());
  std::string newColor;
  for (cb::TChBuilderUIColorPickerItem* item : builder->colorPicker->ActiveItems()) {
    if (item->IsSelected()) continue;
    newColor = item->Id();
    TapScreen(UiPoint(item->Owner()), 0.3F);
    break;
  }
  ASSERT_FALSE(newColor.empty());
  ASSERT_TRUE(hair->color.has_value());
  EXPECT_EQ(hair->color->id, newColor);
  EXPECT_NE(newColor, oldColor);
  Shot("3-builder-dressed");
  const std::string dressed = made->ToJson();

  // Back: saved, and the list shows the character on the podium after the placeholder's.
  SceneObject* back = ActiveScene().Find("Canvas/Top/BtnBack");
  ASSERT_NE(back, nullptr);
  TapScreen(UiPoint(*back));
  WaitFor(content::kCharListScene);
  EXPECT_EQ(SavedCharacters()["characters"].size(), 1U);
  EXPECT_EQ(SavedCharacters()["characters"][0].dump(), json::parse(dressed).dump());
  list = List();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Items.size(), 2U);
  EXPECT_EQ(list->Items[1]->Model(), made);
  Shot("4-list-back");

  // A new start on the same data folder finds the character as it was left.
  Start();
  ASSERT_EQ(characters->UnlockedCharacters().size(), 1U);
  const cb::CharacterModelPtr again = characters->UnlockedCharacters()[0];
  EXPECT_EQ(again->ToJson(), dressed);
  list = List();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Items.size(), 2U);
  cb::TChCharacter* shown = list->Items[1]->Character();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Model(), again);
  const platform::Color tint = shown->Config()->GetPartColor("hair", again->GetPart("hair")->color);
  bool hairDrawn = false;
  for (cb::IChCharacterPart* part : shown->GetParts("hair")) {
    ASSERT_NE(part->Renderer(), nullptr);
    ASSERT_NE(part->Renderer()->sprite, nullptr);
    EXPECT_EQ(part->Renderer()->color, tint) << "the hair is drawn in its saved colour";
    hairDrawn = true;
  }
  EXPECT_TRUE(hairDrawn);
  Shot("5-list-restarted");
}

}  // namespace
