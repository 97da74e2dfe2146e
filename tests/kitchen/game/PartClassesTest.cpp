// The game's part classes: hair in two pieces, the head's skin on other sprites, feet and hands by
// side, cloth sleeves, and the chef's accessory slots.

#include <gtest/gtest.h>

#include "characters/PartFixture.h"
#include "kitchen/game/TKMCharacterAccessory.h"
#include "kitchen/game/TLQCharacterFoot.h"
#include "kitchen/game/TLQCharacterHair.h"
#include "kitchen/game/TLQCharacterHand.h"
#include "kitchen/game/TVUCharacterHead.h"
#include "kitchen/game/ToluCookCustomerCloth.h"
#include "platform/scene/SceneObject.h"

namespace {

using lktest::SameColor;
using tolu::ToluCookCustomerCloth;
using tolu::charbuilding::CharacterModel;
using tolu::charbuilding::ColorModel;
using tolu::charbuilding::TChCharacter;
using namespace tolu::kitchen::mirel;

// A colour factor of 1 gives the first limit and 0 the second, as the hair test shows.
const tolu::charbuilding::TChColorRangeData kGold{"gold", {1.0F, 0.9F, 0.5F, 1.0F}, {0.9F, 0.7F, 0.3F, 1.0F}};

// Holds a character without parts; each test adds the parts it needs and then dresses them with
// Wear.
class PartClassesTest : public lktest::PartFixture {
 protected:
  void SetUp() override {
    PartFixture::SetUp();
    // There is no hair_c_back and no cloth_m_hand in this list. The tests rely on those gaps to
    // see what a part does when a second sprite cannot be found.
    AddSprites({"hair_a_front", "hair_a_back", "hair_b_front", "hair_c_front", "head_a", "cloth_k", "cloth_k_hand",
                "cloth_m", "hand_b_l", "hand_b_l_small", "foot_a", "foot_a_r", "template"});
    // Only hair and head are listed, the two parts that the tests give a colour. Cloth, hands and
    // feet are dressed without an entry.
    config->partModels = {{"hair", {kGold}, {"a", "b", "c"}}, {"head", {kGold}, {"a"}}};
    root = &Make("Character");
    character = &root->AddComponent<TChCharacter>();
  }

  // Applies a model of one part to the character.
  void Wear(const char* part, const char* sprite, std::optional<ColorModel> color = std::nullopt,
            const std::string& suffix = "") {
    // The model is kept in the fixture so that a test can change it afterwards and apply the
    // change through the character.
    model = std::make_shared<CharacterModel>();
    model->AddPart({part, sprite, color});
    character->InitCharacter(nullptr, config, model, suffix);
  }

  platform::SceneObject* root = nullptr;
  TChCharacter* character = nullptr;
  std::shared_ptr<CharacterModel> model;
};

// The id "a" becomes hair_a_front and hair_a_back, and the back piece is looked up only for ids in
// hasBackHairs. An id that is not listed clears the back, while a listed one whose sprite is
// missing keeps what was there.
TEST_F(PartClassesTest, HairShowsFrontAndBackPiecesAndClearsTheBackForIdsWithoutOne) {
  auto& hair = AddPart<TLQCharacterHair>(*root, "HairFront", "hair");
  hair.srBack = &Make("HairBack", root).AddComponent<platform::SpriteRenderer>();
  hair.hasBackHairs = {"a", "c"};
  Wear("hair", "a", ColorModel("gold", 1.0F), "_small");
  EXPECT_EQ(Shown(hair.srTarget), "hair_a_front") << "hair takes no suffix";
  EXPECT_EQ(Shown(hair.srBack), "hair_a_back");
  EXPECT_TRUE(SameColor(hair.srTarget->color, kGold.topLimit));
  EXPECT_TRUE(SameColor(hair.srBack->color, kGold.topLimit)) << "both pieces take one colour";

  character->UpdatePartSprite("hair", "b");
  EXPECT_EQ(Shown(hair.srTarget), "hair_b_front");
  EXPECT_EQ(hair.srBack->sprite, nullptr) << "b has no back piece";

  // The previous step left the back empty, so a visible sprite is put in to tell keeping it from
  // clearing it.
  hair.srBack->sprite = PartSprite("template");
  character->UpdatePartSprite("hair", "c");  // listed, but hair_c_back does not exist
  EXPECT_EQ(Shown(hair.srTarget), "hair_c_front");
  EXPECT_EQ(Shown(hair.srBack), "template");

  // The upper-case "A" does not match the id "a", so the back is cleared even though hair_a_back
  // exists.
  hair.hasBackHairs = {"A"};
  character->UpdatePartSprite("hair", "a");
  EXPECT_EQ(hair.srBack->sprite, nullptr) << "the back list is compared exactly";

  // Changing the model does nothing to the renderers by itself; UpdatePartColor carries the new
  // factor to both pieces, even though the back has no sprite now.
  model->parts[0]->color = ColorModel("gold", 0.0F);
  character->UpdatePartColor(*model->parts[0]);
  EXPECT_TRUE(SameColor(hair.srBack->color, kGold.bottomLimit));
}

TEST_F(PartClassesTest, HeadTintsItsExtraSkinSprites) {
  auto& head = AddPart<TVUCharacterHead>(*root, "Head", "head");
  auto& armL = Make("ArmL", root).AddComponent<platform::SpriteRenderer>();
  auto& armR = Make("ArmR", root).AddComponent<platform::SpriteRenderer>();
  // The list may hold an empty place, which is skipped: the arm after it is still tinted with the
  // head's colour.
  head.srParts = {&armL, nullptr, &armR};
  Wear("head", "a", ColorModel("gold", 0.5F));
  EXPECT_EQ(Shown(head.srTarget), "head_a");
  EXPECT_TRUE(SameColor(armL.color, kGold.GetColor(0.5F)));
  EXPECT_TRUE(SameColor(armR.color, kGold.GetColor(0.5F)));
}

// The name is built from part, sprite, side and suffix in that order, so hand, b, l and "_small"
// give hand_b_l_small. One model entry serves both feet, each adding its own side.
TEST_F(PartClassesTest, HandsAndFeetAddTheirSideToTheSpriteName) {
  auto& hand = AddPart<TLQCharacterHand>(*root, "HandL", "hand");
  hand.handId = "l";
  auto& footR = AddPart<TLQCharacterFoot>(*root, "FootR", "foot");
  footR.footId = "r";
  auto& foot = AddPart<TLQCharacterFoot>(*root, "Foot", "foot");
  model = std::make_shared<CharacterModel>();
  model->AddPart({"hand", "b", std::nullopt});
  model->AddPart({"foot", "a", std::nullopt});
  character->InitCharacter(nullptr, config, model, "");
  EXPECT_EQ(Shown(hand.srTarget), "hand_b_l");
  EXPECT_EQ(Shown(footR.srTarget), "foot_a_r");
  EXPECT_EQ(Shown(foot.srTarget), "foot_a") << "an empty side adds nothing";
  character->InitCharacter(nullptr, config, model, "_small");
  EXPECT_EQ(Shown(hand.srTarget), "hand_b_l_small");
}

TEST_F(PartClassesTest, ClothPutsItsSleeveOnEveryArm) {
  auto& cloth = AddPart<ToluCookCustomerCloth>(*root, "Cloth", "cloth");
  auto& sleeveL = Make("SleeveL", root).AddComponent<platform::SpriteRenderer>();
  auto& sleeveR = Make("SleeveR", root).AddComponent<platform::SpriteRenderer>();
  // Both sleeves take the same sprite, named after the cloth with "_hand" added. When that sprite
  // is missing, as for m, the cloth still changes and the sleeves keep the previous one.
  cloth.srHands = {&sleeveL, &sleeveR};
  Wear("cloth", "k");
  EXPECT_EQ(Shown(cloth.srTarget), "cloth_k");
  EXPECT_EQ(Shown(&sleeveL), "cloth_k_hand");
  EXPECT_EQ(Shown(&sleeveR), "cloth_k_hand");
  character->UpdatePartSprite("cloth", "m");  // no cloth_m_hand
  EXPECT_EQ(Shown(cloth.srTarget), "cloth_m");
  EXPECT_EQ(Shown(&sleeveL), "cloth_k_hand");
}

// A slot claims the pieces whose names begin with its id. The search follows the order of the worn
// list, so glasses_star comes before glasses_round, and it returns null when nothing matches. Case
// counts: "Glasses_star" is not a match.
TEST_F(PartClassesTest, AccessorySlotsTakeThePiecesTheirIdPrefixes) {
  auto& slot = Make("AccGlasses", root).AddComponent<TKMCharacterAccessory>();
  slot.id = "glasses";
  slot.srTarget = &slot.Owner().AddComponent<platform::SpriteRenderer>();
  const std::vector<std::string> worn = {"hand_spatula", "glasses_star", "glasses_round"};
  ASSERT_NE(slot.FindAccId(worn), nullptr);
  EXPECT_EQ(*slot.FindAccId(worn), "glasses_star") << "the first match";
  EXPECT_EQ(slot.FindAccId({"Glasses_star", "neck_bow"}), nullptr) << "the prefix test is exact";
  slot.Apply(PartSprite("template"));
  EXPECT_EQ(Shown(slot.srTarget), "template");
  // Applying no sprite empties the renderer but leaves the object active; Show is what switches
  // the object on and off.
  slot.Apply(nullptr);
  EXPECT_EQ(slot.srTarget->sprite, nullptr);
  slot.Show(false);
  EXPECT_FALSE(slot.Owner().ActiveSelf());
  slot.Show(true);
  EXPECT_TRUE(slot.Owner().ActiveSelf());
}

TEST_F(PartClassesTest, ADressUpItemFillsTheSlotsItsPiecesBeginAndHidesTheOthers) {
  for (const char* piece : {"glasses_star", "hand_spatula", "neck_bow"}) {
    // SetAccessories is given names and not sprites, so real image files are written under the
    // resource root for it to load.
    const auto file = platform::Resources::Root() / "accessories/american" / (std::string(piece) + ".png");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(platform::Texture::Create(2, 2, {255, 255, 255, 255})->SaveFile(file));
  }
  // The order fixes the indexes used below: 0 glasses, 1 neck, 2 hand, 3 mustache.
  std::vector<TKMCharacterAccessory*> slots;
  for (const char* id : {"glasses", "neck", "hand", "mustache"}) {
    auto& slot = Make(id, root).AddComponent<TKMCharacterAccessory>();
    slot.id = id;
    slot.srTarget = &slot.Owner().AddComponent<platform::SpriteRenderer>();
    slots.push_back(&slot);
  }
  // Reports a slot's sprite only while its object is active, so a hidden slot still holding an old
  // sprite reads as "hidden".
  auto shows = [&](std::size_t i) { return slots[i]->Owner().ActiveSelf() ? Shown(slots[i]->srTarget) : "hidden"; };

  TKMCharacterAccessory::SetAccessories(slots, "american", {"glasses_star", "hand_spatula"});
  EXPECT_EQ(shows(0), "glasses_star");
  EXPECT_EQ(shows(1), "hidden");
  EXPECT_EQ(shows(2), "hand_spatula");
  EXPECT_EQ(shows(3), "hidden");

  // Another item takes everything off first; a piece without its sprite leaves its slot empty.
  TKMCharacterAccessory::SetAccessories(slots, "american", {"neck_bow", "mustache_missing"});
  EXPECT_EQ(shows(0), "hidden");
  EXPECT_EQ(shows(1), "neck_bow");
  EXPECT_EQ(shows(2), "hidden");
  EXPECT_EQ(shows(3), "hidden");
  EXPECT_EQ(slots[3]->srTarget->sprite, nullptr);
}

}  // namespace
