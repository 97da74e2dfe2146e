/*
 * Pins down when the scene system calls a component's hooks and when its changes take effect.
 * Probes write each hook call to a Journal, and the tests compare its lines, their counts and
 * their order after driving a SceneManager by hand. A frame is Update followed by EndFrame:
 * requests made during Update, such as destroying an object or loading a scene, are carried out in
 * EndFrame. Some tests call the two halves separately to look at the state in between. The last
 * two tests cover copies of template objects and component lookup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace platform {
namespace {

// Records every lifecycle call as "<tag>.<hook>" into a shared journal.
struct Journal {
  std::vector<std::string> lines;
  // Matches whole lines, so "c.OnEnable" is not found by asking for "c".
  bool Has(const std::string& line) const {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line ? 1 : 0;
    return n;
  }
};

// Keeps a reference to the journal, so the journal must outlive the scene that owns the probe. The
// tests declare the Journal before the SceneManager, which makes it the later one to be destroyed.
class Probe : public Component {
 public:
  Probe(Journal& j, std::string name) : _j(j), tag(std::move(name)) {}
  std::function<void(Probe&)> onUpdate;
  int updates = 0;

 protected:
  void Awake() override { _j.lines.push_back(tag + ".Awake"); }
  void OnEnable() override { _j.lines.push_back(tag + ".OnEnable"); }
  void Start() override { _j.lines.push_back(tag + ".Start"); }
  // The counter and the journal are updated before the callback runs, so onUpdate sees updates ==
  // 1 on the first frame.
  void Update(float) override {
    ++updates;
    _j.lines.push_back(tag + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { _j.lines.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { _j.lines.push_back(tag + ".OnDestroy"); }

 private:
  Journal& _j;

 public:
  // Read afresh at each hook, so a builder may still change it after AddComponent.
  std::string tag;
};

void Frame(SceneManager& m, float dt = 1.0F / 60.0F) {
  m.Update(dt);
  m.EndFrame();
}

TEST(SceneLifecycleTest, AwakeWaitsForTheBuildThenStartPrecedesTheFirstUpdate) {
  Journal j;
  SceneManager m;
  m.Register("A", 0, [&](Scene& s) {
    auto& p = s.CreateObject("obj").AddComponent<Probe>(j, "unset");
    p.tag = "p";  // a field set by the builder after AddComponent is in place when Awake runs
    j.lines.push_back("built");
  });
  ASSERT_TRUE(m.LoadSceneNow("A"));
  // No Start yet: loading only wakes and enables, and Start waits for the first frame.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"built", "p.Awake", "p.OnEnable"}));
  Frame(m);
  Frame(m);
  EXPECT_EQ(j.Count("p.Start"), 1);
  EXPECT_EQ(j.Count("p.Update"), 2);
}

TEST(SceneLifecycleTest, ObjectsDestroyedDuringAnUpdateLeaveOnlyAfterIt) {
  Journal j;
  SceneManager m;
  Probe* victim = nullptr;
  m.Register("A", 0, [&](Scene& s) {
    // Created before the victim and expected to update before it, which is how the mark can land
    // before the victim's own turn.
    auto& killer = s.CreateObject("killer").AddComponent<Probe>(j, "k");
    victim = &s.CreateObject("victim").AddComponent<Probe>(j, "v");
    s.CreateObject("child", &victim->Owner()).AddComponent<Probe>(j, "c");
    killer.onUpdate = [&](Probe&) {
      // The callback runs again in the later frame, when the victim is gone; the cleared pointer
      // stops it from touching a destroyed object.
      if (victim == nullptr) return;
      victim->Owner().Destroy();
      victim->Owner().Destroy();  // twice is harmless
      // Still in the tree for the rest of this frame, but marked.
      EXPECT_NE(s.Find("victim"), nullptr);
      EXPECT_TRUE(s.Find("victim/child")->IsDestroyed());
      j.lines.push_back("destroy requested");
      victim = nullptr;
    };
  });
  m.LoadSceneNow("A");
  // Only the first half of the frame, so the marked objects can be checked while they are still in
  // the tree.
  m.Update(0.016F);
  Scene& s = *m.ActiveScene();
  EXPECT_NE(s.Find("victim"), nullptr);
  EXPECT_FALSE(j.Has("v.Update"));  // marked objects are not updated after the mark
  EXPECT_FALSE(j.Has("v.OnDestroy"));
  m.EndFrame();
  EXPECT_EQ(s.Find("victim"), nullptr);
  EXPECT_EQ(j.Count("v.OnDestroy"), 1);
  EXPECT_EQ(j.Count("c.OnDestroy"), 1);
  // Children leave before their parent, each disabled before destroyed.
  const auto pos = [&](const std::string& l) { return std::find(j.lines.begin(), j.lines.end(), l) - j.lines.begin(); };
  // A line that is missing gets the position past the end; the counts above make sure that both
  // lines exist.
  EXPECT_LT(pos("c.OnDestroy"), pos("v.OnDestroy"));
  EXPECT_LT(pos("v.OnDisable"), pos("v.OnDestroy"));
  Frame(m);
  // Only the killer is left; the child went with its parent.
  EXPECT_EQ(s.ObjectCount(), 1U);
}

TEST(SceneLifecycleTest, ObjectsAddedDuringAnUpdateJoinTheNextFrame) {
  Journal j;
  SceneManager m;
  m.Register("A", 0, [&](Scene& s) {
    auto& spawner = s.CreateObject("spawner").AddComponent<Probe>(j, "s");
    spawner.onUpdate = [&](Probe& self) {
      // Spawns on the first update only; otherwise every frame would add another 50 objects.
      if (self.updates != 1) return;
      // Many additions during the traversal: none runs this frame, nothing is skipped or repeated.
      for (int i = 0; i < 50; ++i) s.CreateObject("n").AddComponent<Probe>(j, "n");
      self.Owner().AddComponent<Probe>(j, "late");
    };
  });
  m.LoadSceneNow("A");
  Frame(m);
  EXPECT_EQ(j.Count("n.Update"), 0);
  EXPECT_EQ(j.Count("late.Update"), 0);
  EXPECT_EQ(j.Count("n.Awake"), 50);  // created outside a build: woken at once
  Frame(m);
  EXPECT_EQ(j.Count("n.Start"), 50);
  // Exactly 50 means that each new object ran once in its first full frame.
  EXPECT_EQ(j.Count("n.Update"), 50);
  EXPECT_EQ(j.Count("late.Update"), 1);
}

TEST(SceneLifecycleTest, InactiveObjectsSleepUntilActivatedAndDisableOnDeactivation) {
  Journal j;
  SceneManager m;
  m.Register("A", 0, [&](Scene& s) {
    auto& parent = s.CreateObject("parent");
    parent.SetActive(false);
    s.CreateObject("child", &parent).AddComponent<Probe>(j, "c");
  });
  m.LoadSceneNow("A");
  Frame(m);
  EXPECT_TRUE(j.lines.empty());
  SceneObject* parent = m.ActiveScene()->Find("parent");
  SceneObject* child = m.ActiveScene()->Find("parent/child");
  EXPECT_FALSE(child->ActiveInHierarchy());
  // The child's own flag stays true; it is inactive only because its parent is.
  EXPECT_TRUE(child->ActiveSelf());
  parent->SetActive(true);
  // The first activation wakes the child at once, without waiting for a frame.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  Frame(m);
  parent->SetActive(false);
  Frame(m);
  // Two frames have run since the activation, but only the first found the child active.
  EXPECT_EQ(j.Count("c.Update"), 1);
  EXPECT_EQ(j.Count("c.OnDisable"), 1);
  child->GetComponent<Probe>()->SetEnabled(false);  // no second OnDisable while already inactive
  parent->SetActive(true);
  // The parent is active again, but the probe itself was disabled meanwhile, so OnEnable does not
  // come a second time.
  EXPECT_EQ(j.Count("c.OnEnable"), 1);
}

TEST(SceneLifecycleTest, ASceneLoadAppliesAtTheEndOfTheFrameAndPersistentObjectsSurvive) {
  Journal j;
  SceneManager m;
  std::vector<std::string> loaded;
  // Each probe in question is tagged with its scene's name, so the handler can look up "A.Awake"
  // or "B.Awake" in the journal. A scene with two woken objects gives "A:2:awake".
  ScopedConnection c = m.OnSceneLoaded.Add([&](Scene& s) {
    // The new scene's objects exist and have woken when the notice comes.
    loaded.push_back(s.Name() + ":" + std::to_string(s.ObjectCount()) + (j.Has(s.Name() + ".Awake") ? ":awake" : ""));
  });
  m.Register("A", 0, [&](Scene& s) {
    s.CreateObject("a").AddComponent<Probe>(j, "A");
    auto& keeper = s.CreateObject("keeper").AddComponent<Probe>(j, "keep");
    keeper.onUpdate = [&](Probe& self) {
      // Limited to the first update, as the keeper lives on in scene B and would otherwise ask for
      // B again each frame.
      if (self.updates == 1) {
        EXPECT_TRUE(m.LoadScene("B"));
        EXPECT_FALSE(m.LoadScene("Nope"));
        EXPECT_EQ(m.ActiveScene()->Name(), "A");  // not yet
      }
    };
  });
  m.Register("B", 1, [&](Scene& s) { s.CreateObject("b").AddComponent<Probe>(j, "B"); });
  {
    LogCapture log;
    m.LoadSceneNow("A");
    // Must come before the frame whose end replaces scene A, or the keeper would be destroyed with
    // it.
    m.DontDestroyOnLoad(*m.ActiveScene()->Find("keeper"));
    Frame(m);
    EXPECT_TRUE(log.Contains("Nope"));
  }
  EXPECT_EQ(m.ActiveScene()->Name(), "B");
  EXPECT_EQ(m.ActiveScene()->BuildIndex(), 1);
  EXPECT_EQ(j.Count("A.OnDestroy"), 1);
  EXPECT_FALSE(j.Has("keep.OnDestroy"));
  EXPECT_NE(m.PersistentScene().Find("keeper"), nullptr);
  // A counts two objects because its notice came before the keeper was made persistent. B counts
  // one, as the keeper belongs to the persistent scene.
  EXPECT_EQ(loaded, (std::vector<std::string>{"A:2:awake", "B:1:awake"}));
  Frame(m);
  EXPECT_EQ(j.Count("keep.Update"), 2);
  EXPECT_EQ(*m.SceneNameAt(1), "B");
  EXPECT_TRUE(m.LoadScene(0));
  Frame(m);
  // The fresh keeper of this new scene A has not updated yet, so it has not asked for B.
  EXPECT_EQ(m.ActiveScene()->Name(), "A");
}

TEST(SceneLifecycleTest, ACopyOfATemplateObjectIsRebuiltAndTakesThePlacement) {
  Journal j;
  SceneManager m;
  int builds = 0;
  TemplatePtr coin = Template::Create("Coin", [&](SceneObject& root) {
    ++builds;
    root.AddComponent<Probe>(j, "coin");
    root.GetTransform().SetLocalScale({2, 2, 1});
  });
  m.Register("A", 0, [&](Scene& s) { Instantiate(coin, &s.CreateObject("holder")); });
  m.LoadSceneNow("A");
  SceneObject* original = m.ActiveScene()->Find("holder/Coin");
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->SourceTemplate(), coin);
  // Position and scale now differ from what the builder sets, so a copy that was only rebuilt
  // would show scale 2 instead of 5.
  original->GetTransform().SetLocalPosition({3, 4, 0});
  original->GetTransform().SetLocalScale({5, 5, 1});

  // With a null parent the copy goes under the original's own parent, here the holder.
  SceneObject* copy = Clone(*original, nullptr, "Coin2");
  ASSERT_NE(copy, nullptr);
  // One build for Instantiate and one for Clone: a copy reruns the builder instead of duplicating
  // components.
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(copy->Parent(), original->Parent());
  EXPECT_EQ(copy->Name(), "Coin2");
  EXPECT_EQ(copy->GetTransform().LocalPosition(), (Vec3{3, 4, 0}));
  EXPECT_EQ(copy->GetTransform().LocalScale(), (Vec3{5, 5, 1}));
  EXPECT_EQ(copy->SourceTemplate(), coin);
  EXPECT_EQ(j.Count("coin.Awake"), 2);

  LogCapture log;
  // The holder came from CreateObject and has no source template, so there is no builder to rerun.
  EXPECT_EQ(Clone(*m.ActiveScene()->Find("holder"), nullptr), nullptr);
  EXPECT_TRUE(log.Contains("not built from a template"));
}

TEST(SceneLifecycleTest, ComponentLookupFindsInterfacesAndSkipsDestroyedComponents) {
  // Not a Component itself; the lookup has to recognise it through Button, which inherits from
  // both.
  struct Tappable {
    virtual ~Tappable() = default;
  };
  struct Button : Component, Tappable {};
  struct Label : Component {};
  SceneManager m;
  m.Register("A", 0, [](Scene& s) {
    auto& root = s.CreateObject("root");
    root.AddComponent<Label>();
    auto& child = s.CreateObject("child", &root);
    child.AddComponent<Button>();
    child.SetActive(false);
  });
  m.LoadSceneNow("A");
  SceneObject* root = m.ActiveScene()->Find("root");
  EXPECT_EQ(root->GetComponentInChildren<Tappable>(), nullptr);  // inactive child skipped
  EXPECT_NE(root->GetComponentInChildren<Tappable>(true), nullptr);
  // The search includes the object it starts from: the Label on the root and the Button on the
  // child.
  EXPECT_EQ(root->GetComponentsInChildren<Component>(true).size(), 2U);
  // The child has no Label, so the search must climb to the root.
  EXPECT_NE(m.ActiveScene()->Find("root/child")->GetComponentInParent<Label>(), nullptr);
  // Lookups skip the component at once; its removal from the object is checked after EndFrame.
  root->GetComponent<Label>()->Destroy();
  EXPECT_EQ(root->GetComponent<Label>(), nullptr);
  m.EndFrame();
  EXPECT_EQ(root->ComponentCount(), 0U);
}

}  // namespace
}  // namespace platform
