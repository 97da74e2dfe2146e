// The customer and chef templates built headless in a live scene: parts placed and layered as the
// art is drawn, sprites and tints from the models, talking through the scene's sound player,
// blinking, the animation states, and accessory slots that fit the game's dress-up items.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/AudioFolders.h"
#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterPhrases.h"
#include "content/characters/CustomerTemplate.h"
#include "content/characters/KitchenChefTemplate.h"
#include "content/characters/SelectChefTemplate.h"
#include "content/characters/CharacterSceneFixture.h"
#include "kitchen/game/TKMCharacterAccessory.h"
#include "kitchen/game/TKMConstants.h"
#include "kitchen/game/ToluCookCustomerEyes.h"
#include "kitchen/game/ToluCookCustomerMouth.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/device/Random.h"

namespace {

using lktest::CharacterSceneFixture;
using platform::SceneObject;
using tolu::charbuilding::CharacterModelPtr;
using tolu::kitchen::mirel::TKMCharacterAccessory;
using tolu::kitchen::mirel::TKMConstants;

// Builds customers and chefs from their templates in a live headless scene and compares what their
// layers show with the models, the configuration and the shipped data files. ExpectWears carries
// the mapping from a model's parts to the layers and serves both the customer and the chef tests.
// The talking, blinking and animation tests step the scene by fixed times and then read sprite
// names or rotations back from the hierarchy. Colours count as equal within 0.002 a channel, less
// than one step of an 8-bit colour, and alpha is not compared.
bool Near(platform::Color a, platform::Color b) {
  return std::fabs(a.r - b.r) < 0.002F && std::fabs(a.g - b.g) < 0.002F && std::fabs(a.b - b.b) < 0.002F;
}

class CharacterTemplatesTest : public CharacterSceneFixture {
 protected:
  // Every model entry shows its sprite in the template's layer, tinted by the configuration.
  void ExpectWears(SceneObject& root, const CharacterModelPtr& model) {
    for (const auto& part : model->parts) {
      SCOPED_TRACE(part->id);
      const std::string name = part->SpritePath();
      // Eyebrows without a colour of their own are drawn in the hair's.
      const auto hair = model->GetPart("hair");
      const platform::Color tint = part->id == "eyebrows" && !part->color && hair != nullptr
                                       ? config->GetPartColor("hair", hair->color)
                                       : config->GetPartColor(part->id, part->color);
      if (part->id == "hair") {
        EXPECT_EQ(ShownAt(root, "Rig/Face/HairFront"), name + "_front");
        EXPECT_EQ(ShownAt(root, "Rig/HairBack"), name + "_back");
        EXPECT_TRUE(Near(SpriteAt(root, "Rig/HairBack")->color, tint));
      } else if (part->id == "cloth") {
        EXPECT_EQ(ShownAt(root, "Rig/Cloth"), name);
        EXPECT_EQ(ShownAt(root, "Rig/ArmL/Sleeve"), name + "_hand");
        EXPECT_EQ(ShownAt(root, "Rig/ArmR/Sleeve"), name + "_hand");
      } else if (part->id == "head") {
        EXPECT_EQ(ShownAt(root, "Rig/Face/Head"), name);
        EXPECT_TRUE(Near(SpriteAt(root, "Rig/Face/Head")->color, tint));
        EXPECT_TRUE(Near(SpriteAt(root, "Rig/ArmL/Skin")->color, tint)) << "the arms take the skin colour";
        EXPECT_TRUE(Near(SpriteAt(root, "Rig/ArmR/Skin")->color, tint));
      } else {
        const std::string layer = "Rig/Face/" + std::string(1, static_cast<char>(part->id[0] - 'a' + 'A')) +
                                  part->id.substr(1);
        EXPECT_EQ(ShownAt(root, layer.c_str()), name);
        EXPECT_TRUE(Near(SpriteAt(root, layer.c_str())->color, tint));
      }
    }
  }
};

TEST_F(CharacterTemplatesTest, PartsStandAtTheSharedAnchorArmsAtTheShouldersInLayerOrder) {
  auto& character = Build(content::KitchenChefTemplate(), TKMConstants::GetGameCharacter("american"));
  SceneObject& root = character.Owner();
  std::vector<std::string> order;
  // Passing true includes the hidden accessory slots, whose places among the layers matter as much
  // as the visible ones.
  for (platform::SpriteRenderer* r : root.GetComponentsInChildren<platform::SpriteRenderer>(true)) {
    order.push_back(r->Owner().Name());
    // With equal sorting orders, the place in the hierarchy is what sets the layering, so the list
    // collected here has to match the drawing order.
    EXPECT_EQ(r->sortingOrder, 0);
    // Sprites under the arms turn about the shoulders, so they are exempt from standing at the
    // shared anchor.
    if (r->Owner().Parent()->Name() == "ArmL" || r->Owner().Parent()->Name() == "ArmR") continue;
    EXPECT_EQ(r->Owner().GetTransform().Position(), root.GetTransform().Position()) << r->Owner().Name();
  }
  // From back to front. Skin and Sleeve appear once for each arm, and AccHand once, as just the
  // left arm carries the hand accessory.
  EXPECT_EQ(order, (std::vector<std::string>{"HairBack", "Cloth", "Skin", "Sleeve", "AccHand", "Skin", "Sleeve",
                                              "AccNeck", "Head", "Nose", "Eyes", "Mouth", "AccMustache", "AccGlasses",
                                              "HairFront", "Eyebrows", "Hat"}));
  EXPECT_EQ(root.Find("Rig/ArmL")->GetTransform().LocalPosition(), platform::Vec3(-0.84F, -1.0F, 0.0F));
  EXPECT_EQ(root.Find("Rig/ArmR")->GetTransform().LocalPosition(), platform::Vec3(0.84F, -1.0F, 0.0F));
  // The right arm is the left one mirrored by a negative x scale, so both can use the same art.
  EXPECT_EQ(root.Find("Rig/ArmR")->GetTransform().LocalScale(), platform::Vec3(-1.0F, 1.0F, 1.0F));
  // 512-pixel layers and 256-pixel arms, centred on their pivots.
  const auto& head = SpriteAt(root, "Rig/Face/Head")->sprite;
  EXPECT_EQ(head->PixelSize(), platform::Vec2(512, 512));
  EXPECT_EQ(head->Pivot(), platform::Vec2(0.5F, 0.5F));
  EXPECT_EQ(SpriteAt(root, "Rig/ArmL/Skin")->sprite->PixelSize(), platform::Vec2(256, 256));

  // The new order has to reach hidden renderers too, or an accessory switched on later would be
  // sorted apart from its character.
  content::SetCharacterSorting(root, 0, 7);
  for (platform::SpriteRenderer* r : root.GetComponentsInChildren<platform::SpriteRenderer>(true))
    EXPECT_EQ(r->sortingOrder, 7);
}

TEST_F(CharacterTemplatesTest, CustomersWearTheirRandomModelAndNoHat) {
  platform::Random::Seed(12);
  for (int i = 0; i < 6; ++i) {
    const CharacterModelPtr model = TKMConstants::RandomCharModel();
    auto& character = Build(content::CustomerTemplate(), model);
    SceneObject& root = character.Owner();
    EXPECT_TRUE(root.ActiveSelf());
    ExpectWears(root, model);
    EXPECT_EQ(root.Find("Rig/Face/Hat"), nullptr);
    EXPECT_EQ(root.Find("Rig/AccNeck"), nullptr);
    EXPECT_EQ(ShownAt(root, "Rig/ArmL/Skin"), "hand_a");
    EXPECT_NE(SpriteAt(root, "Rig/Face/Eyebrows")->color, platform::Color::White()) << "the brows take the hair's colour";
  }
}

TEST_F(CharacterTemplatesTest, ChefsWearTheirPresetAndTheJapaneseChefKeepsTheHeadband) {
  // Runs each cuisine's preset through both chef templates, so the two can't drift apart in what
  // they show.
  for (const auto& templ : {content::KitchenChefTemplate(), content::SelectChefTemplate()}) {
    for (const auto& [cuisine, model] : TKMConstants::GameCharacters()) {
      SCOPED_TRACE(templ->name + " " + cuisine);
      SceneObject& root = Build(templ, model).Owner();
      ExpectWears(root, model);
      const auto hat = model->GetPart("hat");
      // When a preset has no hat entry, nothing replaces the sprite that the template itself put
      // in the layer, "hat_m".
      EXPECT_EQ(ShownAt(root, "Rig/Face/Hat"), hat ? hat->SpritePath() : "hat_m");
    }
  }
}

TEST_F(CharacterTemplatesTest, AccessorySlotsStartHiddenAndEveryDressUpPieceFitsOneSlot) {
  SceneObject& root = Build(content::KitchenChefTemplate(), TKMConstants::GetGameCharacter("chinese")).Owner();
  const auto slots = root.GetComponentsInChildren<TKMCharacterAccessory>(true);
  // Holds the template to the shared slot table, so a slot added to one and not the other fails
  // here.
  ASSERT_EQ(slots.size(), content::kAccessorySlots.size());
  for (TKMCharacterAccessory* slot : slots) {
    EXPECT_FALSE(slot->Owner().ActiveSelf()) << slot->id;
    EXPECT_NE(slot->srTarget, nullptr);
  }
  EXPECT_EQ(root.Find("Rig/ArmL/AccHand")->GetComponent<TKMCharacterAccessory>()->id, "hand");

  // Reads the configuration from the source tree, not from the built assets that the scene uses.
  std::ifstream in(LK_SOURCE_DIR "/assets/config/game.json");
  // With exceptions turned off, bad JSON or a missing file gives a discarded value, which the next
  // line reports.
  const nlohmann::json game = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(game.is_discarded());
  int pieces = 0;
  for (const auto& mode : game["gameModel"]["modes"]) {
    for (const auto& item : mode["accessories"]) {
      for (const auto& accId : item["accIds"]) {
        // Counts the slots that accept a piece. With none it could never be shown, and with two it
        // would appear twice, so exactly one is required.
        int fits = 0;
        for (TKMCharacterAccessory* slot : slots) fits += slot->FindAccId({accId.get<std::string>()}) ? 1 : 0;
        EXPECT_EQ(fits, 1) << accId;
        ++pieces;
      }
    }
  }
  // A missing key reads as null, and the loops run zero times over null, so without this a renamed
  // key would pass unnoticed.
  EXPECT_GT(pieces, 0);
}

TEST_F(CharacterTemplatesTest, CustomerGreetsAndThanksThroughTheScenesSoundPlayer) {
  auto& character = Build(content::CustomerTemplate(), TKMConstants::RandomGirlCharModel());
  auto* mouth = character.Owner().GetComponentInChildren<tolu::ToluCookCustomerMouth>(true);
  ASSERT_NE(mouth, nullptr);
  // Noted before the phrase starts, because the mouth has to come back to this sprite and not to
  // the last talking frame.
  const std::string resting = ShownAt(character.Owner(), "Rig/Face/Mouth");
  ASSERT_TRUE(mouth->TalkByTag(content::kTagGreetings));
  ASSERT_EQ(sfx->played.size(), 1U);
  // The tag may cover several phrases, so the check is on the prefix of the sound's name and not
  // on one particular line.
  EXPECT_TRUE(sfx->played[0].starts_with("greet_"));
  std::set<std::string> mouths;
  // 120 steps of 1/60 s make 2 s, long enough for the greeting to finish and the mouth to settle.
  for (int i = 0; i < 120; ++i) {
    Step(1.0F / 60.0F);
    mouths.insert(ShownAt(character.Owner(), "Rig/Face/Mouth"));
  }
  // Each count is 0 or 1 because the names are in a set, so the sum says how many of the three
  // talking mouths were seen. Two are enough, as a phrase need not use all of them.
  EXPECT_TRUE(mouths.count("mouth_talk_a") + mouths.count("mouth_talk_b") + mouths.count("mouth_talk_c") >= 2);
  EXPECT_EQ(ShownAt(character.Owner(), "Rig/Face/Mouth"), resting) << "back to rest when the phrase ends";
  EXPECT_TRUE(mouth->TalkByTag(content::kTagGrateful));
  EXPECT_TRUE(sfx->played.back().starts_with("thanks_"));
  EXPECT_FALSE(mouth->TalkByTag(content::kTagProgress)) << "the chef's lines are not the customer's";
}

TEST_F(CharacterTemplatesTest, ChefSaysProgressAndSadLinesAndTheSelectChefIsSilent) {
  auto& chef = Build(content::KitchenChefTemplate(), TKMConstants::GetGameCharacter("mexican"));
  auto* mouth = chef.Owner().GetComponentInChildren<tolu::ToluCookCustomerMouth>(true);
  ASSERT_NE(mouth, nullptr);
  EXPECT_TRUE(mouth->TalkByTag(content::kTagProgress));
  EXPECT_TRUE(mouth->TalkByTag(content::kTagSad));
  EXPECT_FALSE(mouth->TalkByTag(content::kTagGreetings));
  // The sad line starts while the progress line is still running and is heard all the same, while
  // the refused greeting adds nothing.
  EXPECT_EQ(sfx->played.size(), 2U);
  // Every phrase is a clip the build checks for (assets/required/sounds.txt), so a new phrase
  // without its recording fails the build rather than staying silent.
  std::ifstream required(std::filesystem::path(LK_SOURCE_DIR) / "assets/required/sounds.txt");
  std::set<std::string> listed;
  // Each line is one path, compared whole, so the folder is put in front of the phrase's sound
  // below.
  for (std::string line; std::getline(required, line);) listed.insert(line);
  for (const std::string& sound : content::PhraseSounds())
    EXPECT_TRUE(listed.count(std::string(nuvo::kSfxFolder) + "/" + sound)) << sound << " is not in sounds.txt";

  auto& select = Build(content::SelectChefTemplate(), TKMConstants::GetGameCharacter("mexican"));
  // The select chef has no mouth component to talk with, yet its mouth layer still shows the
  // preset's sprite.
  EXPECT_EQ(select.Owner().GetComponentInChildren<tolu::ToluCookCustomerMouth>(true), nullptr);
  EXPECT_EQ(ShownAt(select.Owner(), "Rig/Face/Mouth"), "mouth_f");
}

TEST_F(CharacterTemplatesTest, EyesBlinkWhileTheSceneRuns) {
  auto& character = Build(content::CustomerTemplate(), TKMConstants::RandomBoyCharModel());
  // Taken before any step, while the eyes are certain to be in their resting state.
  const std::string open = ShownAt(character.Owner(), "Rig/Face/Eyes");
  int closedFrames = 0;
  // 540 frames of 1/60 s, counting those in which the closed sprite is on show.
  for (int i = 0; i < 60 * 9; ++i) {
    Step(1.0F / 60.0F);
    closedFrames += ShownAt(character.Owner(), "Rig/Face/Eyes") == "eyes_close" ? 1 : 0;
  }
  // At 60 frames a second 0.1 s is 6 frames, so two blinks make at least 12.
  EXPECT_GE(closedFrames, 2 * 6) << "at least two blinks of 0.1 s or more in 9 s";
  // The upper limit allows five blinks of ten frames, 50 in all, so eyes that stay shut or flutter
  // fail.
  EXPECT_LE(closedFrames, 5 * 10);
  auto* eyes = character.Owner().GetComponentInChildren<tolu::ToluCookCustomerEyes>(true);
  eyes->ShowAngry();
  // Ten seconds would bring several blinks if the mood didn't hold them off, and any blink would
  // have replaced the angry eyes.
  Step(1.0F / 60.0F, 600);
  EXPECT_EQ(ShownAt(character.Owner(), "Rig/Face/Eyes"), "eyes_angry");
  // Ends the mood by hand: the resting eyes are back at once, with no step between.
  eyes->Blink();
  EXPECT_EQ(ShownAt(character.Owner(), "Rig/Face/Eyes"), open);
}

TEST_F(CharacterTemplatesTest, AnimationStatesRaiseTheHandsAndCookThenReturnToIdle) {
  auto& customer = Build(content::CustomerTemplate(), TKMConstants::RandomCharModel());
  auto* animator = customer.Owner().GetComponent<platform::AnimationPlayer>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->HasState(content::kStateIdle));
  EXPECT_TRUE(animator->HasState(content::kStateRaiseHands));
  EXPECT_FALSE(animator->HasState(content::kStateCook));
  Step(1.0F / 60.0F);
  EXPECT_TRUE(animator->IsInState(content::kStateIdle)) << "idle from the start";
  ASSERT_TRUE(animator->Play(content::kStateRaiseHands));
  // 0.4 s into the movement both arms are up, turned by equal and opposite angles because the
  // right arm is mirrored.
  Step(0.05F, 8);
  EXPECT_NEAR(customer.Owner().Find("Rig/ArmL")->GetTransform().LocalRotation(), -125.0F, 0.5F);
  EXPECT_NEAR(customer.Owner().Find("Rig/ArmR")->GetTransform().LocalRotation(), 125.0F, 0.5F);
  // 1.1 s after the start the state has run out and the player has gone back to idle without being
  // told to.
  Step(0.05F, 14);
  EXPECT_TRUE(animator->IsInState(content::kStateIdle));
  EXPECT_NEAR(customer.Owner().Find("Rig/ArmL")->GetTransform().LocalRotation(), 0.0F, 5.0F);
  EXPECT_NEAR(customer.Owner().Find("Rig")->GetTransform().LocalPosition().y, 0.0F, 0.001F);

  auto& chef = Build(content::KitchenChefTemplate(), TKMConstants::GetGameCharacter("american"));
  auto* chefAnimator = chef.Owner().GetComponent<platform::AnimationPlayer>();
  // The states belong to the template: customers raise their hands and don't cook, and for the
  // chef it is the reverse.
  EXPECT_FALSE(chefAnimator->HasState(content::kStateRaiseHands));
  ASSERT_TRUE(chefAnimator->Play(content::kStateCook));
  // The reading is taken 0.15 s in, the same moment at which the contact sheet draws the cooking
  // chef.
  Step(0.05F, 3);
  EXPECT_GT(chef.Owner().Find("Rig/ArmL")->GetTransform().LocalRotation(), 20.0F) << "the arm works inwards";
  // These steps bring the total to 1 s, by which time cooking has given way to idle.
  Step(0.05F, 17);
  EXPECT_TRUE(chefAnimator->IsInState(content::kStateIdle));

  auto& select = Build(content::SelectChefTemplate(), TKMConstants::GetGameCharacter("american"));
  // A single state, so the select chef has neither raising hands nor cooking to go with its
  // missing voice.
  EXPECT_EQ(select.Owner().GetComponent<platform::AnimationPlayer>()->StateCount(), 1U);
}

}  // namespace
