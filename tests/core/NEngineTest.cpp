#include "core/NEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"

namespace nuvo {
namespace {

using platform::Scene;
using platform::SceneManager;
using platform::SceneObject;
using platform::Template;
using platform::TemplatePtr;

struct ISettings {
  virtual ~ISettings() = default;
};

// A system that writes what it saw into a shared journal.
class JournalSystem : public platform::Component, public ISystem, public ISettings {
 public:
  static inline std::vector<std::string>* journal = nullptr;
  std::string tag;
  int updates = 0;
  float time = 0;
  ISettings* seenAtInit = nullptr;
  ISettings* seenAtStart = nullptr;
  std::string lookFor;  // the tag of a system to look up

  void InitSystem() override {
    journal->push_back(tag + ".Init");
    seenAtInit = Find();
  }
  void StartSystem(NEngine& engine) override {
    journal->push_back(tag + ".Start");
    EXPECT_EQ(&engine, NEngine::Instance());
    seenAtStart = Find();
    engine.OnStarted.AddForever([this] { journal->push_back(tag + ".Started"); });
  }
  void UpdateSystem(float dt) override {
    ++updates;
    time += dt;
  }

 private:
  ISettings* Find() const {
    if (lookFor.empty()) return nullptr;
    for (ISystem* s : NEngine::Instance()->Systems())
      if (auto* js = dynamic_cast<JournalSystem*>(s); js != nullptr && js->tag == lookFor) return js;
    return nullptr;
  }
};

TemplatePtr SystemTemplate(const std::string& name, const std::string& lookFor = {}) {
  return Template::Create(name, [name, lookFor](SceneObject& root) {
    auto& s = root.AddComponent<JournalSystem>();
    s.tag = name;
    s.lookFor = lookFor;
  });
}

// A scene that carries an engine with systems "Alpha" (which looks for "Beta") and "Beta".
void EngineScene(Scene& s) {
  auto& engine = s.CreateObject("Engine").AddComponent<NEngine>();
  engine.m_systemTemplates = {SystemTemplate("Alpha", "Beta"), SystemTemplate("Beta")};
}

struct NEngineTest : ::testing::Test {
  std::vector<std::string> journal;
  SceneManager m;
  void SetUp() override {
    JournalSystem::journal = &journal;
    m.Register("First", 0, EngineScene);
    m.Register("Second", 1, EngineScene);  // carries a second engine object
    m.Register("Plain", 2, [](Scene& s) { s.CreateObject("Nothing"); });
  }
  void Frame() {
    m.Update(0.1F);
    m.EndFrame();
  }
};

TEST_F(NEngineTest, EverySystemIsInitialisedBeforeAnyStartsAndLaterSystemsAreFoundOnlyAtStart) {
  m.LoadSceneNow("First");
  NEngine* engine = NEngine::Instance();
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"Alpha.Init", "Beta.Init", "Alpha.Start", "Beta.Start", "Alpha.Started",
                                               "Beta.Started"}));
  auto* alpha = dynamic_cast<JournalSystem*>(engine->Systems()[0]);
  EXPECT_EQ(alpha->seenAtInit, nullptr);
  EXPECT_NE(alpha->seenAtStart, nullptr);
  // Systems are children named exactly after their templates.
  EXPECT_NE(engine->Owner().Find("Alpha"), nullptr);
  EXPECT_NE(engine->Owner().Find("Beta"), nullptr);
  // Two systems of one type: the first created is returned; interfaces are found too.
  EXPECT_EQ(engine->GetSystem<JournalSystem>(true), alpha);
  EXPECT_EQ(engine->GetSystem<ISettings>(true), alpha);
  EXPECT_EQ(engine->GetSystem<NEngine>(false), nullptr);
}

// A system asked for as expected but missing is reported in builds with assertions (the sanitizer
// build runs this), and never in release builds; an optional one never is.
TEST_F(NEngineTest, AMissingExpectedSystemIsReportedWhereAssertionsAreOn) {
  struct Absent : ISystem {};
  m.LoadSceneNow("First");
  NEngine* engine = NEngine::Instance();
  ASSERT_NE(engine, nullptr);
  {
    platform::LogCapture log;
    EXPECT_EQ(engine->GetSystem<Absent>(false), nullptr);
    EXPECT_TRUE(log.Entries().empty()) << "an optional system is no error";
  }
  platform::LogCapture log;
  EXPECT_EQ(engine->GetSystem<Absent>(true), nullptr);
  EXPECT_EQ(log.Contains("the engine has no system"), kExpectationsReported);
  EXPECT_EQ(log.Contains("Absent"), kExpectationsReported) << "the report names the type";
}

TEST_F(NEngineTest, OnlyOneEngineSurvivesLoadsAndItsSystemsKeepTheirState) {
  m.LoadSceneNow("First");
  NEngine* engine = NEngine::Instance();
  Frame();
  Frame();
  m.LoadScene("Second");
  Frame();  // Second loads with its own engine object, which removes itself
  Frame();
  EXPECT_EQ(NEngine::Instance(), engine);
  EXPECT_EQ(m.ActiveScene()->Find("Engine"), nullptr);
  EXPECT_EQ(journal.size(), 6U);  // no system was created or started twice
  auto* alpha = engine->GetSystem<JournalSystem>();
  EXPECT_EQ(alpha->updates, 4);
  EXPECT_FLOAT_EQ(alpha->time, 0.4F);
}

TEST_F(NEngineTest, SceneChangesAreReportedWithThePreviousNameAndTheOldCurrentNameDuringTheCall) {
  std::vector<std::string> seen;
  m.Register("Boot", 3, [&](Scene& s) {
    EngineScene(s);
    // Subscribe from a component that wakes after the engine in the same build.
    struct Listener : platform::Component {
      std::vector<std::string>* seen = nullptr;
      platform::ScopedConnection link;
      void Awake() override {
        link = NEngine::Instance()->OnChangeScene.Add([this](const ChangeSceneEv& ev) {
          seen->push_back(ev.SceneName() + "<" + ev.PrevScene + (ev.IsInitial() ? " initial" : "") + " cur=" +
                          NEngine::Instance()->CurSceneName());
        });
      }
    };
    s.CreateObject("Listener").AddComponent<Listener>().seen = &seen;
  });
  m.LoadSceneNow("Boot");
  // The listener lives in "Boot", so it hears the first load and leaves with its scene before the next.
  ASSERT_EQ(seen.size(), 1U);
  EXPECT_EQ(seen[0], "Boot< initial cur=");
  std::vector<std::string> later;
  platform::ScopedConnection link = NEngine::Instance()->OnChangeScene.Add([&](const ChangeSceneEv& ev) {
    later.push_back(ev.SceneName() + "<" + ev.PrevScene + " cur=" + NEngine::Instance()->CurSceneName());
  });
  m.LoadScene("Plain");
  Frame();
  m.LoadScene("First");
  Frame();
  EXPECT_EQ(later, (std::vector<std::string>{"Plain<Boot cur=Boot", "First<Plain cur=Plain"}));
  EXPECT_EQ(NEngine::Instance()->CurSceneName(), "First");
  EXPECT_EQ(NEngine::Instance()->PrevSceneName(), "Plain");
}

TEST_F(NEngineTest, AReloadedSceneLeavesNoDanglingListener) {
  struct SceneListener : platform::Component {
    int* calls = nullptr;
    platform::ScopedConnection link;
    void Awake() override { link = NEngine::Instance()->OnChangeScene.Add([this](const ChangeSceneEv&) { ++*calls; }); }
  };
  int calls = 0;
  m.Register("Listening", 4, [&](Scene& s) { s.CreateObject("L").AddComponent<SceneListener>().calls = &calls; });
  m.LoadSceneNow("First");
  m.LoadScene("Listening");
  Frame();
  m.LoadScene("Listening");
  Frame();
  m.LoadScene("Plain");
  Frame();
  // One call from each live listener: the listener of the first "Listening" died with its scene and
  // never heard the second load (under the sanitizers, a dangling call would fail here).
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(NEngine::Instance()->OnChangeScene.Count(), 0U);
}

}  // namespace
}  // namespace nuvo
