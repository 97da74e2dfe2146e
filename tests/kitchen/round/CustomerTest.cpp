// The customer from the customer template: its rise and sink (0.3 s, Hide's 1 s wait counted as
// moving), the greeting on arrival, the moods and faces, and the likes it collects.

#include <gtest/gtest.h>

#include <string>

#include "characters/TChCharacter.h"
#include "characters/TalkingData.h"
#include "content/characters/CustomerTemplate.h"
#include "content/kitchen/KitchenLayout.h"
#include "content/kitchen/KitchenPeople.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/TKMCustomer.h"
#include "kitchen/game/ToluCookCustomerEyes.h"
#include "kitchen/game/ToluCookCustomerMouth.h"
#include "kitchen/round/OrderFixture.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/device/Random.h"

namespace {

using tolu::kitchen::mirel::TKMConstants;
using tolu::kitchen::mirel::TKMCustomer;

// Puts one customer on a stand in the order fixture's world, with a randomly drawn character, and
// leaves it hidden until a test calls Show. Tests then step the clock and read its height, face
// sprites, current phrase and the sounds played.
class CustomerTest : public lktest::OrderFixture {
 protected:
  void SetUp() override {
    OrderFixture::SetUp();
    // A fixed seed, set before the character is drawn, gives each test the same customer on every
    // run.
    platform::Random::Seed(7);
    // The stand is the customer's parent, so the local heights the tests compare are relative to
    // it.
    platform::SceneObject& stand = content::BuildCustomerStand(*world);
    customer = platform::Instantiate(content::CustomerTemplate(), &stand).GetComponent<TKMCustomer>();
    ASSERT_NE(customer, nullptr);
    customer->Init(round, round.config, TKMConstants::RandomCharModel());
  }
  float Y() const { return customer->GetTransform().LocalPosition().y; }
  // How far along from hidden (0) to shown (1) the customer stands.
  float Raised() const { return (Y() - customer->HideY()) / (customer->ShowY() - customer->HideY()); }
  std::string Eyes() const { return Shown(customer->eyes->srTarget); }
  std::string Mouth() const { return Shown(customer->mouth->srTarget); }
  const tolu::TalkingData* Talking() const { return customer->mouth->TalkController()->CurPlaying(); }

  TKMCustomer* customer = nullptr;
};

TEST_F(CustomerTest, StartsHiddenBehindTheCounterAndInactive) {
  EXPECT_FALSE(customer->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(customer->ShowY(), 0.0F) << "shown where the stand puts it";
  EXPECT_FLOAT_EQ(Y(), customer->HideY());
  // Lowered by 1.3 figure heights, even the top of the hair is below the counter's top edge.
  float top = -1e9F;
  // Takes the highest top edge among the renderers that have a sprite; the very low start value is
  // replaced by the first one found.
  for (const platform::SpriteRenderer* r : customer->srBounds)
    if (r->sprite) top = std::max(top, r->Bounds().Max().y);
  EXPECT_LT(top, content::KitchenWorldPoint(0.0F, 600.0F).y);
  EXPECT_NE(customer->CharModel, nullptr);
  EXPECT_EQ(customer->character->Model(), customer->CharModel);
}

// Frames of 0.05 s, so no step lands on the end of a move.
struct MoveCase {
  const char* name;
  bool hide;       // Hide from shown, else Show from hidden
  float seconds;   // after the call
  bool moving;
  float raised;    // 1 shown, 0 hidden
  // A share of the whole rise, not world units; cases whose exact time is less certain widen it.
  float tolerance = 0.02F;
};

class CustomerMoveTest : public CustomerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CustomerMoveTest, MovesOnTime) {
  const MoveCase& c = GetParam();
  if (c.hide) {
    customer->Show();
    // Half a second, longer than the 0.3 s rise, so Hide begins from rest at the shown height.
    Step(0.05F, 10);
    ASSERT_FALSE(customer->IsMoving());
    customer->Hide();
  } else {
    customer->Show();
  }
  EXPECT_TRUE(customer->IsMoving()) << "moving from the call on";
  // Adding 0.5 rounds to the nearest frame count, since the division may land just under a whole
  // number: 0.35 s must give 7 frames, not 6.
  Step(0.05F, static_cast<int>(c.seconds / 0.05F + 0.5F));
  EXPECT_EQ(customer->IsMoving(), c.moving) << c.name;
  EXPECT_NEAR(Raised(), c.raised, c.tolerance) << c.name;
}

// Expected heights follow from the 0.3 s move: 0.15 s is half of it and 0.25 s is 5/6. For the
// sink, 0.15 s in leaves 0.5 and 0.2 s in leaves 0.33, so 0.42 with a tolerance of 0.1 covers
// both.
INSTANTIATE_TEST_SUITE_P(Moves, CustomerMoveTest,
                         ::testing::Values(MoveCase{"rise halfway", false, 0.15F, true, 0.5F},
                                           MoveCase{"rise nearly up", false, 0.25F, true, 5.0F / 6.0F},
                                           MoveCase{"risen", false, 0.35F, false, 1.0F},
                                           MoveCase{"lingering", true, 0.5F, true, 1.0F},
                                           MoveCase{"end of the wait", true, 0.95F, true, 1.0F},
                                           // The frame the wait ends drops its leftover time, so the
                                           // sink starts counting on the next frame: 0.15 or 0.2 s in.
                                           MoveCase{"sinking", true, 1.2F, true, 0.42F, 0.1F},
                                           MoveCase{"gone", true, 1.5F, false, 0.0F}),
                         [](const auto& param) {
                           std::string n = param.param.name;
                           // GoogleTest accepts letters, digits and underscores in parameter
                           // names, so "rise halfway" becomes "rise_halfway".
                           for (char& ch : n) ch = ch == ' ' ? '_' : ch;
                           return n;
                         });

TEST_F(CustomerTest, ShowActivatesGreetsWhenUpThenReports) {
  int done = 0;
  customer->Show([&] {
    ++done;
    EXPECT_NE(Talking(), nullptr) << "the greeting starts before onDone";
  });
  EXPECT_TRUE(customer->Owner().ActiveSelf());
  // Five frames are 0.25 s, still short of the 0.3 s rise, so neither the greeting nor the
  // callback may have come. Three more frames bring it to 0.4 s, past the end.
  Step(0.05F, 5);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Talking(), nullptr);
  Step(0.05F, 3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Talking()->tag, "greetings");
  EXPECT_EQ(sfx.played.back(), Talking()->id) << "the phrase's voice plays";
  // A further second checks that the callback does not repeat.
  Step(0.05F, 20);
  EXPECT_EQ(done, 1);
}

TEST_F(CustomerTest, HideStaysActiveAndReportsOnceWhenDown) {
  customer->Show();
  Step(0.05F, 10);
  int done = 0;
  customer->Hide([&] { ++done; });
  // Thirty frames are 1.5 s, enough for the 1 s wait and the 0.3 s sink.
  Step(0.05F, 30);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(customer->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(Y(), customer->HideY());
}

TEST_F(CustomerTest, HideDuringTheRiseReplacesIt) {
  int shown = 0;
  int hidden = 0;
  customer->Show([&] { ++shown; });
  // Only 0.1 s into the rise, about a third of the way up, so the jump to the shown height below
  // is a real change.
  Step(0.05F, 2);
  customer->Hide([&] { ++hidden; });
  EXPECT_FLOAT_EQ(Y(), customer->ShowY()) << "Hide starts from the shown height";
  // Two seconds would be long enough for the rise to finish as well, had it still been running.
  Step(0.05F, 40);
  EXPECT_EQ(shown, 0) << "the replaced rise never reports";
  EXPECT_EQ(hidden, 1);
  EXPECT_FLOAT_EQ(Y(), customer->HideY());
}

TEST_F(CustomerTest, MoodsShowTheirFacesAndSounds) {
  customer->Show();
  Step(0.05F, 10);
  // Blinking has to be on first, or finding it off after a mood would prove nothing.
  ASSERT_TRUE(customer->eyes->IsBlinking());

  customer->SetWorry();
  EXPECT_EQ(sfx.played.back(), "sigh");
  EXPECT_EQ(Eyes(), "eyes_worry");
  EXPECT_EQ(Mouth(), "mouth_worry");
  EXPECT_FALSE(customer->eyes->IsBlinking());

  customer->SetAngry();
  EXPECT_EQ(sfx.played.back(), "angry");
  EXPECT_EQ(Eyes(), "eyes_angry");
  EXPECT_EQ(Mouth(), "mouth_angry");
  EXPECT_FALSE(customer->eyes->IsBlinking());
}

TEST_F(CustomerTest, ServedCheersKeepsHappyEyesWhileSinkingAndShowResets) {
  customer->Show();
  Step(0.05F, 10);
  // Worry comes first so that the happy eyes must replace another mood's face, not just the
  // neutral one.
  customer->SetWorry();
  customer->SetComplete();
  EXPECT_EQ(Eyes(), "eyes_happy");
  EXPECT_TRUE(customer->animator->IsInState("RaiseHands"));
  ASSERT_NE(Talking(), nullptr);
  EXPECT_EQ(Talking()->tag, "grateful");
  EXPECT_EQ(customer->Likes, 1);

  customer->Hide();
  Step(0.05F, 15);
  EXPECT_EQ(Eyes(), "eyes_happy") << "no blink while sinking";
  // With the 15 frames before, this makes 1.75 s since Hide, so the customer is fully down before
  // it is shown again.
  Step(0.05F, 20);

  // Shown again for the next order: neutral, blinking, idle, and worried only when told again.
  const int sighs = Played("sigh");
  // The checks that follow run without a step in between, so Show itself must reset the face, the
  // blinking and the animation, not a later frame.
  customer->Show();
  EXPECT_EQ(customer->eyes->srTarget->sprite, customer->eyes->SprInit());
  EXPECT_TRUE(customer->eyes->IsBlinking());
  EXPECT_EQ(customer->mouth->srTarget->sprite, customer->mouth->InitSpr());
  EXPECT_TRUE(customer->animator->IsInState("Idle"));
  // Compared with the count taken before Show, because the earlier worry has already played one
  // sigh.
  EXPECT_EQ(Played("sigh"), sighs);
  // The second like adds to the first, so the count has to survive both Hide and Show.
  customer->SetComplete();
  EXPECT_EQ(customer->Likes, 2) << "one like per order served";
}

}  // namespace
