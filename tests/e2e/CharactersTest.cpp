// The player's own characters from a first start, in-process on the headless backend from the built
// assets, played by the test's finger through pointer events only: in the character list the
// placeholder makes a new character and the builder opens on it; there its hair gets another sprite
// and another colour; the back button saves and returns to the list, which shows it. Then the game
// is started again (a new app on the same data folder) and the list shows the character as it was
// left, saved in "chars.json". And a friend made behind the select scene's "make a friend" door comes
// to the kitchen as a customer in the next round, served by the finger like any other. Each step is
// drawn into LK_RENDER_DIR/characters-<step>.png.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/GameContext.h"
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
#include "content/kitchen/GameScene.h"
#include "content/select/SelectScene.h"
#include "core/NEngine.h"
#include "kitchen/game/TKMCustomer.h"
#include "kitchen/game/TKMGameController.h"
#include "platform/base/Services.h"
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
#include "scenes/TKMSelectCharacter.h"
#include "scenes/TKMSelectController.h"
#include "shell/ToluSceneLoader.h"
#include "support/HeadlessScene.h"
#include "support/KitchenFinger.h"

namespace {

namespace fs = std::filesystem;
namespace cb = tolu::charbuilding;
using nlohmann::json;
using platform::SceneObject;
using platform::Vec2;

constexpr float kCharsDt = platform::App::kHeadlessDt;
constexpr int kCharsFinger = 0;

int CharsFrames(float seconds) { return static_cast<int>(std::lround(seconds / kCharsDt)); }

class CharactersTest : public ::testing::Test {
 protected:
  // The test's own services (data folder, resources, random source, screen), dropped last.
  platform::Services services;
  void SetUp() override {
    test_support::UseBuiltAssets();
    dataDir = data.Path();
    platform::DataFolder::SetOverride(dataDir);
    std::vector<std::string> errors;
    ASSERT_TRUE(game.LoadGameData(&errors)) << (errors.empty() ? "" : errors.front());
  }
  void TearDown() override { application.reset(); }

  // Starts the game on a 1920 x 1080 headless screen that can be drawn, in the scene first.
  void Start(const char* first = content::kCharListScene) {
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
    game.RegisterScenes(application->Scenes());
    ASSERT_TRUE(game.Start(application->Scenes(), first));
    Step();
    loader = nuvo::NEngine::Instance()->GetSystem<tolu::ToluSceneLoader>();
    characters = nuvo::NEngine::Instance()->GetSystem<cb::TChBuilderDataSystem>();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(characters, nullptr);
    WaitFor(first);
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
  cb::TChBuilderController* Builder() { return FindComponent<cb::TChBuilderController>("BuilderController"); }

  // In the builder: the hair button, then the first hair picture not worn; the sprite id now worn.
  std::string TapAnotherHair(cb::TChBuilderController& builder, const cb::CharacterPartModelPtr& hair) {
    cb::TChBuilderUIPartBtn* hairBtn = nullptr;
    for (cb::TChBuilderUIPartBtn* btn : builder.btnContainer->Items())
      if (btn->Id() == "hair") hairBtn = btn;
    if (hairBtn == nullptr) {
      ADD_FAILURE() << "no hair button";
      return {};
    }
    TapScreen(UiPoint(hairBtn->Owner()), 0.5F);
    EXPECT_EQ(builder.SelectedPartModel, hair);
    for (cb::TChBuilderUIPartPickerItem* item : builder.partPicker->ActiveItems()) {
      if (item->IsSelected) continue;
      TapScreen(UiPoint(item->Owner()), 0.3F);
      break;
    }
    return hair->spriteId;
  }
  // Taps the object at path in the active scene.
  void TapPath(const std::string& path, float settle = 0.3F) {
    SceneObject* obj = ActiveScene().Find(path);
    ASSERT_NE(obj, nullptr) << path;
    TapScreen(UiPoint(*obj), settle);
  }

  lktest::TempFolder data;
  fs::path dataDir;
  app::GameContext game;  // before the app, whose scene builders refer to it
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

  cb::TChBuilderController* builder = Builder();
  ASSERT_NE(builder, nullptr);
  ASSERT_NE(builder->SceneStarter(), nullptr);
  ASSERT_EQ(builder->Model(), made) << "the builder edits the selected character itself";
  cb::CharacterPartModelPtr hair = made->GetPart("hair");
  ASSERT_NE(hair, nullptr);
  const std::string oldSprite = hair->spriteId;
  const std::string oldColor = hair->color ? hair->color->id : "";

  // A hair sprite other than the one worn.
  ASSERT_NE(TapAnotherHair(*builder, hair), oldSprite) << "tapping another picture changes the hair";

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
  TapPath("Canvas/Top/BtnBack");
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

// The select scene's door leads to the list; a friend made there and dressed in the builder comes to
// the next round as one of the customers, wearing what the player chose, and is served like any other.
// The round works on a copy: the saved friend is as the builder left it.
TEST_F(CharactersTest, AFriendMadeBehindTheSelectDoorComesToTheKitchenAsACustomer) {
  Start(content::kSelectScene);
  Shot("6-select-door");
  TapPath("Canvas/BtnFriend");
  WaitFor(content::kCharListScene);
  cb::TChSelectCharController* list = List();
  ASSERT_NE(list, nullptr);
  TapScreen(SpritePoint(*list->PlaceholderItem()->srPodium));
  ASSERT_EQ(characters->UnlockedCharacters().size(), 1U);
  const cb::CharacterModelPtr made = characters->UnlockedCharacters()[0];
  WaitFor(content::kCharBuilderScene);
  cb::TChBuilderController* builder = Builder();
  ASSERT_NE(builder, nullptr);
  const std::string hairSprite = TapAnotherHair(*builder, made->GetPart("hair"));
  const std::string dressed = made->ToJson();

  // Back to the list, back to the select scene, and the centred chef starts a round.
  TapPath("Canvas/Top/BtnBack");
  WaitFor(content::kCharListScene);
  TapPath("Canvas/Top/BtnBack");
  WaitFor(content::kSelectScene);
  auto* select = FindComponent<tolu::kitchen::mirel::TKMSelectController>("SelectController");
  ASSERT_NE(select, nullptr);
  ASSERT_NE(select->CurCharacter(), nullptr);
  const platform::Vec3 chest = select->CurCharacter()->GetTransform().Position() + platform::Vec3{0.0F, 0.8F, 0.0F};
  TapScreen(select->renderCamera->WorldToScreenPoint(chest).XY());
  WaitFor(content::kGameScene);
  auto* round = FindComponent<tolu::kitchen::mirel::TKMGameController>("GameController");
  ASSERT_NE(round, nullptr);

  // One customer of the pool wears the friend, as a copy.
  tolu::kitchen::mirel::TKMCustomer* friendCustomer = nullptr;
  for (tolu::kitchen::mirel::TKMCustomer* customer : round->AllCustomers)
    if (customer->CharModel != nullptr && customer->CharModel->id == made->id) friendCustomer = customer;
  ASSERT_NE(friendCustomer, nullptr) << "the friend is among the round's customers";
  EXPECT_NE(friendCustomer->CharModel, made);
  EXPECT_EQ(friendCustomer->CharModel->ToJson(), dressed);

  // The round, served by the finger; the friend comes to the counter and is served.
  bool friendServed = false;
  int frames = CharsFrames(400.0F);
  while (!round->IsGameOver.Value && frames-- > 0) {
    if (!test_support::RoundWaitsForTap(*round)) {
      Step();
      continue;
    }
    const bool atCounter = round->CurCustomer() == friendCustomer;
    if (atCounter && friendCustomer->Likes == 0) {
      Shot("7-kitchen-friend");
      bool hairDrawn = false;
      for (cb::IChCharacterPart* part : friendCustomer->character->GetParts("hair")) {
        ASSERT_NE(part->Renderer(), nullptr);
        ASSERT_NE(part->Renderer()->sprite, nullptr);
        hairDrawn = true;
      }
      EXPECT_TRUE(hairDrawn);
      EXPECT_EQ(friendCustomer->CharModel->GetPart("hair")->spriteId, hairSprite);
    }
    tolu::kitchen::mirel::TKMGameHudIngred* button = test_support::NextWantedButton(*round);
    if (button == nullptr) {
      Step();
      continue;
    }
    TapScreen(UiPoint(button->Owner()), 0.35F);
    friendServed = friendServed || friendCustomer->Likes > 0;
  }
  ASSERT_TRUE(round->IsGameOver.Value) << "the round did not end";
  EXPECT_TRUE(friendServed) << "the friend never came to the counter";
  EXPECT_EQ(SavedCharacters()["characters"][0].dump(), json::parse(dressed).dump());
}

}  // namespace
