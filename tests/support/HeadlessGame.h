#pragma once
// The headless scene fixture with the game's own context (its data loaded), for tests that run the
// game's scenes as the app registers them. Each test builds its own context and drops it.

#include <string>
#include <vector>

#include "app/GameContext.h"
#include "support/HeadlessScene.h"

namespace test_support {

class HeadlessGameTest : public HeadlessSceneTest {
 protected:
  void SetUp() override {
    HeadlessSceneTest::SetUp();
    std::vector<std::string> errors;
    ASSERT_TRUE(game.LoadGameData(&errors)) << (errors.empty() ? "" : errors.front());
  }

  app::GameContext game;
};

}  // namespace test_support
