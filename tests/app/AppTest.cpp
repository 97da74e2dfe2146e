#include "platform/app/App.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "core/NEngine.h"
#include "platform/app/AppEvents.h"
#include "platform/device/Screen.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// An engine system that leaves one journal entry per tick. The journal pointer is used unchecked,
// so the template that adds this component must set it before the first update.
class JournalSystem : public Component, public nuvo::ISystem {
 public:
  Journal* journal = nullptr;
  void InitSystem() override {}
  void StartSystem(nuvo::NEngine&) override {}
  void UpdateSystem(float) override { journal->push_back("system"); }
};

// Writes "<tag> <active scene>" and its dt each update; may request a load or a quit on a given update.
class Recorder : public Component {
 public:
  Journal* journal = nullptr;
  std::string tag;
  // Empty means that no scene is requested.
  std::string loadOnFirstUpdate;
  HeadlessBackend* quitBackend = nullptr;
  // Counted from one, and ignored while quitBackend is null.
  int quitAtUpdate = 0;
  std::vector<float> dts;

 protected:
  void Update(float dt) override {
    // Stored before the tests below, so the size is already the number of this update: 1 on the
    // first, 10 on the tenth.
    dts.push_back(dt);
    SceneManager& m = Owner().GetScene().Manager();
    // Reads the active scene on each update, not the owner's scene, so the entry reveals whether a
    // requested load has already taken effect.
    journal->push_back(tag + " " + m.ActiveScene()->Name());
    if (dts.size() == 1 && !loadOnFirstUpdate.empty()) m.LoadScene(loadOnFirstUpdate);
    if (quitBackend != nullptr && static_cast<int>(dts.size()) == quitAtUpdate) quitBackend->InjectQuit();
  }
};

struct AppTest : ::testing::Test {
  // Declared before app and so destroyed after it, because components inside the app's scenes hold
  // pointers to this journal.
  Journal journal;
  App app;
  // Not owned: SetUp moves the backend into app, and this pointer stays for pushing input and
  // injecting notices.
  HeadlessBackend* backend = nullptr;
  Recorder* recorder = nullptr;  // the scene "A" recorder, once loaded

  void SetUp() override {
    auto owned = std::make_unique<HeadlessBackend>();
    // Taken before the move, which leaves owned empty.
    backend = owned.get();
    AppSettings settings;
    settings.width = 800;
    settings.height = 600;
    std::string error;
    ASSERT_TRUE(app.Open(std::move(owned), settings, &error)) << error;
    // Registering stores the builder, which runs when the scene is loaded. Until then recorder
    // stays null. The requester is created before the watcher, so it also updates first, and the
    // order test relies on this.
    app.Scenes().Register("A", 0, [this](Scene& s) {
      auto& engine = s.CreateObject("Engine").AddComponent<nuvo::NEngine>();
      // The engine builds its systems from templates, so the journal pointer is handed over inside
      // the builder, where the new component is at hand.
      engine.m_systemTemplates = {Template::Create("Journal", [this](SceneObject& root) {
        root.AddComponent<JournalSystem>().journal = &journal;
      })};
      recorder = &s.CreateObject("Requester").AddComponent<Recorder>();
      recorder->journal = &journal;
      recorder->tag = "requester";
      recorder->loadOnFirstUpdate = "B";
      auto& watcher = s.CreateObject("Watcher").AddComponent<Recorder>();
      watcher.journal = &journal;
      watcher.tag = "watcher";
    });
    app.Scenes().Register("B", 1, [this](Scene& s) {
      auto& r = s.CreateObject("Recorder").AddComponent<Recorder>();
      r.journal = &journal;
      r.tag = "recorder";
    });
  }
};

TEST_F(AppTest, OpeningSetsTheScreenFromTheBackend) {
  EXPECT_EQ(Screen::Width(), 800);
  EXPECT_EQ(Screen::Height(), 600);
  EXPECT_FLOAT_EQ(Screen::Dpi(), HeadlessBackend::kDpi);
}

TEST_F(AppTest, OneFrameRunsInputSystemsComponentsThenLoadsThenDraws) {
  app.SetInputDispatcher([this](const InputEvent&) { journal.push_back("input"); });
  // Writes the scene that is active at drawing time, which shows whether the load came before or
  // after the draw.
  app.SetDrawHook([this] { journal.push_back("draw " + app.Scenes().ActiveScene()->Name()); });
  ASSERT_TRUE(app.Scenes().LoadSceneNow("A"));
  // Two events in one frame must both be dispatched, hence two input entries ahead of the first
  // system entry.
  backend->Input().Push({PointerPhase::Down, 0, {10, 20}});
  backend->Input().Push({PointerPhase::Up, 0, {10, 20}});

  app.RunFrame(App::kHeadlessDt);
  // The watcher updates after the request and still sees "A": the load waits for the end of the frame.
  EXPECT_EQ(journal, (Journal{"input", "input", "system", "requester A", "watcher A", "draw B"}));
  EXPECT_TRUE(backend->Input().Empty());
  EXPECT_EQ(backend->FramesPresented(), 1U);

  // Cleared so that the second frame is compared alone.
  journal.clear();
  app.RunFrame(App::kHeadlessDt);
  // The engine survived the load and still ticks its system once per frame, before the scene.
  EXPECT_EQ(journal, (Journal{"system", "recorder B", "draw B"}));
  EXPECT_EQ(app.FrameCount(), 2U);
}

TEST_F(AppTest, HeadlessRunStepsExactlyOneSixtiethPerFrame) {
  // Takes the place of the fixture's "A", so a single recorder runs and no scene change cuts its
  // list of steps short.
  app.Scenes().Register("A", 0, [this](Scene& s) {
    recorder = &s.CreateObject("Recorder").AddComponent<Recorder>();
    recorder->journal = &journal;
  });
  ASSERT_TRUE(app.Scenes().LoadSceneNow("A"));
  EXPECT_EQ(app.Run(120), 120U);
  ASSERT_EQ(recorder->dts.size(), 120U);
  // Compared exactly, not nearly: a headless frame gets a fixed step, so runs repeat whatever the
  // machine's speed.
  for (float dt : recorder->dts) EXPECT_EQ(dt, 1.0F / 60.0F);
  EXPECT_EQ(backend->FramesPresented(), 120U);
  EXPECT_EQ(app.Run(0), 0U) << "a headless run without a frame count runs nothing";
}

TEST_F(AppTest, QuitNoticeEndsTheRunAfterTheFrameThatPumpedIt) {
  app.Scenes().Register("A", 0, [this](Scene& s) {
    recorder = &s.CreateObject("Recorder").AddComponent<Recorder>();
    recorder->journal = &journal;
    recorder->quitBackend = backend;
    // The tenth update injects the quit after that frame has pumped its events. Frame eleven pumps
    // it and is still completed, so Run returns 11 out of the 1000 allowed.
    recorder->quitAtUpdate = 10;
  });
  int quits = 0;
  ScopedConnection c = AppEvents::OnQuit.Add([&] { ++quits; });
  ASSERT_TRUE(app.Scenes().LoadSceneNow("A"));
  EXPECT_EQ(app.Run(1000), 11U);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(app.QuitRequested());
}

TEST_F(AppTest, SystemNoticesReachAppEventsOncePerChange) {
  std::vector<bool> focus;
  std::vector<bool> pause;
  ScopedConnection f = AppEvents::OnFocusChanged.Add([&](bool has) { focus.push_back(has); });
  ScopedConnection p = AppEvents::OnPause.Add([&](bool paused) { pause.push_back(paused); });
  ASSERT_TRUE(app.Scenes().LoadSceneNow("B"));

  // The app starts focused and running, so the first notice of each kind is a change and must be
  // passed on.
  backend->InjectFocusChanged(false);
  backend->InjectFocusChanged(false);  // a repeat is not a change
  backend->InjectPauseChanged(true);
  backend->InjectResize(1024, 768);
  app.RunFrame(App::kHeadlessDt);
  EXPECT_EQ(focus, (std::vector<bool>{false}));
  EXPECT_EQ(pause, (std::vector<bool>{true}));
  EXPECT_FALSE(app.HasFocus());
  EXPECT_TRUE(app.IsPaused());
  EXPECT_EQ(Screen::Width(), 1024);
  EXPECT_EQ(Screen::Height(), 768);

  backend->InjectFocusChanged(true);
  backend->InjectPauseChanged(false);
  app.RunFrame(App::kHeadlessDt);
  // The lists keep growing across both frames, so an extra or repeated notice in either would show
  // up here.
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  EXPECT_EQ(pause, (std::vector<bool>{true, false}));
}

// A backend with a window as far as the app can tell, on a fake clock.
class FakeWindowBackend : public Backend {
 public:
  bool Open(const AppSettings&, std::string*) override { return true; }
  // Delivers nothing, so no quit can arrive and the frame count alone ends the run.
  void PumpEvents(AppEventSink&) override {}
  void Clear() override {}
  void Present() override {}
  // This answer puts the app on the paced, clock-driven path instead of the fixed headless step.
  bool IsHeadless() const override { return false; }
  Vec2Int PixelSize() const override { return {1280, 720}; }
  float Dpi() const override { return 96.0F; }
  std::string Name() const override { return "fake window"; }
};

TEST(AppRealTimeTest, PacesToSixtyPerSecondAndClampsAStall) {
  using std::chrono::milliseconds;
  // Time stands still unless the test moves it, either by the sleep function or by the draw hook,
  // so the results do not depend on the machine.
  FrameClock::TimePoint now{};
  std::vector<FrameClock::TimePoint> sleeps;
  App app;
  app.SetFrameClock(FrameClock([&] { return now; },
                               [&](FrameClock::TimePoint until) {
                                 sleeps.push_back(until);
                                 // The sleep ends exactly when asked, without the overshoot of a
                                 // real one, which is what allows exact comparisons of the due
                                 // times.
                                 now = until;
                               }));
  ASSERT_TRUE(app.Open(std::make_unique<FakeWindowBackend>(), {}, nullptr));
  Journal journal;
  Recorder* recorder = nullptr;
  app.Scenes().Register("A", 0, [&](Scene& s) {
    recorder = &s.CreateObject("Recorder").AddComponent<Recorder>();
    recorder->journal = &journal;
  });
  ASSERT_TRUE(app.Scenes().LoadSceneNow("A"));
  // Each frame takes 4 ms of work, except the third, which stalls for half a second.
  app.SetDrawHook([&] { now += recorder->dts.size() == 3 ? milliseconds(500) : milliseconds(4); });

  EXPECT_EQ(app.Run(6), 6U);
  ASSERT_EQ(recorder->dts.size(), 6U);
  const float frame = 1.0F / 60.0F;
  // The first frame has no earlier one to measure from and still gets a full period.
  EXPECT_NEAR(recorder->dts[0], frame, 1e-6F);
  EXPECT_NEAR(recorder->dts[1], frame, 1e-6F);
  EXPECT_NEAR(recorder->dts[2], frame, 1e-6F);
  // The fourth frame sees the 500 ms spent in the third, cut down to the maximum step.
  EXPECT_FLOAT_EQ(recorder->dts[3], FrameClock::kMaxDt);  // the stall does not fast-forward the game
  EXPECT_NEAR(recorder->dts[4], frame, 1e-6F);
  // Slept after frames 1, 2, 4 and 5 (never after the last, never to catch up after the stall), each
  // time until exactly one period after the previous due time.
  ASSERT_EQ(sleeps.size(), 4U);
  // The first pair comes from frames 1 and 2, the second from frames 4 and 5. The gap between the
  // pairs spans the stall, so it is not compared.
  EXPECT_EQ(sleeps[1] - sleeps[0], FrameClock::kFramePeriod);
  EXPECT_EQ(sleeps[3] - sleeps[2], FrameClock::kFramePeriod);
}

// A backend that says whether its window still shows the frame presented last.
class KeepingBackend : public HeadlessBackend {
 public:
  bool keeps = false;
  bool KeepsShownFrame() const override { return keeps; }
};

TEST(AppFrameCheckTest, AFrameThatChangesNothingIsDrawnOnlyWhereTheWindowLostTheLastOne) {
  App app;
  auto owned = std::make_unique<KeepingBackend>();
  KeepingBackend* backend = owned.get();
  std::string error;
  AppSettings settings;
  ASSERT_TRUE(app.Open(std::move(owned), settings, &error)) << error;
  app.Scenes().Register("Empty", 0, [](Scene&) {});
  ASSERT_TRUE(app.Scenes().LoadSceneNow("Empty"));
  int checks = 0;
  int draws = 0;
  bool changes = false;
  app.SetFrameCheck([&] {
    ++checks;
    return changes;
  });
  app.SetDrawHook([&] { ++draws; });

  struct Case {
    bool keeps;
    bool changes;
    bool drawn;
  };
  // Only a window that still shows its frame may skip one, and only one that changes nothing.
  const Case cases[] = {{false, false, true}, {true, true, true}, {true, false, false}, {false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "keeps " << c.keeps << ", changes " << c.changes);
    backend->keeps = c.keeps;
    changes = c.changes;
    const int drawsBefore = draws;
    const std::uint64_t presentedBefore = backend->FramesPresented();
    const std::uint64_t keptBefore = app.FramesKept();
    app.RunFrame(App::kHeadlessDt);
    EXPECT_EQ(draws - drawsBefore, c.drawn ? 1 : 0);
    EXPECT_EQ(backend->FramesPresented() - presentedBefore, c.drawn ? 1U : 0U);
    EXPECT_EQ(app.FramesKept() - keptBefore, c.drawn ? 0U : 1U);
  }
  EXPECT_EQ(checks, 4);  // asked every frame, even where the answer cannot skip it

  // Paused, nothing is asked, drawn or presented.
  backend->InjectPauseChanged(true);
  app.RunFrame(App::kHeadlessDt);
  EXPECT_EQ(checks, 4);
}

}  // namespace
}  // namespace platform
