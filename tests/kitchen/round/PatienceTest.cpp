// The patience bar: it drains only while the round may advance, raises worry below one half, the
// angry flag below one quarter and empty once when it runs out, and draws its fill and colour.

#include <gtest/gtest.h>

#include <vector>

#include "kitchen/game/TKHudPatience.h"
#include "kitchen/round/OrderFixture.h"

namespace {

using tolu::kitchen::mirel::TKHudPatience;

class PatienceTest : public lktest::OrderFixture {
 protected:
  void SetUp() override {
    OrderFixture::SetUp();
    platform::SceneObject& obj = manager.ActiveScene()->CreateObject("Bar", world);
    bar = &obj.AddComponent<TKHudPatience>();
    bar->srTarget = &obj.AddComponent<platform::SpriteRenderer>();
    bar->mat.SetFloat("_Fill", 1.0F);
    Watch(bar->IsWorry, worry);
    Watch(bar->IsAngry, angry);
    Watch(bar->IsEmpty, empty);
  }
  void Init(float speed) {
    TKHudPatience::InitOptions options;
    options.Speed = speed;
    bar->Init(round, options);
  }
  void Watch(nuvo::NObservable<bool>& flag, std::vector<bool>& seen) {
    flag.SubscribeForever([&seen](const bool& v) { seen.push_back(v); });
  }
  // Steps 0.1 s frames until seen's latest notification is true (at most limit seconds); the
  // seconds stepped since the first call.
  float SecondsUntil(const std::vector<bool>& seen, float limit) {
    for (int i = 0; i < static_cast<int>(limit * 10.0F); ++i) {
      if (!seen.empty() && seen.back()) break;
      Step(0.1F);
      ++_frames;
    }
    return static_cast<float>(_frames) * 0.1F;
  }
  int _frames = 0;

  TKHudPatience* bar = nullptr;
  std::vector<bool> worry, angry, empty;
};

TEST_F(PatienceTest, DrainsOnlyWhileTheRoundMayAdvance) {
  Init(0.1F);
  round.canUpdate = false;  // before "GO", paused, or the customer walking
  Step(0.5F, 4);
  EXPECT_FLOAT_EQ(bar->CurFillAmount, 1.0F);
  round.canUpdate = true;
  Step(0.5F, 2);
  EXPECT_NEAR(bar->CurFillAmount, 0.9F, 1e-5F);
  round.canUpdate = false;
  Step(0.5F, 4);
  EXPECT_NEAR(bar->CurFillAmount, 0.9F, 1e-5F);
}

TEST_F(PatienceTest, AtTheFirstLevelsSpeedWorryComesAtAThirdAndEmptyAtTwoThirdsOfAMinute) {
  Init(0.015F);
  // Within a frame of 1/3, 1/2 (the unheard angry flag) and 2/3 of a minute.
  EXPECT_NEAR(SecondsUntil(worry, 40.0F), 33.35F, 0.11F);
  EXPECT_NEAR(SecondsUntil(angry, 40.0F), 50.0F, 0.11F);
  EXPECT_NEAR(SecondsUntil(empty, 40.0F), 66.7F, 0.11F);
  EXPECT_FLOAT_EQ(bar->CurFillAmount, 0.0F);
  // Each flag was raised once, and an empty bar stands still.
  EXPECT_EQ(worry, std::vector<bool>{true});
  EXPECT_EQ(angry, std::vector<bool>{true});
  EXPECT_EQ(empty, std::vector<bool>{true});
  Step(1.0F, 10);
  EXPECT_EQ(empty.size(), 1U);
  EXPECT_FLOAT_EQ(bar->CurFillAmount, 0.0F);
}

TEST_F(PatienceTest, AFrameThatCrossesBothMarksRaisesWorryThenAngryOnTheNext) {
  Init(0.1F);
  Step(4.0F);  // 1 -> 0.6
  ASSERT_TRUE(worry.empty());
  Step(4.0F);  // -> 0.2: below both marks
  EXPECT_EQ(worry, std::vector<bool>{true});
  EXPECT_TRUE(angry.empty());
  Step(0.1F);
  EXPECT_EQ(angry, std::vector<bool>{true});
}

TEST_F(PatienceTest, ClearRefillsClearsTheFlagsAndDrainsAgain) {
  Init(0.5F);
  Step(0.5F, 5);
  ASSERT_TRUE(bar->IsEmpty.Value);
  bar->Clear();
  EXPECT_FLOAT_EQ(bar->CurFillAmount, 1.0F);
  EXPECT_FALSE(bar->IsWorry.Value || bar->IsAngry.Value || bar->IsEmpty.Value);
  EXPECT_EQ(worry.back(), false);
  EXPECT_EQ(empty.back(), false);
  EXPECT_FLOAT_EQ(bar->srTarget->GetFloat("_Fill"), 1.0F) << "drawn full at once";
  Step(0.5F, 3);
  EXPECT_TRUE(bar->IsWorry.Value) << "a refilled bar worries again";
}

TEST_F(PatienceTest, DrawsItsFillAndColourOnItsOwnMaterial) {
  Init(0.25F);
  EXPECT_EQ(bar->srTarget->properties.Floats(), bar->mat.Floats());
  Step(1.0F);
  EXPECT_FLOAT_EQ(bar->srTarget->GetFloat("_Fill"), 0.75F);
  const platform::Color c = bar->srTarget->color;
  const platform::Color want = bar->Options().GetColor(0.75F);
  EXPECT_FLOAT_EQ(c.r, want.r);
  EXPECT_FLOAT_EQ(c.g, want.g);
  EXPECT_FLOAT_EQ(c.b, want.b);
  EXPECT_FLOAT_EQ(bar->mat.GetFloat("_Fill"), 1.0F) << "the template's material is not touched";
}

struct ColorCase {
  float t;
  platform::Color32 want;
};

TEST(PatienceColorTest, BlendsFromTheEmptyColourToTheFullOneClamped) {
  const TKHudPatience::InitOptions options;
  for (const ColorCase& c : {ColorCase{1.0F, {0x94, 0xD0, 0xCC, 255}}, ColorCase{0.0F, {0xFF, 0x78, 0x78, 255}},
                             ColorCase{0.5F, {0xCA, 0xA4, 0xA2, 255}}, ColorCase{1.5F, {0x94, 0xD0, 0xCC, 255}},
                             ColorCase{-0.5F, {0xFF, 0x78, 0x78, 255}}}) {
    const platform::Color32 got = platform::ToColor32(options.GetColor(c.t));
    EXPECT_EQ(got.r, c.want.r) << c.t;
    EXPECT_EQ(got.g, c.want.g) << c.t;
    EXPECT_EQ(got.b, c.want.b) << c.t;
    EXPECT_EQ(got.a, 255) << c.t;
  }
  EXPECT_FLOAT_EQ(options.Speed, 0.0F);
}

}  // namespace
