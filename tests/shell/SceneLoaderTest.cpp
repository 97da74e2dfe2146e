#include "shell/ToluSceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NEngine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace tolu {
namespace {

using platform::Scene;
using Task = NTaskQueue::Task;

constexpr float kDt = 1.0F / 64.0F;  // exact in binary, so delays end on known frames

// An engine whose one system is the scene loader, in scene "A"; scenes "B" and "C" are empty.
class SceneLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    _m.Register("A", 0, [](Scene& s) {
      s.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {ToluSceneLoader::Template()};
    });
    _m.Register("B", 1, [](Scene&) {});
    _m.Register("C", 2, [](Scene&) {});
    _m.LoadSceneNow("A");
    loader = nuvo::NEngine::Instance()->GetSystem<ToluSceneLoader>();
    ASSERT_NE(loader, nullptr);
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      _m.Update(kDt);
      _m.EndFrame();
    }
  }
  std::string Active() const { return _m.ActiveScene()->Name(); }
  bool OverlayShown() const { return loader->canvasGroup->Owner().ActiveSelf(); }

  ToluSceneLoader* loader = nullptr;

 private:
  platform::SceneManager _m;
};

TEST_F(SceneLoaderTest, ATaskRunsAfterItsStartDelayAndThenItsEndDelay) {
  struct Case {
    float start, end;
    int runsOnUpdate;  // counted from the update at which the task reaches the head
  };
  // Update 1 arms the start wait; the wait is over on the first update that passes its length; the
  // next update arms the end wait; the update that passes that one runs the task.
  const Case cases[] = {{0.0F, 0.0F, 3}, {1.0F, 2.0F, 1 + 65 + 129}, {0.5F, 0.0F, 1 + 33 + 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.end);
    int runs = 0;
    loader->AddTasks({Task([&] { ++runs; }, c.start, c.end)});
    ASSERT_TRUE(loader->IsBusy());
    int updates = 0;
    while (runs == 0 && updates < 1000) {
      loader->UpdateSystem(kDt);
      ++updates;
    }
    EXPECT_EQ(updates, c.runsOnUpdate);
    EXPECT_FALSE(loader->IsBusy());
    ASSERT_TRUE(loader->Progress.Value.has_value());
    EXPECT_EQ(loader->Progress.Value->Cur, 1);
    EXPECT_EQ(loader->Progress.Value->Max, 1);
  }
}

TEST_F(SceneLoaderTest, ASecondBatchIsRefusedWhileOneRunsAndAnEmptyOneCountsAsDone) {
  std::vector<std::string> ran;
  loader->AddTasks({Task([&] { ran.push_back("a1"); }, 0, 0), Task([&] { ran.push_back("a2"); }, 0, 0)});
  loader->AddTasks({Task([&] { ran.push_back("b"); }, 0, 0)});
  for (int i = 0; i < 20; ++i) loader->UpdateSystem(kDt);
  EXPECT_EQ(ran, (std::vector<std::string>{"a1", "a2"}));

  std::vector<int> published;
  const platform::ScopedConnection link = loader->Progress.Subscribe(
      [&](const std::optional<nuvo::CapacityData>& p) { published.push_back(p ? p->Max : -1); });
  loader->AddTasks({});
  EXPECT_EQ(published, std::vector<int>{0});
  EXPECT_FALSE(loader->IsBusy());
}

TEST_F(SceneLoaderTest, ASceneChangeRunsBehindTheOverlayAndItsActComesFirst) {
  std::vector<std::string> seen;
  nuvo::NCoreExt::LoadScene(*loader, "B", [&] { seen.push_back("act in " + Active()); });
  EXPECT_TRUE(OverlayShown());
  Frame(30);  // the fade-in takes 0.5 s (32 frames)
  EXPECT_TRUE(seen.empty()) << "nothing runs before the overlay is up";
  EXPECT_EQ(Active(), "A");
  // A second change asked for while the batch runs does not win: the batch ends first and its
  // fade-out replaces the second fade-in before that can queue anything.
  Frame(3);
  ASSERT_TRUE(loader->IsBusy());
  nuvo::NCoreExt::LoadScene(*loader, "C");
  Frame(45);
  EXPECT_EQ(seen, std::vector<std::string>{"act in A"});
  EXPECT_EQ(Active(), "B");
  Frame(40);  // the fade-out, 0.5 s, then the overlay goes
  EXPECT_EQ(Active(), "B");
  EXPECT_FALSE(OverlayShown());

  nuvo::NCoreExt::RestartScene(*loader);
  Frame(80);
  EXPECT_EQ(Active(), "B");
  nuvo::NCoreExt::LoadPrevScene(*loader, *nuvo::NEngine::Instance());
  Frame(80);
  EXPECT_EQ(Active(), "B") << "restarting B made B the scene before B";
}

TEST_F(SceneLoaderTest, TheOverlayIsOpaqueWheneverItsFadePassesNineTenths) {
  const std::pair<float, float> shown[] = {{0.0F, 0.0F}, {0.5F, 0.5F}, {0.9F, 0.9F}, {0.901F, 1.0F}, {1.0F, 1.0F}};
  for (const auto& [value, alpha] : shown) EXPECT_FLOAT_EQ(ToluSceneLoader::ShownAlpha(value), alpha) << value;

  nuvo::NCoreExt::LoadScene(*loader, "B");
  bool sawBetween = false;
  for (int i = 0; i < 120; ++i) {
    Frame();
    const float a = loader->canvasGroup->alpha;
    EXPECT_TRUE(a <= 0.9F || a == 1.0F) << "frame " << i << ": " << a;
    sawBetween = sawBetween || (a > 0.0F && a < 0.9F);
  }
  EXPECT_TRUE(sawBetween) << "the fades pass through the values below 0.9";
}

}  // namespace
}  // namespace tolu
