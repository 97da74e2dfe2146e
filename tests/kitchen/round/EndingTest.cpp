// The round's ending as the kitchen's template builds it, on the built assets, driven through its
// parts: the receipt's numbers and its five print steps, the perfect stamp, the coins banked and saved
// once, the hearts per served order, the level bar carrying points over into the next level, OK
// leading on to the result and from there to a new round or the unlocked ingredient, and the home
// button. Renders of the receipt and the result over the kitchen go to LK_RENDER_DIR.

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterPartModel.h"
#include "content/kitchen/KitchenEnding.h"
#include "kitchen/game/TKHudCoins.h"
#include "kitchen/game/TKHudUnlockedIngred.h"
#include "kitchen/game/TKMEndingReceipt.h"
#include "kitchen/game/TKMEndingResult.h"
#include "kitchen/game/TKMEndingResultCharIcon.h"
#include "kitchen/game/TKMEndingResultCharPart.h"
#include "kitchen/game/TKMEndingResultProgress.h"
#include "kitchen/game/TKMGameEnding.h"
#include "platform/draw/Renderer.h"
#include "shell/ToluIconMoreGames.h"
#include "support/TestLinks.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "support/SoftwareScreen.h"

namespace tolu::kitchen::mirel {
namespace {

using platform::SceneObject;

// A customer with the given parts ("head" -> "a" is the sprite head_a).
charbuilding::CharacterModelPtr Customer(std::vector<std::pair<std::string, std::string>> parts) {
  auto model = std::make_shared<charbuilding::CharacterModel>();
  model->id = "guest";
  for (auto& [id, sprite] : parts) {
    auto part = std::make_shared<charbuilding::CharacterPartModel>();
    part->id = id;
    part->spriteId = sprite;
    model->parts.push_back(part);
  }
  return model;
}

charbuilding::CharacterModelPtr AnyCustomer() {
  return Customer({{"head", "a"}, {"hair", "b"}, {"eyes", "a"}, {"eyebrows", "a"}, {"nose", "a"}, {"mouth", "e"},
                   {"cloth", "a"}});
}

// A round with 4 served (likes 2, 1, 1, 0), 1 lost, 9 taps used and 2 wasted, coins 9, tips 4.
TKGameEndingModel PlainRound() {
  TKGameEndingModel m;
  m.CustLeft = 1;
  m.IngredUsed = 9;
  m.IngredWasted = 2;
  m.Coins = 9;
  m.Tips = 4;
  m.CurLevelIdx = 1;
  m.CurProgress = 2;
  m.MaxProgress = 10;
  m.DeltaProgress = 4;
  return m;
}

TKGameEndingModel PerfectRound() {
  TKGameEndingModel m = PlainRound();
  m.CustLeft = 0;
  m.IngredWasted = 0;
  m.PerfectBonus = 5;
  return m;
}

class EndingTest : public lktest::HudTest {
 protected:
  test_support::TestLinks links;  // promoted games for the ending's more-games icon
  void StartEnding(const TKGameEndingModel& model, int coinsBefore = 100) {
    // A case of a table starts on a fresh world.
    pointers.reset();
    manager.reset();
    StartWithEngine([this](SceneObject& c) {
      content::RegisterKitchenEndingTemplates();
      content::RegisterKitchenHudTemplates();
      build(c);
      root = &platform::Instantiate(platform::Resources::LoadTemplate(content::kEndingPath), &c);
    });
    ending = root->GetComponent<TKMGameEnding>();
    ASSERT_NE(ending, nullptr);
    // The controller banks the round at game over, before the ending comes.
    sys->ChangeCoins(coinsBefore + model.TotalCoins() - sys->Coins(), false);
    std::filesystem::remove(_folder / "tkm.json");
    TKMGameEnding::Round r;
    r.model = model;
    r.guests = {{AnyCustomer(), 2, 2}, {AnyCustomer(), 1, 0}, {AnyCustomer(), 1, 1}, {AnyCustomer(), 0, 0}};
    r.modeId = "american";
    ending->Init(std::move(r), *starter);
  }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(sfx->played.begin(), sfx->played.end(), name));
  }
  bool Saved() const { return std::filesystem::exists(_folder / "tkm.json"); }
  int SavedCoins() const {
    std::ifstream in(_folder / "tkm.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find("\"c\":");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 4));
  }
  // Steps until the receipt has counted the coins and its OK button is up.
  void PrintAndBank() {
    StepUntil([this] { return ending->IsCounted(); }, 64 * 12);
    ASSERT_TRUE(ending->IsCounted());
  }

  std::function<void(SceneObject&)> build = [](SceneObject&) {};
  SceneObject* root = nullptr;
  TKMGameEnding* ending = nullptr;
};

TEST_F(EndingTest, TheEndingBringsItsOwnMusic) {
  StartEnding(PlainRound());
  Step();
  EXPECT_EQ(globalSfx->music, std::vector<std::string>{"ending"});
}

TEST_F(EndingTest, TheReceiptShowsTheRoundsNumbers) {
  struct Case {
    TKGameEndingModel model;
    const char* total;
  };
  for (const Case& c : {Case{PlainRound(), "13"}, Case{PerfectRound(), "18"}}) {
    StartEnding(c.model);
    TKMEndingReceipt& r = *ending->receipt;
    EXPECT_EQ(r.txtCustComplete->text, "4");
    EXPECT_EQ(r.txtCustLeft->text, std::to_string(c.model.CustLeft));
    EXPECT_EQ(r.txtIngredUsed->text, "9");
    EXPECT_EQ(r.txtIngredWasted->text, std::to_string(c.model.IngredWasted));
    EXPECT_EQ(r.txtTips->text, "4");
    EXPECT_EQ(r.txtPerfect->text, std::to_string(c.model.PerfectBonus));
    EXPECT_EQ(r.txtTotal->text, c.total);
    EXPECT_FALSE(r.btnOk->Owner().ActiveSelf());
    EXPECT_FALSE(ending->btnHome->ActiveSelf());
  }
}

TEST_F(EndingTest, TheReceiptPrintsInFiveStepsFromBelowTheScreen) {
  for (const TKGameEndingModel& model : {PlainRound(), PerfectRound()}) {
    StartEnding(model);
    TKMEndingReceipt& r = *ending->receipt;
    // The paper starts whole below the screen's bottom edge (-5.4 units).
    const auto corners = r.imgBase->GetRectTransform().GetWorldCorners();
    EXPECT_LE(corners[1].y, -5.4F + 1e-3F);
    EXPECT_EQ(Count("paper"), 1);
    // Where the receipt is as each "paper" sounds (a step's start), and once printing is done.
    std::vector<float> at{r.GetTransform().Position().y};
    while (Count("paper") < 5 && at.size() < 10) {
      const int before = Count("paper");
      StepUntil([&] { return Count("paper") > before; }, 64);
      at.push_back(r.GetTransform().Position().y);
    }
    StepUntil([&] { return r.btnOk->Owner().ActiveSelf(); });
    at.push_back(r.GetTransform().Position().y);
    ASSERT_EQ(at.size(), 6U);
    EXPECT_EQ(Count("paper"), 5);
    const float jerk = at[1] - at[0];
    EXPECT_GT(jerk, 1.0F);
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(at[i + 1] - at[i], jerk, 1e-3F) << i;  // four equal jerks up
    EXPECT_NEAR(at[5], at[4], 1e-4F);  // the fifth only sounds
    EXPECT_NEAR(at[5], -0.4F, 1e-3F);  // in its place: 40 units below the screen's centre
    EXPECT_EQ(r.imgPerfect->Owner().ActiveSelf(), model.IsPerfect());
    EXPECT_EQ(Count("correct"), model.IsPerfect() ? 1 : 0);
  }
}

TEST_F(EndingTest, TheBankedCoinsAreCountedFromThoseBeforeTheRoundAndNeverChangedOrSavedAgain) {
  StartEnding(PerfectRound(), 100);
  EXPECT_EQ(ending->hudCoins->Cur(), 100);
  EXPECT_EQ(sys->Coins(), 118);
  PrintAndBank();
  EXPECT_EQ(ending->hudCoins->Cur(), 118);
  // The receipt only shows: nothing is banked or saved while the player looks, reads the result, or
  // taps OK twice.
  Step(64 * 3);
  ending->receipt->Ok();
  Step(64 * 3);
  EXPECT_FALSE(Saved());
  EXPECT_EQ(sys->Coins(), 118);
  // Leaving counts the round once (a second tap does nothing) and banks nothing more.
  ending->result->Ok();
  ending->result->Ok();
  EXPECT_EQ(sys->PlayCounter(), 1);
  EXPECT_FALSE(Saved());
  EXPECT_EQ(sys->Coins(), 118);
}

TEST_F(EndingTest, OkOpensTheResultWhoseIconsSendAHeartPerServedOrder) {
  StartEnding(PlainRound());
  PrintAndBank();
  TKMEndingResult& result = *ending->result;
  EXPECT_FALSE(result.Owner().ActiveSelf());
  ASSERT_TRUE(ending->receipt->btnOk->Owner().ActiveInHierarchy());
  sfx->played.clear();
  TapAt(ending->receipt->btnOk->Owner());
  EXPECT_FALSE(ending->receipt->Owner().ActiveSelf());
  ASSERT_TRUE(result.Owner().ActiveSelf());
  ASSERT_EQ(result.icons.size(), 4U);
  const char* texts[] = {"+2", "+1", "+1", "+0"};
  const int stars[] = {2, 0, 1, 0};  // one per order served without a mistake
  for (std::size_t i = 0; i < 4; ++i) {
    const TKMEndingResultCharIcon& icon = *result.icons[i];
    EXPECT_EQ(icon.txtHeart->text, texts[i]);
    EXPECT_EQ(icon.Stars(), stars[i]);
    ASSERT_EQ(icon.stars.size(), 3U);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(icon.stars[static_cast<std::size_t>(s)]->ActiveSelf(), s < stars[i]);
  }
  EXPECT_FALSE(result.tryAgain->ActiveSelf());
  ASSERT_NE(ending->moreGames, nullptr);
  EXPECT_TRUE(ending->moreGames->icon->Owner().ActiveInHierarchy()) << "the more-games icon shows at the ending";
  EXPECT_FALSE(result.btnOk->Owner().ActiveSelf());
  // Hearts fly 0.6 s; the icons start 0.1 s apart and an icon's hearts 0.1 s apart: icon 0 lands at
  // 0.6 and 0.7 s, icon 1 at 0.7 s, icon 2 at 0.8 s; icon 3 has none and is done at once, but the OK
  // button waits for the others.
  Step(40);  // 0.625 s
  EXPECT_EQ(Count("cling"), 1);
  EXPECT_FALSE(result.btnOk->Owner().ActiveSelf());
  Step(20);  // 0.94 s
  EXPECT_EQ(Count("cling"), 4);
  StepUntil([&] { return ending->btnHome->ActiveSelf(); });
  EXPECT_EQ(Count("cling"), 4);
  StepUntil([&] { return !result.progress->IsAnimating(); });
  EXPECT_TRUE(result.btnOk->Owner().ActiveSelf());
  EXPECT_TRUE(ending->btnHome->ActiveSelf());  // no unlock: home shows with the OK button
  // The level bar: 2 of 10 plus 4.
  EXPECT_NEAR(result.progress->imgBar->FillAmount(), 0.6F, 1e-4F);
  EXPECT_EQ(Count("wow"), 0);

  sfx->played.clear();
  TapAt(result.btnOk->Owner());
  EXPECT_EQ(Count("tap"), 1);
  EXPECT_EQ(sys->PlayCounter(), 1);
  EXPECT_TRUE(manager->LoadPending());  // the kitchen again
}

TEST_F(EndingTest, ARoundWithNobodyServedShowsAKindFaceInsteadOfARowOfNothing) {
  TKGameEndingModel m = PlainRound();
  m.DeltaProgress = 0;
  m.Coins = 0;
  m.Tips = 0;
  StartEnding(m);
  PrintAndBank();
  TapAt(ending->receipt->btnOk->Owner());
  TKMEndingResult& result = *ending->result;
  ASSERT_TRUE(result.Owner().ActiveSelf());
  EXPECT_TRUE(result.tryAgain->ActiveSelf());
  for (const TKMEndingResultCharIcon* icon : result.icons) EXPECT_FALSE(icon->Owner().ActiveSelf());
  StepUntil([&] { return result.btnOk->Owner().ActiveSelf(); });
  EXPECT_TRUE(result.btnOk->Owner().ActiveSelf()) << "the child can play again";
}

TEST_F(EndingTest, WithAnUnlockedIngredientOkPresentsItAndItsOkReplays) {
  TKGameEndingModel model = PlainRound();
  model.UnlockedIngredId = "cheese";
  StartEnding(model);
  PrintAndBank();
  ending->receipt->Ok();
  StepUntil([&] { return ending->result->btnOk->Owner().ActiveSelf(); });
  Step(20);
  EXPECT_FALSE(ending->btnHome->ActiveSelf());  // hidden until the ingredient shows
  sfx->played.clear();
  ending->result->Ok();
  EXPECT_FALSE(ending->result->Owner().ActiveSelf());
  ASSERT_NE(ending->UnlockedIngred(), nullptr);
  EXPECT_EQ(ending->UnlockedIngred()->txtIngred->text, "CHEESE");
  EXPECT_TRUE(ending->btnHome->ActiveSelf());
  // Drawn over the notice's veil, so it can still be tapped.
  EXPECT_GT(ending->btnHome->SiblingIndex(), ending->UnlockedIngred()->Owner().SiblingIndex());
  EXPECT_EQ(Count("win"), 1);
  EXPECT_EQ(sys->PlayCounter(), 0);
  EXPECT_FALSE(manager->LoadPending());
  ending->UnlockedIngred()->Ok();
  EXPECT_EQ(sys->PlayCounter(), 1);
  EXPECT_TRUE(manager->LoadPending());
}

TEST_F(EndingTest, HomeGoesToTheSelectScene) {
  StartEnding(PlainRound());
  manager->Register("Select", 5, [](platform::Scene& scene) { scene.CreateObject("SelectMark"); });
  PrintAndBank();
  ending->ToSelect();
  EXPECT_EQ(Count("tap"), 1);
  EXPECT_EQ(sys->PlayCounter(), 1);
  Step();
  ASSERT_NE(manager->ActiveScene(), nullptr);
  EXPECT_EQ(manager->ActiveScene()->Name(), "Select");
}

// The level bar replays the round's points; the stored progress is not its business.
TEST_F(EndingTest, TheLevelBarCarriesPointsOverAndAnnouncesLevels) {
  struct Case {
    int cur, max, delta;
    int levelsUp;
    float fill;     // at the end
    float lastMax;  // the need of the last run
    int nextMax = 0;  // the next level's need as the round gives it; 0 for none
  };
  const Case cases[] = {
      {8, 10, 5, 1, 3.0F / 15.0F, 15.0F, 15},  // over the top: restarts empty against the next level's need
      {8, 10, 5, 1, 3.0F / 20.0F, 20.0F},      // no need given: twice the last
      {8, 10, 2, 1, 0.0F, 10.0F},          // exactly the need: empties, one level
      {2, 10, 3, 0, 0.5F, 10.0F},          // within the level
      {0, 2, 9, 1, 1.0F, 4.0F},            // twice over: one level (a round gains one), then 4 of 4
      {0, 2, 6, 1, 1.0F, 4.0F},            // 2 of 2 then exactly 4 of 4: still one level
  };
  StartWithEngine();
  for (const Case& c : cases) {
    SceneObject& obj = canvas->GetScene().CreateObject("Bar", canvas);
    auto& bar = obj.AddComponent<TKMEndingResultProgress>();
    bar.imgBar = &obj.AddComponent<platform::Image>();
    bar.txtLevel = &canvas->GetScene().CreateObject("Text", &obj).AddComponent<platform::TextLabel>();
    int ups = 0;
    bar.OnLevelUp = [&ups] { ++ups; };
    TKGameEndingModel m;
    m.CurLevelIdx = 2;
    m.CurProgress = c.cur;
    m.MaxProgress = c.max;
    m.DeltaProgress = c.delta;
    m.NextMaxProgress = c.nextMax;
    bar.Init(m);
    EXPECT_EQ(bar.txtLevel->text, "LEVEL 3");
    EXPECT_NEAR(bar.imgBar->FillAmount(), static_cast<float>(c.cur) / static_cast<float>(c.max), 1e-5F);
    bar.Animate();
    StepUntil([&] { return !bar.IsAnimating(); }, 640);
    EXPECT_EQ(ups, c.levelsUp) << c.cur << "+" << c.delta;
    EXPECT_EQ(bar.txtLevel->text, "LEVEL " + std::to_string(3 + c.levelsUp));
    EXPECT_NEAR(bar.imgBar->FillAmount(), c.fill, 1e-4F) << c.cur << "+" << c.delta;
    EXPECT_FLOAT_EQ(bar.Max(), c.lastMax);
  }
}

TEST_F(EndingTest, APortraitPartShowsItsSpriteNoLargerThan285OrHidesWhenMissing) {
  StartWithEngine();
  auto make = [&](const char* id, const char* sprite, const char* suffix) {
    SceneObject& obj = canvas->GetScene().CreateObject(id, canvas);
    auto& part = obj.AddComponent<TKMEndingResultCharPart>();
    part.id = id;
    part.suffix = suffix;
    part.imgTarget = &obj.AddComponent<platform::Image>();
    auto model = std::make_shared<charbuilding::CharacterPartModel>();
    model->id = id;
    model->spriteId = sprite;
    part.Set(nullptr, model);
    return part.imgTarget;
  };
  platform::Image* head = make("head", "a", "");
  EXPECT_TRUE(head->Enabled());
  ASSERT_NE(head->sprite, nullptr);
  const platform::Vec2 size = head->GetRectTransform().Size();
  EXPECT_NEAR(std::max(size.x, size.y), 285.0F, 0.5F);
  EXPECT_TRUE(make("hair", "a", "_front")->Enabled());
  EXPECT_FALSE(make("hair", "a", "")->Enabled());  // hair has only _front and _back pieces
  EXPECT_FALSE(make("head", "zz", "")->Enabled());
}

// The receipt printed and the result finished over the kitchen, at 1920 x 1080.
class EndingRenderTest : public EndingTest {
 protected:
  void SetUp() override {
    EndingTest::SetUp();
    std::string screenError;
    ASSERT_TRUE(screen.Open(1920, 1080, &screenError)) << screenError;
    build = [](SceneObject& c) {
      platform::Scene& scene = c.GetScene();
      auto& background = scene.CreateObject("Background").AddComponent<platform::SpriteRenderer>();
      background.sprite = platform::Resources::Load<platform::Sprite>("kitchen/american/background");
      background.sortingOrder = -100;
      content::BuildKitchenHud(c, {});
    };
  }
  void TearDown() override {
    screen.Close();
    EndingTest::TearDown();
  }
  void Shoot(const std::string& what) {
    std::string error;
    const platform::TexturePtr shot = screen.Draw(*manager, camera, &error);
    ASSERT_NE(shot, nullptr) << error;
    EXPECT_TRUE(shot->SaveFile(std::string(LK_RENDER_DIR) + "/kitchen-ending-" + what + ".png", &error)) << error;
  }
  lktest::SoftwareScreen screen;

};

TEST_F(EndingRenderTest, TheReceiptTheResultAndTheUnlockedIngredientAreDrawn) {
  TKGameEndingModel model = PerfectRound();
  model.UnlockedIngredId = "cheese";
  StartEnding(model);
  PrintAndBank();
  Step(64);
  Shoot("receipt");
  ending->receipt->Ok();
  StepUntil([&] { return ending->result->btnOk->Owner().ActiveSelf(); });
  Step(32);
  Shoot("result");
  ending->result->Ok();
  Step(64);
  Shoot("unlocked");
}

}  // namespace
}  // namespace tolu::kitchen::mirel
