// The tap pulse and the counting label, on real scene objects stepped frame by frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "tween/ToluPulser.h"
#include "tween/ToluResponsiveNumber.h"
#include "tween/ToluResponsiveText.h"

namespace tolu {
namespace {

// A button-like component that owns a pulser on its own transform and steps it every frame, as the
// HUD pieces do.
class PulsedThing : public platform::Component {
 public:
  std::optional<ToluPulser> pulser;

 protected:
  void Awake() override { pulser.emplace(GetTransform()); }
  void Update(float dt) override { pulser->Update(dt); }
};

class ToluSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager.Register("Tween", 0, [this](platform::Scene& scene) {
      platform::SceneObject& button = scene.CreateObject("Button");
      button.GetTransform().SetLocalScale({2.0F, 2.0F, 1.0F});
      thing = &button.AddComponent<PulsedThing>();
      platform::SceneObject& counter = scene.CreateObject("Coins");
      label = &counter.AddComponent<platform::TextLabel>();
      text = &counter.AddComponent<ToluResponsiveText>();
      text->duration = 0.5F;
      bare = &scene.CreateObject("Bare").AddComponent<ToluResponsiveText>();
    });
    ASSERT_TRUE(manager.LoadSceneNow("Tween"));
  }
  void Frame(float dt) {
    manager.Update(dt);
    manager.EndFrame();
  }
  float ScaleX() const { return thing->GetTransform().LocalScale().x; }

  platform::SceneManager manager;
  PulsedThing* thing = nullptr;
  platform::TextLabel* label = nullptr;
  ToluResponsiveText* text = nullptr;
  ToluResponsiveText* bare = nullptr;
};

// +0.05 over 0.1 s and back over 0.1 s around the rest scale 2; the end of each leg reports its end
// value twice, and onDone runs on the frame the scale is back at rest.
TEST_F(ToluSceneTest, PulseGrowsTheUniformScaleAndComesBack) {
  int dones = 0;
  std::vector<float> scales;
  std::vector<int> donesByFrame;
  thing->pulser->Pulse([&] {
    ++dones;
    EXPECT_FALSE(thing->pulser->IsPulsing());  // dropped before onDone runs
  });
  for (int i = 0; i < 7; ++i) {
    Frame(0.05F);
    scales.push_back(ScaleX());
    donesByFrame.push_back(dones);
  }
  EXPECT_EQ(donesByFrame, (std::vector<int>{0, 0, 0, 0, 0, 1, 1}));  // on the frame the way back ends
  const std::vector<float> want = {2.025F, 2.05F, 2.05F, 2.025F, 2.0F, 2.0F, 2.0F};
  ASSERT_EQ(scales.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(scales[i], want[i], 1e-5F) << "frame " << i;
  EXPECT_EQ(dones, 1);
  const platform::Vec3 s = thing->GetTransform().LocalScale();
  EXPECT_FLOAT_EQ(s.y, s.x);
  EXPECT_FLOAT_EQ(s.z, s.x);
}

// A second pulse mid-way restarts from the rest scale (never from the grown one), and the first
// pulse's onDone never runs.
TEST_F(ToluSceneTest, ANewPulseReplacesTheRunningOneWithoutItsOnDone) {
  int firstDone = 0;
  int secondDone = 0;
  thing->pulser->Pulse([&] { ++firstDone; });
  Frame(0.05F);
  Frame(0.05F);
  ASSERT_NEAR(ScaleX(), 2.05F, 1e-5F);
  thing->pulser->Pulse([&] { ++secondDone; });
  float highest = 0.0F;
  for (int i = 0; i < 10; ++i) {
    Frame(0.05F);
    highest = std::max(highest, ScaleX());
    if (i == 0) {
      EXPECT_NEAR(ScaleX(), 2.025F, 1e-5F);
    }
  }
  EXPECT_NEAR(highest, 2.05F, 1e-5F);
  EXPECT_NEAR(ScaleX(), 2.0F, 1e-5F);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
}

TEST_F(ToluSceneTest, APulseMayStartTheNextFromItsOnDone) {
  int pulses = 0;
  std::function<void()> again = [&] {
    if (++pulses < 3) thing->pulser->Pulse(0.5F, 0.1F, again);
  };
  thing->pulser->Pulse(0.5F, 0.1F, again);
  float highest = 0.0F;
  for (int i = 0; i < 30; ++i) {
    Frame(0.05F);
    highest = std::max(highest, ScaleX());
  }
  EXPECT_EQ(pulses, 3);
  EXPECT_NEAR(highest, 2.5F, 1e-5F);
  EXPECT_NEAR(ScaleX(), 2.0F, 1e-5F);
}

// The label of a counter at 10 with duration 0.5 s after Set(35): 10 at once, then the truncated
// integers of a linear count, 35 on the frame the count reaches its end.
TEST_F(ToluSceneTest, ResponsiveTextCountsToTheNewValueOnTheLabel) {
  text->Init(10);
  EXPECT_EQ(label->text, "10");
  EXPECT_EQ(text->Text, label);
  Frame(0.125F);
  EXPECT_EQ(label->text, "10");  // Init's own count goes from 10 to 10
  text->Set(35);
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    Frame(0.125F);
    shown.push_back(label->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"16", "22", "28", "35", "35", "35"}));
  EXPECT_FALSE(text->Number()->IsCounting());

  text->Add(-40);
  Frame(0.25F);
  EXPECT_EQ(label->text, "15");  // 35 - 40 x 0.5
  Frame(0.25F);
  EXPECT_EQ(label->text, "-5");
}

// A new change during a count starts from the value reached so far and the old target never shows;
// ForceSet shows its value at once and ends the count.
TEST_F(ToluSceneTest, ResponsiveTextChangesReplaceTheRunningCount) {
  text->Init(0);
  text->Set(100);
  Frame(0.125F);
  Frame(0.125F);
  ASSERT_EQ(label->text, "50");
  text->Set(0);
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    Frame(0.125F);
    shown.push_back(label->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"37", "25", "12", "0", "0", "0"}));

  text->Set(80);
  Frame(0.125F);
  text->ForceSet(7);
  EXPECT_EQ(label->text, "7");
  for (int i = 0; i < 6; ++i) Frame(0.125F);
  EXPECT_EQ(label->text, "7");
}

TEST_F(ToluSceneTest, ResponsiveTextWaitsItsDelayAndNeedsInitAndALabel) {
  text->Set(5);  // before Init: nothing to count with
  Frame(0.1F);
  EXPECT_EQ(label->text, "");

  text->delay = 0.25F;
  text->Init(0);
  text->Set(8);
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    Frame(0.125F);
    shown.push_back(label->text);
  }
  // Waiting, the delay's last frame, the frame that ends it (no move), then 8 x 0.25.
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "0", "0", "2"}));

  bare->Init(3);  // no label on its object: counts without writing anywhere
  EXPECT_EQ(bare->Text, nullptr);
  bare->Set(4);
  for (int i = 0; i < 6; ++i) Frame(0.125F);
  EXPECT_EQ(bare->Number()->CurrentValue.Value, 4);
}

TEST(ToluResponsiveNumber, PublishesEveryStepAndSaturatesAtTheIntRange) {
  ToluResponsiveNumber number(10, 1.0F);
  std::vector<int> published;
  number.CurrentValue.SubscribeForever([&](const int& v) { published.push_back(v); });
  number.Add(4);
  for (int i = 0; i < 6; ++i) number.Update(0.25F);
  EXPECT_EQ(published, (std::vector<int>{11, 12, 13, 14, 14}));  // the end value twice, then done

  ToluResponsiveNumber big(INT_MAX - 1, 0.5F);
  big.Add(10);  // would overflow an int
  for (int i = 0; i < 4; ++i) big.Update(0.5F);
  EXPECT_EQ(big.CurrentValue.Value, INT_MAX);
  big.Set(INT_MIN);  // INT_MIN - INT_MAX does not fit an int either
  for (int i = 0; i < 4; ++i) big.Update(0.5F);
  EXPECT_EQ(big.CurrentValue.Value, INT_MIN);
}

}  // namespace
}  // namespace tolu
