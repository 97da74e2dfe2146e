#include "core/SceneStarter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"

namespace nuvo {
namespace {

using platform::Scene;
using platform::SceneManager;
using platform::SceneObject;

// The virtual destructor makes this type polymorphic, which the dynamic_cast from IAudio back to
// Controller needs.
struct IAudio {
  virtual ~IAudio() = default;
};

class Controller : public platform::Component, public ISceneController {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string tag;
  ISceneStarter* starter = nullptr;
  void InitSceneController(ISceneStarter& s) override {
    starter = &s;
    journal->push_back(tag + ".Init");
    // Work that waits for every controller goes on the scene-started callback.
    s.OnStartSceneController().AddForever([this](ISceneStarter&) { journal->push_back(tag + ".Started"); });
  }
};
class AudioController : public Controller, public IAudio {};

struct SceneStarterTest : ::testing::Test {
  std::vector<std::string> journal;
  SceneManager m;
  SceneStarter* starter = nullptr;

  template <class C = Controller>
  SceneObject& Make(Scene& s, const std::string& tag) {
    SceneObject& o = s.CreateObject(tag);
    auto& c = o.AddComponent<C>();
    c.journal = &journal;
    c.tag = tag;
    return o;
  }
  void Frame() {
    m.Update(0.016F);
    m.EndFrame();
  }
};

TEST_F(SceneStarterTest, ControllersInitialiseOnceInListOrderThenTheSceneStartedCallbackRuns) {
  platform::LogCapture log;
  m.Register("S", 0, [&](Scene& s) {
    s.CreateObject("Engine").AddComponent<NEngine>();
    SceneObject& a = Make(s, "a");
    SceneObject& b = Make<AudioController>(s, "b");
    SceneObject& plain = s.CreateObject("Decor");
    SceneObject& c = Make<AudioController>(s, "c");
    starter = &s.CreateObject("Starter").AddComponent<SceneStarter>();
    // The expected order follows this list and not the order of creation: c comes first although a
    // and b were made earlier.
    starter->m_sceneControllerObjs = {&c, &a, &plain, &b, &a};  // a listed twice; Decor is no controller
  });
  m.LoadSceneNow("S");
  EXPECT_TRUE(journal.empty());  // at the starter's first update step, not at load
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Init", "a.Init", "b.Init", "c.Started", "a.Started", "b.Started"}));
  EXPECT_TRUE(log.Contains("scene controller objects Decor is not a scene controller"));
  EXPECT_EQ(starter->Engine(), NEngine::Instance());
  EXPECT_EQ(starter->ControllerCount(), 3U);
  // The first listed object implementing the interface wins.
  auto* audio = starter->GetController<IAudio>(true);
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(dynamic_cast<Controller*>(audio)->tag, "c");
  // The starter is in the scene but not in its own list, so the lookup finds nothing.
  EXPECT_EQ(starter->GetController<SceneStarter>(false), nullptr);
  Frame();
  EXPECT_EQ(journal.size(), 6U);  // once per scene load
}

TEST_F(SceneStarterTest, AReloadedSceneGetsAFreshStarterAndFreshControllers) {
  m.Register("S", 0, [&](Scene& s) {
    SceneObject& a = Make(s, "a");
    s.CreateObject("Starter").AddComponent<SceneStarter>().m_sceneControllerObjs = {&a};
  });
  m.LoadSceneNow("S");
  Frame();
  m.LoadScene("S");
  // Two frames follow the reload, so a second Init on the fresh controller would show up as an
  // extra line.
  Frame();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Init", "a.Started", "a.Init", "a.Started"}));
}

}  // namespace
}  // namespace nuvo
