#include "app/GameContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "shell/ToluServerSystem.h"

namespace app {
namespace {

// The promotion server a run names (--promo-url) reaches the server system the context's templates
// build; without one the shipped document's address (none: no promotions) stands.
TEST(GameContextTest, ThePromotionServerOfTheRunReplacesTheDocumentsAddress) {
  platform::Resources::SetRoot(LK_BUILD_ASSETS_DIR);
  platform::SceneManager scenes;
  scenes.Register("Bare", 0, [](platform::Scene&) {});
  ASSERT_TRUE(scenes.LoadSceneNow("Bare"));
  for (const std::string url : {"", "http://127.0.0.1:8000"}) {
    SCOPED_TRACE(url);
    GameContext game;
    game.SetPromoUrl(url);
    const std::vector<platform::TemplatePtr> systems = game.SystemTemplates();
    const auto server = std::find_if(systems.begin(), systems.end(), [](const platform::TemplatePtr& t) {
      return t != nullptr && t->name == "ToluServerSystem";
    });
    ASSERT_NE(server, systems.end());
    platform::SceneObject& built = platform::Instantiate(*server, nullptr, scenes.ActiveScene());
    const auto* system = built.GetComponent<tolu::ToluServerSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->baseUrl, url);
  }
}

}  // namespace
}  // namespace app
