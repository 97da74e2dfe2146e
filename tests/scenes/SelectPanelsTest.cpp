// The select panels' own behaviours on small scenes built here: an upgrade track's card at each level
// of a three-level track (level label, bar, now and next values, price, the maximum label), the "s"
// of time tracks; the tabs switching with one "tap" per change and none for the open tab; a dress-up
// item's lock, price, wear label and button for locked, bought and worn; the level display.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/ISceneAudioController.h"
#include "core/SceneStarter.h"
#include "kitchen/rules/TKProgressGameModeModel.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenes/TKMSelectController.h"
#include "scenes/TKMSelectHudLevelProgress.h"
#include "scenes/TKMSelectPanel.h"
#include "scenes/TKMSelectPanelTabBase.h"
#include "scenes/TKMSelectPanelTabBtn.h"
#include "scenes/TKMSelectPanelTabDressUpItem.h"
#include "scenes/TKMSelectPanelTabProgressItem.h"

namespace tolu::kitchen::mirel {
namespace {

using platform::SceneObject;
using platform::TextLabel;

// Stands in for the scene's sound player and keeps the names in the order they were played, so a
// test can count sounds as well as compare them. Play reports success each time.
class RecordingSfx : public platform::Component, public ISceneAudioController {
 public:
  void InitSceneController(nuvo::ISceneStarter&) override {}
  bool Play(const std::string& name) override {
    played.push_back(name);
    return true;
  }
  void Stop() override {}
  std::vector<std::string> played;
};

class SelectPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene pointer is filled in by this callback while the scene loads. Obj and the helpers
    // built on it use the pointer without a check, so they work only after SetUp.
    manager.Register("S", 0, [this](platform::Scene& s) { scene = &s; });
    manager.LoadSceneNow("S");
  }

  SceneObject& Obj(const char* name, SceneObject* parent = nullptr) { return scene->CreateObject(name, parent); }
  TextLabel* Label(const char* name, SceneObject& parent) { return &Obj(name, &parent).AddComponent<TextLabel>(); }
  platform::Image* Img(const char* name, SceneObject& parent) {
    return &Obj(name, &parent).AddComponent<platform::Image>();
  }

  platform::SceneManager manager;
  platform::Scene* scene = nullptr;
};

// One level of a track and the card expected for it. The level counts from 0 while the label
// counts from 1, and the bar shows level + 1 out of the three levels, so even level 0 has a third
// filled.
struct TrackCase {
  const char* id;
  int level;
  const char* lvl;
  float fill;
  const char* from;
  const char* to;   // "" when maxed
  const char* fee;  // "" when maxed
  bool maxed;
};

class TrackCardTest : public SelectPanelsTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(TrackCardTest, ShowsTheLevelTheValuesAndThePriceOrTheMaximum) {
  const TrackCase c = GetParam();
  SceneObject& root = Obj("Track");
  auto& item = root.AddComponent<TKMSelectPanelTabProgressItem>();
  item.id = c.id;
  item.txtFee = Label("Fee", root);
  item.txtLvl = Label("Lvl", root);
  item.txtFrom = Label("From", root);
  item.txtTo = Label("To", root);
  item.txtMax = Label("Max", root);
  item.imgProgress = Img("Fill", root);
  item.btnBuy = &Obj("Buy", &root);
  // Each entry is the price of reaching that level and the value it gives. At level 0 the card
  // shows value 5 now, 15 next, and the next entry's price of 35; at level 2 there is no next
  // entry, so the track is at its maximum.
  const std::vector<TKGameLevelUpItemModel> levels = {{0, 5}, {35, 15}, {70, 25}};
  TKProgressLevelUpModel progress{c.id, c.level};
  item.Set(&progress, &levels);

  EXPECT_EQ(item.HasMaxed, c.maxed);
  EXPECT_EQ(item.txtLvl->text, c.lvl);
  EXPECT_NEAR(item.imgProgress->FillAmount(), c.fill, 1e-5F);
  EXPECT_EQ(item.txtFrom->text, c.from);
  // The maximum label and the buying parts exclude each other. The present value is still written
  // at the last level, which is why its text is compared above although its label is hidden.
  EXPECT_EQ(item.txtMax->Owner().ActiveSelf(), c.maxed);
  EXPECT_EQ(item.txtFrom->Owner().ActiveSelf(), !c.maxed);
  EXPECT_EQ(item.txtTo->Owner().ActiveSelf(), !c.maxed);
  EXPECT_EQ(item.btnBuy->ActiveSelf(), !c.maxed);
  // At the maximum there is no next value or price to compare, and the checks above have covered
  // that the next value and the button are hidden.
  if (!c.maxed) {
    EXPECT_EQ(item.txtTo->text, c.to);
    EXPECT_EQ(item.txtFee->text, c.fee);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TrackCardTest,
    ::testing::Values(TrackCase{"coins", 0, "LEVEL 1", 1.0F / 3.0F, "5", "15", "35", false},
                      TrackCase{"perfect", 1, "LEVEL 2", 2.0F / 3.0F, "15", "25", "70", false},
                      TrackCase{"perfect", 2, "LEVEL 3", 1.0F, "25", "", "", true},
                      TrackCase{"time", 1, "LEVEL 2", 2.0F / 3.0F, "15s", "25s", "70", false},
                      TrackCase{"timeBonus", 2, "LEVEL 3", 1.0F, "25s", "", "", true}));

// The card must end in the same state whichever half is absent: reported as maxed, with the buy
// button hidden. Its labels and bar are left unassigned here, so Set also has to manage without
// them.
TEST_F(SelectPanelsTest, ATrackMissingFromTheRecordOrTheConfigurationHasNothingToBuy) {
  SceneObject& root = Obj("Track");
  auto& item = root.AddComponent<TKMSelectPanelTabProgressItem>();
  item.id = "coins";
  item.btnBuy = &Obj("Buy", &root);
  const std::vector<TKGameLevelUpItemModel> levels = {{0, 1}, {30, 2}};
  item.Set(nullptr, &levels);
  EXPECT_TRUE(item.HasMaxed);
  EXPECT_FALSE(item.btnBuy->ActiveSelf());
  TKProgressLevelUpModel progress{"coins", 0};
  item.Set(&progress, nullptr);
  EXPECT_TRUE(item.HasMaxed);
  item.TapLevelUp();  // no owner, nothing to buy: nothing happens
}

TEST_F(SelectPanelsTest, TabsSwitchWithOneTapSoundPerChangeAndNoneForTheOpenTab) {
  SceneObject& sfxObj = Obj("Sfx");
  auto& sfx = sfxObj.AddComponent<RecordingSfx>();
  SceneObject& starterObj = Obj("Starter");
  auto& starter = starterObj.AddComponent<nuvo::SceneStarter>();
  SceneObject& controllerObj = Obj("Controller");
  auto& controller = controllerObj.AddComponent<TKMSelectController>();
  // Only the sound player is listed. The controller is initialised by hand further down, once the
  // starter has done its part.
  starter.m_sceneControllerObjs = {&sfxObj};

  SceneObject& panelObj = Obj("Panel");
  auto& panel = panelObj.AddComponent<TKMSelectPanel>();
  const auto selected = platform::Sprite::Create(platform::Texture::Create(4, 4, {255, 0, 0, 255}));
  const auto plain = platform::Sprite::Create(platform::Texture::Create(4, 4, {0, 0, 255, 255}));
  // The panel is given only the picture for the open tab. The plain one comes from the buttons
  // themselves, so the panel has to remember it to put it back when a tab closes.
  panel.sprBtnSelected = selected;
  std::vector<TKMSelectPanelTabBtn*> buttons;
  for (const char* id : {"progress", "dressup"}) {
    SceneObject& btnObj = Obj("Btn", &panelObj);
    auto& btn = btnObj.AddComponent<TKMSelectPanelTabBtn>();
    btn.imgBase = &btnObj.AddComponent<platform::Image>();
    btn.imgBase->sprite = plain;
    buttons.push_back(&btn);
    auto& tab = Obj(id, &panelObj).AddComponent<TKMSelectPanelTabBase>();
    // The order counts: Init opens the first entry, here "progress".
    panel.tabs.push_back({id, &btn, &tab});
  }
  manager.Update(0.0F);  // the starter hands out the sound player
  controller.InitSceneController(starter);  // no engine: only the scene's controllers are taken
  // Must come after the two calls above, because opening the first tab already plays a "tap"
  // through the controller's sound player.
  panel.Init(controller);

  EXPECT_EQ(panel.SelectedTabId, "progress");
  EXPECT_EQ(sfx.played, std::vector<std::string>{"tap"});
  EXPECT_TRUE(panel.tabs[0].tab->Owner().ActiveSelf());
  EXPECT_FALSE(panel.tabs[1].tab->Owner().ActiveSelf());
  EXPECT_EQ(buttons[0]->imgBase->sprite, selected);
  EXPECT_EQ(buttons[1]->imgBase->sprite, plain);

  // Letter case and outer spaces do not count, so this names the tab that is open already and the
  // number of sounds stays at 1.
  panel.SelectTab(" Progress ");  // the open tab, by the standard comparison
  EXPECT_EQ(sfx.played.size(), 1U);
  // Goes through the button and not through SelectTab, which shows that Init connected the buttons
  // to the panel.
  buttons[1]->Tap();
  EXPECT_EQ(panel.SelectedTabId, "dressup");
  EXPECT_EQ(sfx.played.size(), 2U);
  EXPECT_FALSE(panel.tabs[0].tab->Owner().ActiveSelf());
  EXPECT_TRUE(panel.tabs[1].tab->Owner().ActiveSelf());
  EXPECT_EQ(buttons[0]->imgBase->sprite, plain);
  EXPECT_EQ(buttons[1]->imgBase->sprite, selected);
  // A second tap on the same button changes nothing, so the count stays at 2.
  buttons[1]->Tap();
  EXPECT_EQ(sfx.played.size(), 2U);
}

// The first two flags are the state put in, the last three are what should be visible. The price
// follows the lock sign, so one flag serves both.
struct DressCase {
  const char* name;
  bool owned;
  bool worn;
  bool lock;  // lock sign and price
  bool wear;  // wear label
  bool button;
};

class DressUpItemLookTest : public SelectPanelsTest, public ::testing::WithParamInterface<DressCase> {};

TEST_P(DressUpItemLookTest, ShowsLockAndPriceOrWearLabelOrNoButton) {
  const DressCase c = GetParam();
  SceneObject& root = Obj("Item");
  auto& item = root.AddComponent<TKMSelectPanelTabDressUpItem>();
  item.imgBtn = Img("Btn", root);
  // Both labels sit under the button. ActiveSelf reads an object's own flag and not its parent's,
  // so a worn item must switch the labels off as well as the button around them.
  item.txtFee = Label("Fee", item.imgBtn->Owner());
  item.txtWear = Label("Wear", item.imgBtn->Owner());
  item.imgLocked = Img("Lock", root);
  TKProgressAccessoriesModel record{"bow_tie", c.owned};
  item.ProgressModel = &record;
  // Refresh comes last, when the record and the worn state are both in place.
  item.SetWearing(c.worn).Refresh();
  EXPECT_EQ(item.imgLocked->Owner().ActiveSelf(), c.lock);
  EXPECT_EQ(item.txtFee->Owner().ActiveSelf(), c.lock);
  EXPECT_EQ(item.txtWear->Owner().ActiveSelf(), c.wear);
  EXPECT_EQ(item.imgBtn->Owner().ActiveSelf(), c.button);
}

// The case names become part of the test names, where GoogleTest takes only letters, digits and
// underscores, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(States, DressUpItemLookTest,
                         ::testing::Values(DressCase{"Locked", false, false, true, false, true},
                                           DressCase{"Bought", true, false, false, true, true},
                                           DressCase{"Worn", true, true, false, false, false}),
                         [](const ::testing::TestParamInfo<DressCase>& p) { return std::string(p.param.name); });

TEST_F(SelectPanelsTest, AnItemWithoutARecordReadsAsLocked) {
  auto& item = Obj("Item").AddComponent<TKMSelectPanelTabDressUpItem>();
  EXPECT_TRUE(item.IsLocked());
}

// The stored level is one below the number shown, so 2 reads "LEVEL 3", and 3 served out of 12
// fills a quarter of the bar.
TEST_F(SelectPanelsTest, TheLevelDisplayShowsTheNextLevelNumberAndTheShareServed) {
  SceneObject& root = Obj("Level");
  auto& hud = root.AddComponent<TKMSelectHudLevelProgress>();
  hud.txtLevel = Label("Txt", root);
  hud.imgProgress = Img("Fill", root);
  TKProgressGameModeModel progress;
  progress.lvl = 2;
  progress.curLvlProgress = 3;
  progress.maxLvlProgress = 12;
  hud.Set(progress);
  EXPECT_EQ(hud.txtLevel->text, "LEVEL 3");
  EXPECT_FLOAT_EQ(hud.imgProgress->FillAmount(), 0.25F);
  // With a total of 0 the share cannot be divided out: 3 / 0 is infinite in floats and would be
  // clamped to a full bar. The display has to show an empty one.
  progress.maxLvlProgress = 0;
  hud.Set(progress);
  EXPECT_FLOAT_EQ(hud.imgProgress->FillAmount(), 0.0F);
}

}  // namespace
}  // namespace tolu::kitchen::mirel
