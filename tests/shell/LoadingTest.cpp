/*
 * Drives the busy indicator through an engine in a one-scene setup and checks when it is visible
 * and which picture it has. SetUp writes the pictures and sets the resource root before it loads
 * the scene, and asks the engine for the system once it is there. The tests then call Show, let
 * time pass with Frame and look at the indicator's own object, not just at the system's flag.
 */
#include "shell/ToluLoading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/NEngine.h"
#include "platform/render/ImageLoaders.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Image.h"

namespace tolu {
namespace {

constexpr float kLoadingDt = 1.0F / 64.0F;

// The busy indicator as the engine's one system, with three frames "loading/frame_1..3" in a
// resource folder of its own.
class LoadingTest : public testing::Test {
 protected:
  void SetUp() override {
    _oldRoot = platform::Resources::Root();
    platform::RegisterImageLoaders();
    platform::Resources::SetRoot(_folder.Path());
    std::filesystem::create_directories(_folder / "loading");
    for (int i = 1; i <= 3; ++i) {
      const auto file = _folder / "loading" / ("frame_" + std::to_string(i) + ".png");
      ASSERT_TRUE(platform::Texture::Create(2, 2, {255, 255, 255, 255})->SaveFile(file));
    }
    _m.Register("A", 0, [](platform::Scene& s) {
      s.CreateObject("Engine").AddComponent<nuvo::NEngine>().m_systemTemplates = {ToluLoading::Template()};
    });
    _m.LoadSceneNow("A");
    loading = nuvo::NEngine::Instance()->GetSystem<ToluLoading>();
    ASSERT_NE(loading, nullptr);
  }
  void TearDown() override { platform::Resources::SetRoot(_oldRoot); }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      _m.Update(kLoadingDt);
      _m.EndFrame();
    }
  }
  // The null check covers a system that has no indicator to give; the owner's state in the
  // hierarchy also counts inactive parents.
  bool Shown() const { return loading->Indicator() != nullptr && loading->Indicator()->Owner().ActiveInHierarchy(); }

  ToluLoading* loading = nullptr;

 private:
  lktest::TempFolder _folder;
  std::filesystem::path _oldRoot;
  platform::SceneManager _m;
};

TEST_F(LoadingTest, ATimeOutHidesTheIndicatorByItselfAndAShortOneIsNone) {
  EXPECT_FALSE(loading->IsShowing());
  loading->Show(true, 8.0F);
  EXPECT_TRUE(Shown());
  // 510 of the 512 frames in 8 s; the four below lead to 514, just past the end.
  Frame(8 * 64 - 2);
  EXPECT_TRUE(Shown()) << "still within the 8 s";
  Frame(4);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(loading->IsShowing());

  loading->Show(true, 0.1F);  // too short to count: no time-out
  // 20 s, far longer than the 0.1 s asked for and the 8 s used before, so no earlier time-out is
  // still running either.
  Frame(20 * 64);
  EXPECT_TRUE(Shown());
  loading->Show(true, 1.0F);  // already showing: nothing changes, not even the time-out
  Frame(2 * 64);
  EXPECT_TRUE(Shown());
  loading->Show(false);
  EXPECT_FALSE(Shown());
}

TEST_F(LoadingTest, TheIndicatorLoopsItsFramesAndIsMadeOnce) {
  loading->Indicator();
  loading->Show(true);
  ToluLoadingObject* first = loading->Indicator();
  ASSERT_NE(first, nullptr);
  first->maxFrame = 3;
  first->duration = 0.25F;
  // Run again so that the new frame count and duration take effect.
  first->Init();
  ASSERT_EQ(first->FrameCount(), 3U);
  std::string seen;
  for (int i = 0; i < 64 * 2; ++i) {
    Frame();
    const std::string name = first->imgActor->sprite ? first->imgActor->sprite->Name() : "-";
    // A digit is added when the picture changes, so 1, 1, 2, 2, 3 becomes "123" however many
    // frames a picture stays. A missing sprite would show as "-".
    if (seen.empty() || seen.back() != name.back()) seen += name.back();
  }
  EXPECT_EQ(seen.substr(0, 7), "1231231") << "looping through the frames";
  loading->Show(false);
  loading->Show(true);
  EXPECT_EQ(loading->Indicator(), first);
}

}  // namespace
}  // namespace tolu
