#include "shell/ToluLogger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Services.h"
#include "core/NEngine.h"
#include "platform/device/Memory.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace tolu {
namespace {

using platform::Memory;
using platform::Scene;
using platform::SceneObject;
using platform::Template;

// An engine whose one system is a logger, with a label template and a memory counter the test sets.
class ToluLoggerTest : public testing::Test {
 protected:
  // The test's own services, dropped after everything below: nothing to reset afterwards.
  platform::Services services;

  void SetUp() override {
    Memory::SetSource([this]() -> std::optional<std::uint64_t> {
      ++_samples;
      return _memory;
    });
  }

  ToluLogger& Start(bool enabled) {
    // The manager keeps this builder after Start returns, so enabled is captured by value at both
    // levels.
    _m.Register("Boot", 0, [enabled](Scene& s) {
      auto& engine = s.CreateObject("Engine").AddComponent<nuvo::NEngine>();
      engine.m_systemTemplates = {Template::Create("Logger", [enabled](SceneObject& root) {
        auto& logger = root.AddComponent<ToluLogger>();
        logger.isEnabled = enabled;
        logger.templateTxt =
            Template::Create("LogText", [](SceneObject& label) { label.AddComponent<platform::TextLabel>(); });
      })};
    });
    _m.LoadSceneNow("Boot");
    return *nuvo::NEngine::Instance()->GetSystem<ToluLogger>();
  }
  void Frame() {
    _m.Update(1.0F / 60.0F);
    _m.EndFrame();
  }

  std::optional<std::uint64_t> _memory = 157'286'400;  // 150 MiB
  int _samples = 0;
  platform::SceneManager _m;
};

TEST_F(ToluLoggerTest, TheOverlayShowsMemoryInWholeMebibytesAndTheLinesInOrder) {
  ToluLogger& logger = Start(true);
  ASSERT_NE(logger.Label(), nullptr);
  EXPECT_TRUE(logger.Label()->Owner().IsChildOf(logger.Owner()));
  // Checked before any Frame: the label is already filled once the scene has loaded. 157,286,400 /
  // 1,048,576 = 150.
  EXPECT_EQ(logger.Label()->text, "SysMem:150 MB\n");
  logger.AddLog("first");
  logger.AddLog("second");
  EXPECT_EQ(logger.Label()->text, "SysMem:150 MB\nfirst\nsecond\n") << "added lines show at once";

  // 2,097,151 bytes is one short of 2 MiB, so rounding to nearest would show 2.
  _memory = 2 * 1'048'576 - 1;  // rounds down
  Frame();
  EXPECT_EQ(logger.Label()->text, "SysMem:1 MB\nfirst\nsecond\n");
  _memory = std::nullopt;  // the platform has no counter
  Frame();
  // Without a figure the whole memory line disappears, while the stored log lines stay as they
  // were.
  EXPECT_EQ(logger.GetLogs(), "first\nsecond\n");
  EXPECT_EQ(logger.Label()->text, "first\nsecond\n");
}

TEST_F(ToluLoggerTest, ADisabledLoggerCreatesNoLabelAndNeverUpdates) {
  ToluLogger& logger = Start(false);
  logger.AddLog("kept");
  Frame();
  Frame();
  EXPECT_EQ(logger.Label(), nullptr);
  EXPECT_EQ(logger.Owner().ChildCount(), 0U);
  // The memory source was not asked even once, neither at start nor in the two frames.
  EXPECT_EQ(_samples, 0);
  EXPECT_EQ(logger.GetLogs(), "kept\n");
}

// The system's counter is the resident set: memory reserved but never touched does not count, and
// touching it does.
TEST(MemoryTest, TheSystemCounterFollowsTheResidentSet) {
#if defined(__linux__)
  constexpr std::size_t kSize = 64U * 1'048'576U;
  const std::optional<std::uint64_t> before = Memory::SystemUsedBytes();
  ASSERT_TRUE(before.has_value());
  EXPECT_GT(*before, 1'048'576U);
  // Plain new char[] leaves the bytes unwritten; std::make_unique would zero them and so touch the
  // pages before the reserved reading.
  const std::unique_ptr<char[]> block(new char[kSize]);
  const std::uint64_t reserved = Memory::SystemUsedBytes().value_or(0);
  // One write every 4096 bytes reaches each page, even at a 4 KiB page size.
  for (std::size_t i = 0; i < kSize; i += 4096) block[i] = static_cast<char>(i);
  volatile char sink = block[kSize / 2];
  (void)sink;
  const std::uint64_t touched = Memory::SystemUsedBytes().value_or(0);
  // Half the block, 32 MiB, is the margin both ways, so small unrelated changes in the process
  // don't decide the result.
  EXPECT_LT(reserved, *before + kSize / 2);
  EXPECT_GT(touched, reserved + kSize / 2);
#else
  GTEST_SKIP() << "the resident set is read from /proc on Linux only";
#endif
}

}  // namespace
}  // namespace tolu
