#pragma once
// The headless scene fixture with the game's own data loaded (app::LoadGameData), for tests that run
// the game's scenes as the app registers them.

#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "support/HeadlessScene.h"

namespace test_support {

class HeadlessGameTest : public HeadlessSceneTest {
 protected:
  static void SetUpTestSuite() {
    HeadlessSceneTest::SetUpTestSuite();
    std::vector<std::string> errors;
    ASSERT_TRUE(app::LoadGameData(&errors)) << (errors.empty() ? "" : errors.front());
  }

  void TearDown() override {
    app::SetGameLaunch({});  // the launch holds callbacks into the fixture
    HeadlessSceneTest::TearDown();
  }
};

}  // namespace test_support
