// The customer's face: eyes that blink until a mood stops them, and a mouth that talks through the
// scene's sound player and rests between phrases.

#include <gtest/gtest.h>

#include "characters/PartFixture.h"
#include "kitchen/game/FakeSceneStarter.h"
#include "kitchen/game/ToluCookCustomerEyes.h"
#include "kitchen/game/ToluCookCustomerMouth.h"
#include "platform/scene/SceneObject.h"

namespace {

using tolu::ToluCookCustomerEyes;
using tolu::ToluCookCustomerMouth;
using tolu::charbuilding::CharacterModel;
using tolu::charbuilding::TChCharacter;

// Builds one customer with eyes and a mouth, dressed by Wear through the real character code. Both
// parts start with the sprite "template", which lets a test tell a sprite taken from the model
// from one that was left in place.
class FaceTest : public lktest::PartFixture {
 protected:
  void SetUp() override {
    PartFixture::SetUp();
    AddSprites({"eyes_a", "eyes_b", "eyes_close", "eyes_happy", "eyes_worry", "eyes_angry", "mouth_e", "mouth_f",
                "mouth_worry", "mouth_angry", "talk_a", "talk_b", "template"});
    root = &Make("Customer");
    character = &root->AddComponent<TChCharacter>();
    eyes = &AddPart<ToluCookCustomerEyes>(*root, "Eyes", "eyes");
    eyes->sprClose = PartSprite("eyes_close");
    eyes->sprHappy = PartSprite("eyes_happy");
    eyes->sprWorry = PartSprite("eyes_worry");
    eyes->sprAngry = PartSprite("eyes_angry");
    // Lengths between frame ends, so a 0.05 s step never lands on one: open 20 frames, closed 4.
    eyes->durationOpen = nuvo::RangeData(0.98F);
    eyes->durationClose = nuvo::RangeData(0.17F);
    eyes->srTarget->sprite = PartSprite("template");
    mouth = &AddPart<ToluCookCustomerMouth>(*root, "Mouth", "mouth");
    mouth->sprWorry = PartSprite("mouth_worry");
    mouth->sprAngry = PartSprite("mouth_angry");
    mouth->srTarget->sprite = PartSprite("template");
    const nuvo::RangeData frame(0.09F);
    // An entry holds the sound to play, the tag it is found by and its mouth frames. Sound and tag
    // differ, so a test can see which of the two is used. The null sprite in the middle of "hello"
    // stands for the resting mouth.
    mouth->talkData = {{"hello", "greetings", {{PartSprite("talk_b"), frame}, {nullptr, frame}, {PartSprite("talk_a"), frame}}},
                       {"thanks", "grateful", {{PartSprite("talk_a"), frame}}}};
    // The starter keeps plain pointers, so sfx must live as long as it does; both are members of
    // the fixture.
    starter.controllers = {&sfx};
    root->SetActive(false);
  }

  // Builds a new model and initialises the character with it. A null name leaves that part out of
  // the model altogether, which is different from naming a sprite that does not exist.
  void Wear(const char* eyeSprite, const char* mouthSprite) {
    model = std::make_shared<CharacterModel>();
    if (eyeSprite != nullptr) model->AddPart({"eyes", eyeSprite, std::nullopt});
    if (mouthSprite != nullptr) model->AddPart({"mouth", mouthSprite, std::nullopt});
    character->InitCharacter(&starter, config, model, "");
  }
  // The eye sprites shown over t seconds, one letter per change: o(pen), c(losed), t(emplate), m(ood).
  std::string Watch(float t) {
    std::string seen;
    // Starting from the current sprite means the first letter is the first change, not the state
    // at the start.
    std::string last = Shown(eyes->srTarget);
    // Adding 0.5 rounds to the nearest frame count. Without it, a quotient just under 72 for 3.6 s
    // would be cut to 71 and the last change would be lost.
    for (int i = 0; i < static_cast<int>(t / 0.05F + 0.5F); ++i) {
      Step(0.05F);
      const std::string now = Shown(eyes->srTarget);
      if (now != last) seen += now == "eyes_close" ? 'c' : now == "template" ? 't' : now.starts_with("eyes_a") ? 'o' : 'm';
      last = now;
    }
    return seen;
  }

  lktest::FakeSfx sfx;
  lktest::FakeSceneStarter starter;
  platform::SceneObject* root = nullptr;
  TChCharacter* character = nullptr;
  ToluCookCustomerEyes* eyes = nullptr;
  ToluCookCustomerMouth* mouth = nullptr;
  std::shared_ptr<CharacterModel> model;
};

// The checks sit on both sides of each change: frame 19 is open, 20 closed, 23 still closed and 24
// open. The 72 frames watched afterwards are exactly three cycles.
TEST_F(FaceTest, EyesStayOpenThenCloseBrieflyAndOpenAgain) {
  Wear("a", "e");
  EXPECT_EQ(Shown(eyes->srTarget), "eyes_a");
  EXPECT_EQ(eyes->SprInit(), PartSprite("eyes_a"));
  Step(0.05F, 19);
  EXPECT_EQ(Shown(eyes->srTarget), "eyes_a");
  Step(0.05F, 1);
  EXPECT_EQ(Shown(eyes->srTarget), "eyes_close");
  Step(0.05F, 3);
  EXPECT_EQ(Shown(eyes->srTarget), "eyes_close");
  Step(0.05F, 1);
  EXPECT_EQ(Shown(eyes->srTarget), "eyes_a");
  EXPECT_EQ(Watch(3.6F), "cococo") << "a blink about every 1.2 s";
}

TEST_F(FaceTest, AMoodStopsBlinkingUntilBlinkRestartsIt) {
  Wear("a", "e");
  // Frame 21 lies in the closed stretch, so the mood has to replace the closed sprite as well as
  // stop the blinking.
  Step(0.05F, 21);
  ASSERT_EQ(Shown(eyes->srTarget), "eyes_close");
  eyes->ShowWorry();
  EXPECT_FALSE(eyes->IsBlinking());
  EXPECT_EQ(Shown(eyes->srTarget), "eyes_worry");
  // Five seconds would hold four blinks if the timer were still running.
  EXPECT_EQ(Watch(5.0F), "") << "the worried eyes stay";
  eyes->ShowHappy();
  EXPECT_EQ(Shown(eyes->srTarget), "eyes_happy");
  eyes->Blink();
  EXPECT_EQ(Shown(eyes->srTarget), "eyes_a") << "blinking starts from the open eyes";
  EXPECT_EQ(Watch(2.5F), "coco");
}

// With no eyes in the model, the sprite already on the renderer serves as the open one, and
// blinking returns to it. A name without a sprite has the same result.
TEST_F(FaceTest, EyesWithoutAModelEntryBlinkTheTemplateSprite) {
  Wear(nullptr, "e");
  EXPECT_EQ(Shown(eyes->srTarget), "template");
  EXPECT_EQ(Watch(2.5F), "ctct");
  Wear("z", "e");  // no eyes_z: the open eyes stay what they were
  EXPECT_EQ(Shown(eyes->srTarget), "template");
  EXPECT_EQ(Watch(1.3F), "ct");
}

TEST_F(FaceTest, MouthTalksThroughTheScenesSoundPlayerAndRestsAfterwards) {
  Wear("a", "f");
  EXPECT_EQ(Shown(mouth->srTarget), "mouth_f");
  EXPECT_EQ(mouth->InitSpr(), PartSprite("mouth_f"));
  ASSERT_TRUE(mouth->TalkByTag("greetings"));
  EXPECT_EQ(sfx.played, std::vector<std::string>{"hello"});
  // Read before any Step, because the first talking frame is shown as soon as TalkByTag returns.
  std::vector<std::string> frames = {Shown(mouth->srTarget)};
  for (int i = 0; i < 20; ++i) {
    Step(0.02F);
    if (Shown(mouth->srTarget) != frames.back()) frames.push_back(Shown(mouth->srTarget));
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"talk_b", "mouth_f", "talk_a", "mouth_f"}))
      << "a frame without a sprite and the end of the phrase show the resting mouth";
  // An unknown tag returns false and plays nothing, so the count of sounds stays at 1.
  EXPECT_FALSE(mouth->TalkByTag("sad"));
  EXPECT_EQ(sfx.played.size(), 1U);
}

TEST_F(FaceTest, MouthMoodsAndASilentScene) {
  // Emptied before Wear, which hands the starter to the character, so the mouth never meets a
  // sound player.
  starter.controllers.clear();
  Wear("a", nullptr);
  EXPECT_EQ(Shown(mouth->srTarget), "template") << "the template's mouth rests without a model entry";
  mouth->ShowWorry();
  EXPECT_EQ(Shown(mouth->srTarget), "mouth_worry");
  mouth->ShowAngry();
  EXPECT_EQ(Shown(mouth->srTarget), "mouth_angry");
  mouth->ShowInit();
  EXPECT_EQ(Shown(mouth->srTarget), "template");
  EXPECT_TRUE(mouth->TalkByTag("grateful")) << "no sound player: the mouth still talks";
  EXPECT_EQ(Shown(mouth->srTarget), "talk_a");
  // 0.2 s is well past the single frame of 0.09 s, so the phrase has ended and the mouth rests
  // again.
  Step(0.05F, 4);
  EXPECT_EQ(Shown(mouth->srTarget), "template");
  EXPECT_TRUE(sfx.played.empty());
}

}  // namespace
