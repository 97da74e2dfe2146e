// The screen stack: the order of its will/did events, stacking, the switches it refuses, and what
// initialisation and the per-frame update reach.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input_ui/NScreen.h"
#include "input_ui/NScreenManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace nuvo {
namespace {

using Log = std::vector<std::string>;

// A screen part that writes what reaches it into the shared log.
class LoggingPart : public platform::Component, public NScreen::IScreenComponent, public NScreenManager::IScreenObject {
 public:
  // Must be set before the manager is initialised, since the methods below write through it
  // without a null check.
  Log* log = nullptr;
  std::string name;
  void InitScreenComponent(NScreen& screen) override { log->push_back(name + " init by " + screen.id); }
  void UpdateScreenComponent(float) override { log->push_back(name + " update"); }
  void InitScreenObject(NScreenManager&) override { log->push_back(name + " object init"); }
  void UpdateScreenObject(float) override { log->push_back(name + " object update"); }
};

// A screen that animates: it stays transitioning until Finish().
class SlowScreen : public NScreen {
 public:
  // Keeps the callback instead of running it, which holds the switch open. The screen is made
  // visible even when flag is false, because a screen that animates out can still be seen until
  // Finish().
  void SetShow(bool flag, std::function<void()> onDone) override {
    IsTransitioning = true;
    SetVisible(true);
    _flag = flag;
    _done = std::move(onDone);
  }
  // Settles the state before calling back, so that whoever listens to the did event finds the
  // screen no longer transitioning and its visibility final. Needs an earlier SetShow: calling an
  // empty std::function throws.
  void Finish() {
    IsTransitioning = false;
    SetVisible(_flag);
    _done();
  }

 private:
  bool _flag = false;
  std::function<void()> _done;
};

class ScreenManagerTest : public testing::Test {
 protected:
  // Screens "A" (the default), "B" and "C" under one manager; C starts inactive. Events and what
  // the parts see go to log.
  void Build(bool stackable) {
    Load([this, stackable](platform::Scene& s) {
      platform::SceneObject& root = s.CreateObject("Screens");
      manager = &root.AddComponent<NScreenManager>();
      manager->isStackable = stackable;
      for (const char* id : {"A", "B", "C"}) {
        platform::SceneObject& obj = s.CreateObject(id, &root);
        NScreen& screen = obj.AddComponent<NScreen>();
        screen.id = id;
        screen.isDefault = std::string(id) == "A";
        screens.push_back(&screen);
      }
      screens[2]->Owner().SetActive(false);
    });
  }
  void Load(platform::SceneBuilder builder) {
    _m.Register("S", 0, std::move(builder));
    _m.LoadSceneNow("S");
  }
  void Init() {
    manager->OnShow.AddForever([this](const ShowEv& e) {
      log.push_back((e.IsWillShow() ? "WillShow " : "DidShow ") + e.ScreenId);
    });
    manager->OnHide.AddForever([this](const HideEv& e) {
      log.push_back((e.IsWillHide() ? "WillHide " : "DidHide ") + e.ScreenId);
    });
    manager->InitScreenManager(nullptr);
  }
  std::vector<std::string> ShownIds() const {
    std::vector<std::string> ids;
    for (NScreen* s : manager->Showings()) ids.push_back(s->id);
    return ids;
  }

  // Both point into the scene loaded last, so they are good only until the next Load. Build
  // appends to screens and does not empty it.
  NScreenManager* manager = nullptr;
  std::vector<NScreen*> screens;
  Log log;

 private:
  // Declared after log and therefore destroyed before it, so anything that calls back during the
  // scene's teardown still finds the log alive.
  platform::SceneManager _m;
};

TEST_F(ScreenManagerTest, ShowingAScreenHidesTheTopOneFirstUnlessStackable) {
  struct Case {
    bool stackable;
    Log events;
    std::vector<std::string> shown;
  };
  // With A on show, the plain manager completes A's hide before it starts to show B. The stackable
  // one leaves A alone and puts B on top, so Showings() lists them from the bottom up.
  const Case cases[] = {
      {false, {"WillHide A", "DidHide A", "WillShow B", "DidShow B"}, {"B"}},
      {true, {"WillShow B", "DidShow B"}, {"A", "B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stackable ? "stackable" : "not stackable");
    // Each pass loads a new scene. Without the clear, screens[0] and screens[1] would still be the
    // first pass's screens.
    screens.clear();
    log.clear();
    Build(c.stackable);
    Init();
    EXPECT_EQ(log, (Log{"WillShow A", "DidShow A"})) << "the default screen is shown at init";
    log.clear();
    EXPECT_TRUE(manager->SwitchView("B", true));
    EXPECT_EQ(log, c.events);
    EXPECT_EQ(ShownIds(), c.shown);
    EXPECT_EQ(screens[0]->IsVisible(), c.stackable);
    EXPECT_TRUE(screens[1]->IsVisible());
  }
}

TEST_F(ScreenManagerTest, SwitchesThatWouldDoNothingAreRefusedSilently) {
  Build(false);
  Init();
  log.clear();
  EXPECT_FALSE(manager->SwitchView("A", true)) << "already visible";
  EXPECT_FALSE(manager->SwitchView("B", false)) << "already hidden";
  EXPECT_FALSE(manager->SwitchView("nope", true)) << "no such screen";
  EXPECT_FALSE(manager->SwitchView("nope", false));
  EXPECT_FALSE(manager->SwitchView("a", true)) << "ids are exact";
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"A"}));

  // Hiding the only screen is a valid switch and leaves the stack empty, with no fallback to the
  // default screen.
  EXPECT_TRUE(manager->SwitchView("A", false));
  EXPECT_TRUE(manager->Showings().empty());
  log.clear();
  EXPECT_TRUE(manager->SwitchView("C", true)) << "nothing shown: nothing to hide first";
  EXPECT_EQ(log, (Log{"WillShow C", "DidShow C"}));
}

TEST_F(ScreenManagerTest, NothingSwitchesWhileAScreenAnimates) {
  Load([this](platform::Scene& s) {
    platform::SceneObject& root = s.CreateObject("Screens");
    manager = &root.AddComponent<NScreenManager>();
    SlowScreen& slow = s.CreateObject("Slow", &root).AddComponent<SlowScreen>();
    slow.id = "slow";
    screens.push_back(&slow);
    NScreen& plain = s.CreateObject("Plain", &root).AddComponent<NScreen>();
    plain.id = "plain";
    screens.push_back(&plain);
  });
  // Neither screen is marked as default, so initialisation shows nothing and the log starts empty.
  Init();
  auto& slow = static_cast<SlowScreen&>(*screens[0]);
  EXPECT_TRUE(manager->SwitchView("slow", true));
  EXPECT_EQ(log, (Log{"WillShow slow"})) << "did-show waits for the animation";
  EXPECT_TRUE(manager->IsTransitioning());
  // While slow is animating in, both another screen and slow itself are refused, so a caller has
  // to ask again once the transition is over; the refused request is not queued.
  EXPECT_FALSE(manager->SwitchView("plain", true));
  EXPECT_FALSE(manager->SwitchView("slow", false));
  EXPECT_FALSE(screens[1]->IsVisible());
  slow.Finish();
  EXPECT_EQ(log, (Log{"WillShow slow", "DidShow slow"}));
  EXPECT_FALSE(manager->IsTransitioning());
  // The manager does not wait for slow's hide to finish: plain is fully shown while slow is still
  // animating out. That is why plain's DidShow is already the last entry.
  EXPECT_TRUE(manager->SwitchView("plain", true)) << "hides slow (which starts animating) and shows plain";
  EXPECT_EQ(log.back(), "DidShow plain");
  EXPECT_FALSE(manager->SwitchView("slow", true)) << "slow is still animating out";
  // Runs the stored hide: the flag is false now, so slow becomes invisible and only plain remains
  // in the stack.
  slow.Finish();
  EXPECT_FALSE(slow.IsVisible());
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"plain"}));
}

TEST_F(ScreenManagerTest, InitReachesInactivePartsAndTheUpdateReachesHiddenScreens) {
  Load([this](platform::Scene& s) {
    platform::SceneObject& root = s.CreateObject("Screens");
    manager = &root.AddComponent<NScreenManager>();
    for (const char* id : {"menu", "shop", "menu"}) {
      platform::SceneObject& obj = s.CreateObject(id, &root);
      NScreen& screen = obj.AddComponent<NScreen>();
      screen.id = id;
      // Read before the push_back below, so it is true for the first screen only. The second menu
      // is therefore neither the default nor, having a repeated id, registered.
      screen.isDefault = screens.empty();
      screens.push_back(&screen);
    }
    // A part on the hidden shop screen, below an inactive child.
    platform::SceneObject& holder = s.CreateObject("Holder", &screens[1]->Owner());
    holder.SetActive(false);
    LoggingPart& part = s.CreateObject("Part", &holder).AddComponent<LoggingPart>();
    part.log = &log;
    part.name = "part";
  });
  Init();
  EXPECT_EQ(manager->Screens().size(), 2U) << "the second screen called menu is left out";
  // Initialisation goes through the screens' components, then the screen objects, and shows the
  // default screen last, so parts are ready before any show event. The part is reached although
  // its holder is inactive and its screen hidden.
  EXPECT_EQ(log, (Log{"part init by shop", "part object init", "WillShow menu", "DidShow menu"}));
  EXPECT_FALSE(screens[1]->IsVisible());
  log.clear();
  // The per-frame order is the reverse of the initialisation order: the part's object update comes
  // before its component update.
  manager->UpdateScreenManager(0.1F);
  EXPECT_EQ(log, (Log{"part object update", "part update"})) << "objects first, then every screen, shown or not";
}

}  // namespace
}  // namespace nuvo
