/*
 * Runs pooled particle effects in a real scene, stepping time by hand, and follows them from idle
 * copy to playing effect and back to the queue. The fixture builds the pool, player and touch
 * surface, and one frame lets the starter initialise them before a test begins. Touch events sent
 * to the surface reach the player, which takes effects from the pool at the matching world
 * position. The last test covers a separate component cache, using serial numbers to tell reused
 * items from new copies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SceneStarter.h"
#include "input_ui/NObjectPool.h"
#include "input_ui/NParticlePlayer.h"
#include "input_ui/NParticlePool.h"
#include "input_ui/NTouchSurface.h"
#include "input_ui/ToluCacheGO.h"
#include "platform/device/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneFixture.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"

namespace nuvo {
namespace {

using platform::ParticleSystem;
using platform::SceneObject;
using platform::Vec3;

// An eighth of a second is exact in binary, so two steps add up to precisely the 0.25 lifetime and
// the frame counts below can't drift through rounding.
constexpr float kDt = 0.125F;

// A puff: one particle of a quarter second, emitted over one frame.
platform::TemplatePtr Puff() {
  // Built once and shared by both pool configurations and by all tests in the process, so nothing
  // may alter it afterwards.
  static const platform::TemplatePtr templ = platform::Template::Create("Puff", [](SceneObject& root) {
    // The depth of -2 is what a later test expects to survive activation.
    root.GetTransform().SetLocalPosition({0, 0, -2});
    auto& ps = root.AddComponent<ParticleSystem>();
    ps.burstCount = 1;
    ps.duration = kDt;
    ps.startLifetime = 0.25F;
    ps.startSpeed = 0.0F;
  });
  return templ;
}

// A scene with a pool of puffs ("puff": two, not refilled; "star": two, refilled) and a particle
// player whose trail follows a touch surface.
class ParticlePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fixes the screen that the touch test's conversion depends on: 1280 by 720 is 16:9.
    platform::Screen::Set(1280, 720, 96);
    // The callback fills the fixture's pointers while the scene is being built, so pool, player
    // and surface are null until the scene is loaded.
    manager.Register("Kitchen", 0, [this](platform::Scene& s) {
      s.CreateObject("Camera").AddComponent<platform::Camera>().orthographicSize = 5.0F;
      SceneObject& poolObj = s.CreateObject("Particles");
      pool = &poolObj.AddComponent<NParticlePool>();
      pool->templates = {TemplateConfig{Puff(), "puff", 2, false}, TemplateConfig{Puff(), "star", 2, true}};
      SceneObject& playerObj = s.CreateObject("Player");
      player = &playerObj.AddComponent<NParticlePlayer>();
      surface = &s.CreateObject("Surface").AddComponent<NTouchSurface>();
      player->touchSurface = surface;
      player->swipeParticleId = "star";
      s.CreateObject("Starter").AddComponent<SceneStarter>().m_sceneControllerObjs = {&poolObj, &playerObj};
    });
    manager.LoadSceneNow("Kitchen");
    Frames(1);  // the starter initialises the controllers
  }
  // Advances n whole frames. EndFrame belongs to each step, because a frame consists of the update
  // and its closing work.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      manager.Update(kDt);
      manager.EndFrame();
    }
  }

  platform::SceneManager manager;
  NParticlePool* pool = nullptr;
  NParticlePlayer* player = nullptr;
  NTouchSurface* surface = nullptr;
};

TEST_F(ParticlePoolTest, CopiesAreMadeAtStartStoppedAndHidden) {
  EXPECT_EQ(pool->ObjectCount(), 4U);
  EXPECT_EQ(pool->Pool().IdleCount("puff"), 2U);
  // Two ids with two copies each make four children of the pool's object, all hidden until used.
  EXPECT_EQ(pool->Owner().ChildCount(), 4U);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(pool->Owner().GetChild(i)->ActiveSelf());
  EXPECT_EQ(pool->Activate("smoke", Vec3{1, 1, 0}), nullptr);  // no config: no refill asked
}

TEST_F(ParticlePoolTest, AnUnknownIdIsNeverRefilled) {
  NObjectPool bare;
  int asked = 0;
  // This handler would agree to a refill, so the null result and the zero count show that it isn't
  // even asked for an id the pool has never held.
  bare.OnPoolEmpty = [&](const std::string&) { return ++asked > 0; };
  EXPECT_EQ(bare.Get("puff"), nullptr);
  EXPECT_EQ(asked, 0);
}

TEST_F(ParticlePoolTest, ActivatePlaysAtThePositionKeepingTheEffectsDepth) {
  NParticleObject* a = pool->Activate("puff", Vec3{3, 4, 9});
  ASSERT_NE(a, nullptr);
  // The requested depth of 9 is dropped and the template's -2 kept; just x and y come from the
  // caller.
  EXPECT_EQ(a->Position(), (Vec3{3, 4, -2}));
  EXPECT_TRUE(a->Particle().Owner().ActiveSelf());
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_EQ(pool->Pool().ActiveObjects().size(), 1U);
}

TEST_F(ParticlePoolTest, AnEmptyQueueRefillsOnlyWhenTheConfigAllowsIt) {
  struct Case {
    const char* id;
    bool refills;
  };
  for (const Case c : {Case{"puff", false}, Case{"star", true}}) {
    SCOPED_TRACE(c.id);
    // Counted anew for each id, since both cases run on the same pool.
    const std::size_t before = pool->ObjectCount();
    ASSERT_NE(pool->Activate(c.id, Vec3{}), nullptr);
    ASSERT_NE(pool->Activate(c.id, Vec3{}), nullptr);
    // With two copies per id, the third request is the first to find the queue empty.
    NParticleObject* third = pool->Activate(c.id, Vec3{});  // both still play
    if (!c.refills) {
      EXPECT_EQ(third, nullptr);
      EXPECT_EQ(pool->ObjectCount(), before);
      continue;
    }
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(pool->ObjectCount(), before + 2);  // another initCount copies
    // New copies are appended as children. Four grow to six, so ChildCount() - 2 is index 4, the
    // first of the new pair; the other one stays idle.
    EXPECT_EQ(&third->Particle().Owner(), pool->Owner().GetChild(pool->Owner().ChildCount() - 2));  // the first of them
    EXPECT_EQ(pool->Pool().IdleCount(c.id), 1U);
  }
}

TEST_F(ParticlePoolTest, StopReleasesTheOldestActiveEffectOfAnIdInAnyCase) {
  NParticleObject* first = pool->Activate("puff", Vec3{});
  NParticleObject* second = pool->Activate("puff", Vec3{});
  // Surrounding spaces are ignored along with the letter case.
  EXPECT_TRUE(pool->Stop("  PUFF "));
  EXPECT_FALSE(first->MarkedPlaying());
  EXPECT_FALSE(first->Particle().Owner().ActiveSelf());
  EXPECT_TRUE(second->MarkedPlaying());
  // The second effect remains active, so the stop took one effect and not all with that id.
  EXPECT_EQ(pool->Pool().ActiveObjects(), (std::vector<IPoolObject*>{second}));
  EXPECT_FALSE(pool->Stop("smoke"));
  // Releasing again does not queue it twice.
  pool->Pool().Release(*first);
  Frames(1);
  // One copy is back and the other still plays. A second queue entry for the same effect would
  // make this 2 and could later hand one object to two users.
  EXPECT_EQ(pool->Pool().IdleCount("puff"), 1U);
}

TEST_F(ParticlePoolTest, AFinishedEffectIsBackInItsQueueAfterTheNextFrameAndReused) {
  NParticleObject* a = pool->Activate("puff", Vec3{});
  std::vector<IPoolObject*> released;
  auto c = pool->Pool().OnReleased.Add([&](IPoolObject& o) { released.push_back(&o); });
  Frames(3);  // burst, age 0.125, age 0.25: the particle dies in the effect's own step
  // The effect has finished playing, but the pool has not yet taken it back; that happens in the
  // following frame.
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_TRUE(released.empty());
  Frames(1);
  EXPECT_EQ(released, (std::vector<IPoolObject*>{a}));
  EXPECT_EQ(pool->Pool().IdleCount("puff"), 2U);
  // Idle effects go out oldest first: the other copy, then the one that came back.
  NParticleObject* next = pool->Activate("puff", Vec3{});
  // The untouched copy has waited in the queue since the start, while a joined behind it.
  EXPECT_NE(next, a);
  EXPECT_EQ(pool->Activate("puff", Vec3{}), a);
}

TEST_F(ParticlePoolTest, TheTrailFollowsMovingTouchesOnly) {
  ASSERT_EQ(player->ParticlePool(), pool);
  platform::PointerEventData e;
  e.pointerId = 0;
  e.position = {640, 360};
  // A drag needs an earlier pointer-down on the surface, and the pointer-down itself plays
  // nothing, as the next checks show.
  surface->OnDrag(e);  // not pressed on the surface: ignored
  EXPECT_TRUE(pool->Pool().ActiveObjects().empty());
  surface->OnPointerDown(e);
  EXPECT_TRUE(pool->Pool().ActiveObjects().empty());
  e.position = {1280, 720};
  surface->OnBeginDrag(e);
  e.position = {0, 360};
  surface->OnDrag(e);
  // A reference to the pool's own list, so the last size check sees the current state and not an
  // old copy.
  const auto& active = pool->Pool().ActiveObjects();
  ASSERT_EQ(active.size(), 2U);
  // The screen's top-right and left-middle corners through the camera (half-height 5, 16:9).
  const auto* top = dynamic_cast<NParticleObject*>(active[0]);
  const auto* left = dynamic_cast<NParticleObject*>(active[1]);
  // Half the height is 5 units, so half the width is 5 * 16 / 9, about 8.89. The top-right corner
  // maps to (8.89, 5) and the left middle to (-8.89, 0).
  EXPECT_FLOAT_EQ(top->Position().x, 5.0F * 16.0F / 9.0F);
  EXPECT_FLOAT_EQ(top->Position().y, 5.0F);
  EXPECT_FLOAT_EQ(left->Position().x, -5.0F * 16.0F / 9.0F);
  EXPECT_FLOAT_EQ(left->Position().y, 0.0F);
  player->PlayParticle("", platform::Vec2{1, 1});  // an empty id plays nothing
  EXPECT_EQ(active.size(), 2U);
}

// A picker item, copied from a template.
struct Item : platform::Component {
  // Set by the creation callback, so it tells in which order a copy was made and whether an item
  // is new or reused.
  int serial = 0;
};

class ToluCacheGOTest : public lktest::SceneFixture {};

TEST_F(ToluCacheGOTest, RetainThenReleaseHandsBackTheFirstActiveItem) {
  const auto templ = platform::Template::Create("Item", [](SceneObject& root) { root.AddComponent<Item>(); });
  SceneObject& list = Make("List");
  Item& original = platform::Instantiate(templ, &list).AddComponent<Item>();
  tolu::ToluCacheGO<Item> cache(original, &list);
  int created = 0;
  // Counts creations alone: a reused item keeps its old number.
  auto c = cache.OnCreate.Add([&](Item& it) { it.serial = ++created; });

  std::vector<int> reserved;
  cache.Reserve(2, [&](Item& it) { reserved.push_back(it.serial); });
  EXPECT_EQ(reserved, (std::vector<int>{1, 2}));
  EXPECT_EQ(cache.IdleCount(), 0U);  // reserved copies are the caller's

  Item* a = cache.Release();
  Item* b = cache.Release();
  // Numbers 1 and 2 went to the reserving caller for good, so the first item from Release is a new
  // copy, number 3.
  EXPECT_EQ(a->serial, 3);
  EXPECT_EQ(b->serial, 4);
  std::vector<int> retained;
  // Moves the active items back to idle in the order they were released, which is why a comes out
  // again before b.
  cache.Retain([&](Item& it) { retained.push_back(it.serial); });
  EXPECT_EQ(retained, (std::vector<int>{3, 4}));
  EXPECT_TRUE(cache.ActiveItems().empty());
  EXPECT_EQ(cache.Release(), a);
  EXPECT_EQ(cache.Release(), b);
  EXPECT_EQ(cache.Release()->serial, 5);  // idle ones used up: a new copy
  // The original, two reserved copies, two released ones and one made after the idle items ran
  // out: 1 + 2 + 2 + 1 = 6.
  EXPECT_EQ(list.ChildCount(), 6U);
}

}  // namespace
}  // namespace nuvo
