// Press and hold: a hold released early resets without a tap; a full hold taps at its length and
// resets at the release; sliding off ends the hold; the hold sound plays while held and stops with
// it; the UI variant fills and blends its colour with the hold and empties on reset.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioTestFixture.h"
#include "audio/NAudioSystem.h"
#include "core/ISceneStarter.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/ToluHudPressToTapUI.h"

namespace tolu {
namespace {

class EngineStarter : public nuvo::ISceneStarter {
 public:
  nuvo::NEngine* engine = nullptr;
  nuvo::NEngine* Engine() const override { return engine; }
  nuvo::StartSceneController& OnStartSceneController() override { return _onStart; }
  std::size_t ControllerCount() const override { return 0; }
  nuvo::ISceneController* ControllerAt(std::size_t) const override { return nullptr; }

 private:
  nuvo::StartSceneController _onStart;
};

class PressToTapTest : public lktest::AudioTest {
 protected:
  void SetUp() override {
    lktest::AudioTest::SetUp();
    AddClip("audio/sfx/hold", 4.0);
    starter.engine = &Start({nuvo::NAudioSystem::Template()});
    platform::SceneObject& obj = manager.ActiveScene()->CreateObject("Hold");
    platform::RectTransform::Of(obj).SetSizeDelta({100.0F, 100.0F});  // around the origin
    press = &obj.AddComponent<ToluHudPressToTapUI>();
    press->durationPress = 1.0F;
    press->scaleStart = 0.9F;
    press->scaleEnd = 1.0F;
    press->sfxPress = "hold";
    press->target = &manager.ActiveScene()->CreateObject("Fill", &obj).AddComponent<platform::Image>();
    press->colStart = {1.0F, 0.0F, 0.0F, 1.0F};
    press->colEnd = {0.0F, 1.0F, 0.0F, 1.0F};
    press->InitPress(starter);
    press->OnTap.AddForever([this] { events.push_back("tap@" + std::to_string(frame)); });
    press->OnReset.AddForever([this] { events.push_back("reset@" + std::to_string(frame)); });
  }
  // Frames of 1/64 s with the widget stepped by its owner.
  void Hold(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      Step();
      press->UpdatePress(kDt);
    }
  }
  static platform::PointerEventData At(float x, float y) {
    platform::PointerEventData e;
    e.position = {x, y};
    return e;
  }
  float Scale() const { return press->GetTransform().LocalScale().x; }

  EngineStarter starter;
  ToluHudPressToTapUI* press = nullptr;
  std::vector<std::string> events;
  int frame = 0;
};

TEST_F(PressToTapTest, AnEarlyReleaseResetsAndAFullHoldTapsAtItsLength) {
  EXPECT_FLOAT_EQ(press->target->FillAmount(), 0.0F) << "empty from the start";
  press->OnPointerDown(At(0, 0));
  EXPECT_FLOAT_EQ(Scale(), 0.9F);
  EXPECT_EQ(Sounding(), (std::vector<std::string>{"hold"}));
  Hold(38);  // about 0.6 s
  EXPECT_NEAR(press->target->FillAmount(), 0.6F, 0.02F);
  EXPECT_NEAR(press->target->color.r, 0.4F, 0.02F);
  EXPECT_NEAR(press->target->color.g, 0.6F, 0.02F);
  press->OnPointerUp(At(0, 0));
  EXPECT_EQ(events, (std::vector<std::string>{"reset@38"}));
  EXPECT_FLOAT_EQ(Scale(), 1.0F);
  EXPECT_FLOAT_EQ(press->target->FillAmount(), 0.0F);
  Step();
  EXPECT_TRUE(Sounding().empty()) << "the hold sound stops with the hold";
  Hold(64);
  EXPECT_EQ(events.size(), 1U) << "no timer left running after the release";

  events.clear();
  frame = 0;
  press->OnPointerDown(At(0, 0));
  Hold(64);
  EXPECT_TRUE(events.empty()) << "not before the whole second";
  Hold(13);  // 1.2 s in all
  EXPECT_EQ(events, (std::vector<std::string>{"tap@65"}));
  EXPECT_FALSE(press->IsHolding());
  press->OnPointerUp(At(0, 0));
  EXPECT_EQ(events, (std::vector<std::string>{"tap@65", "reset@77"}));
}

TEST_F(PressToTapTest, SlidingOffEndsTheHoldOnce) {
  press->OnPointerDown(At(0, 0));
  Hold(10);
  press->OnDrag(At(20, 30));
  EXPECT_TRUE(events.empty()) << "still on the widget";
  press->OnDrag(At(80, 0));
  EXPECT_EQ(events, (std::vector<std::string>{"reset@10"}));
  Hold(80);
  press->OnPointerUp(At(80, 0));
  EXPECT_EQ(events, (std::vector<std::string>{"reset@10"})) << "neither a tap nor a second reset";
}

}  // namespace
}  // namespace tolu
