/*
 * Exercises the helpers that load, clone and parse resources by path, and the cache that keeps
 * loaded ones. The fixture writes small JSON files to a temporary root, registers one template and
 * opens a scene with a Canvas to clone into. Each test asks for something present and something
 * absent or unfit, then compares the result with the captured log. Resources keeps its state in
 * static calls, so the fixture has to undo its registration after each test.
 */
#include "input_ui/ResourcesExt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "input_ui/NResourcesCache.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/TempFolder.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using nuvo::NResourcesCache;
using nuvo::ResourcesExt;
using platform::LogCapture;
using platform::LogLevel;
using platform::Resources;

// Target of LoadJSON; config/mode.json has all three keys with fitting types.
struct ModeRecord {
  std::string id;
  int duration = 0;
  std::vector<std::string> ingreds;
};
// The JSON library finds this by argument-dependent lookup, so it must stay in ModeRecord's
// namespace. at() throws on a missing key and get_to() on a wrong type: in config/unfit.json the
// text "long" already throws at duration, before the absent ingreds is reached.
void from_json(const nlohmann::json& j, ModeRecord& m) {
  j.at("id").get_to(m.id);
  j.at("duration").get_to(m.duration);
  j.at("ingreds").get_to(m.ingreds);
}

// Badge is put on the template's root; Other is on no object, so asking for it must fail.
class Badge : public platform::Component {};
class Other : public platform::Component {};

using test_support::WriteFile;

// Needs the Diagnostic level and the whole text; a longer message that merely contains the text
// does not count.
bool HasDiagnostic(const LogCapture& log, const std::string& text) {
  for (const auto& e : log.Entries())
    if (e.level == LogLevel::Diagnostic && e.text == text) return true;
  return false;
}

class ResourcesExtTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(_root / "config/mode.json", R"({"id":"american","duration":60,"ingreds":["bun_top","patty"]})");
    WriteFile(_root / "config/unfit.json", R"({"id":"american","duration":"long"})");
    Resources::SetRoot(_root.Path());
    // The child Ribbon lets a test see that a clone brings the whole tree and not just its root.
    Resources::RegisterTemplate("game/Badge", platform::Template::Create("Badge", [](platform::SceneObject& root) {
      root.AddComponent<Badge>();
      root.GetScene().CreateObject("Ribbon", &root);
    }));
    _scenes.Register("Test", 0, [](platform::Scene& s) { s.CreateObject("Canvas"); });
    _scenes.LoadSceneNow("Test");
  }
  void TearDown() override {
    Resources::UnregisterTemplate("game/Badge");
    Resources::ClearCache();
  }

  lktest::TempFolder _root;
  platform::SceneManager _scenes;
};

TEST_F(ResourcesExtTest, LoadResourceReportsAMissingOneOnlyWhenAsked) {
  LogCapture log;
  EXPECT_NE(ResourcesExt::LoadResource<platform::TextAsset>("config/mode"), nullptr);
  EXPECT_EQ(ResourcesExt::LoadResource<platform::TextAsset>("config/none", false), nullptr);
  // Still empty after the silent miss, so the single entry counted at the end belongs to the load
  // that asked for a report.
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(ResourcesExt::LoadResource<platform::TextAsset>("config/none", true), nullptr);
  EXPECT_TRUE(HasDiagnostic(log, "Can't load Resources from path = config/none"));
  EXPECT_EQ(log.Entries().size(), 1U);
}

TEST_F(ResourcesExtTest, CloneResourceCopiesTheTemplateUnderTheParent) {
  platform::SceneObject* canvas = _scenes.ActiveScene()->Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  Badge* badge = ResourcesExt::CloneResource<Badge>("game/Badge", canvas);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->Owner().Parent(), canvas);
  EXPECT_NE(badge->Owner().Find("Ribbon"), nullptr);
  // Asking for SceneObject gives the copy's root itself rather than a component on it.
  platform::SceneObject* root = ResourcesExt::CloneResource<platform::SceneObject>("game/Badge", nullptr);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Parent(), nullptr);

  LogCapture log;
  EXPECT_EQ(ResourcesExt::CloneResource<Badge>("game/Missing", canvas), nullptr);
  EXPECT_TRUE(HasDiagnostic(log, "Can't load Resources from path = game/Missing"));
  // A template without the asked component gives nothing, and its copy does not stay behind.
  EXPECT_EQ(ResourcesExt::CloneResource<Other>("game/Badge", canvas, false), nullptr);
  // Destroyed objects leave at the end of the frame, so the rejected copy may still hang under the
  // canvas until EndFrame.
  _scenes.Update(0.0F);
  _scenes.EndFrame();
  // The one child is the first Badge; the second copy was made without a parent.
  EXPECT_EQ(canvas->ChildCount(), 1U);
}

TEST_F(ResourcesExtTest, LoadJsonMapsOntoANewRecord) {
  std::optional<ModeRecord> mode = ResourcesExt::LoadJSON<ModeRecord>("config/mode");
  ASSERT_TRUE(mode.has_value());
  EXPECT_EQ(mode->id, "american");
  EXPECT_EQ(mode->duration, 60);
  EXPECT_EQ(mode->ingreds, (std::vector<std::string>{"bun_top", "patty"}));

  LogCapture log;
  EXPECT_FALSE(ResourcesExt::LoadJSON<ModeRecord>("config/none").has_value());
  EXPECT_TRUE(HasDiagnostic(log, "Can't load JSON from path = config/none"));
  EXPECT_FALSE(ResourcesExt::LoadJSON<ModeRecord>("config/unfit").has_value());  // a string where a number is
  EXPECT_TRUE(log.Contains("config/unfit"));
  // A file that exists but does not fit is an error, while an absent one is only a diagnostic.
  EXPECT_EQ(log.Entries().back().level, LogLevel::Error);
}

TEST_F(ResourcesExtTest, CacheHoldsWhatItLoadedAndRetriesMisses) {
  NResourcesCache<platform::TextAsset> cache;
  // The parts are joined with slashes: "config" and "mode" give "config/mode", which is why the
  // plain Load below returns the same object.
  auto first = cache.CombinePathAndLoad({"config", "mode"});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache.Load("config/mode"), first);
  EXPECT_EQ(Resources::ReleaseUnused(), 0U);  // the cache still holds it
  EXPECT_EQ(cache.Count(), 1U);

  LogCapture log;
  EXPECT_EQ(cache.Load("ingreds/american/late"), nullptr);
  EXPECT_TRUE(HasDiagnostic(log, "cant load resource from ingreds/american/late"));
  EXPECT_EQ(cache.Count(), 1U);
  WriteFile(_root / "ingreds/american/late.txt", "arrived");  // not cached as missing: found now
  EXPECT_EQ(cache.CombinePathAndLoad({"ingreds", "american", "late"})->text, "arrived");
  EXPECT_EQ(cache.Count(), 2U);
}

}  // namespace
