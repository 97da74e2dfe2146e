// Drawing a character from a model: binding the parts, sprites and tints, shared entries, and what a
// model leaves out.

#include <gtest/gtest.h>

#include "characters/PartFixture.h"
#include "characters/TChCharacter.h"
#include "characters/TChCharacterPart.h"
#include "platform/scene/SceneObject.h"

namespace {

using lktest::SameColor;
using platform::Color;
using tolu::charbuilding::CharacterModel;
using tolu::charbuilding::CharacterModelPtr;
using tolu::charbuilding::ColorModel;
using tolu::charbuilding::TChCharacter;
using tolu::charbuilding::TChCharacterPart;

// Draws character models onto a small scene hierarchy and reads back the sprite and colour of each
// renderer. SetUp builds the root, the part components and their sprites; InitCharacter then ties
// them to a model and a configuration, after which UpdatePartSprite, UpdatePartColor and SetModel
// change the look. An entry reaches its components by part id, and the sprite name joins part id,
// sprite id and an optional suffix. The test and the character share the model by pointer, so each
// sees the other's changes.
const tolu::charbuilding::TChColorRangeData kSkinBrown{"brown", {1.0F, 0.9F, 0.8F, 1.0F}, {0.5F, 0.3F, 0.1F, 1.0F}};

// A character root with a head, two hands sharing one id, an inactive nose and an eyebrow part.
class TChCharacterTest : public lktest::PartFixture {
 protected:
  void SetUp() override {
    // Has to come first: it points the resource root at the temporary folder and loads the scene
    // that AddSprites and Make depend on.
    PartFixture::SetUp();
    // The eyebrows_a sprite exists although no model here names it. Without it, a change wrongly
    // applied to the eyebrows would find no sprite, keep "template" and go unnoticed.
    AddSprites({"head_a", "head_b", "hand_a", "hand_b", "nose_a", "eyebrows_a", "head_a_small", "template"});
    config->partModels = {{"head", {kSkinBrown}, {"a", "b"}}, {"hand", {kSkinBrown}, {"a", "b"}}, {"nose", {}, {"a"}}};
    root = &Make("Character");
    character = &root->AddComponent<TChCharacter>();
    head = &AddPart(*root, "Head", "head");
    // The hands sit one level deeper than the other parts, so binding has to search the whole
    // subtree and not just the root's children.
    platform::SceneObject& arms = Make("Arms", root);
    handL = &AddPart(arms, "HandL", "hand");
    handR = &AddPart(arms, "HandR", "hand");
    nose = &AddPart(*root, "Nose", "nose");
    nose->Owner().SetActive(false);
    brows = &AddPart(*root, "Eyebrows", "eyebrows");
    brows->srTarget->sprite = PartSprite("template");
    brows->srTarget->color = {0.1F, 0.2F, 0.3F, 1.0F};
    // Starts inactive so that a test can see InitCharacter switch it on.
    root->SetActive(false);
  }

  // Returns a new model on each call, so a test can edit its own freely. The nose asks for
  // "black", which its configuration does not list, to exercise the fallback to white.
  static CharacterModelPtr Model() {
    auto model = std::make_shared<CharacterModel>();
    model->AddPart({"head", "b", ColorModel("brown", 1.0F)});
    model->AddPart({"hand", "a", ColorModel("brown", 0.0F)});
    model->AddPart({"nose", "a", ColorModel("black", 0.4F)});
    model->AddPart({"tail", "a", std::nullopt});  // no such part on the template
    return model;
  }

  platform::SceneObject* root = nullptr;
  TChCharacter* character = nullptr;
  TChCharacterPart* head = nullptr;
  TChCharacterPart* handL = nullptr;
  TChCharacterPart* handR = nullptr;
  TChCharacterPart* nose = nullptr;
  TChCharacterPart* brows = nullptr;
};

TEST_F(TChCharacterTest, InitCharacterBindsEveryPartInHierarchyOrderAndActivatesTheRoot) {
  character->InitCharacter(nullptr, config, Model(), "");
  EXPECT_TRUE(root->ActiveSelf());
  ASSERT_EQ(character->Parts().size(), 5U) << "inactive parts are bound too";
  // The order is depth-first: head, then the two hands under Arms, then nose and eyebrows.
  EXPECT_EQ(character->Parts()[0], head);
  EXPECT_EQ(character->Parts()[1], handL);
  EXPECT_EQ(character->Parts()[2], handR);
  EXPECT_EQ(character->Parts()[3], nose);
  EXPECT_EQ(handL->Character(), character);
  EXPECT_EQ(character->Config(), config);
  EXPECT_EQ(character->PartRenderers().size(), 5U);
  // Renderers line up with Parts by index, so position 1 is the left hand in both.
  EXPECT_EQ(character->PartRenderers()[1], handL->srTarget);
}

TEST_F(TChCharacterTest, EachPartShowsItsSpriteAndTint) {
  character->InitCharacter(nullptr, config, Model(), "");
  EXPECT_EQ(Shown(head->srTarget), "head_b");
  // The head's value of 1 gives the top limit of the range, and the hands' value of 0 gives the
  // bottom limit.
  EXPECT_TRUE(SameColor(head->srTarget->color, kSkinBrown.topLimit));
  // Two components with one id both follow the one entry.
  EXPECT_EQ(Shown(handL->srTarget), "hand_a");
  EXPECT_EQ(Shown(handR->srTarget), "hand_a");
  EXPECT_TRUE(SameColor(handR->srTarget->color, kSkinBrown.bottomLimit));
  EXPECT_EQ(handL->Model(), handR->Model());
  // A colour the part's configuration does not list draws white.
  EXPECT_EQ(Shown(nose->srTarget), "nose_a");
  EXPECT_EQ(nose->srTarget->color, Color::White());
  // A part the model leaves out keeps the template's sprite and tint.
  EXPECT_EQ(Shown(brows->srTarget), "template");
  EXPECT_TRUE(SameColor(brows->srTarget->color, {0.1F, 0.2F, 0.3F, 1.0F}));
  EXPECT_EQ(brows->Model(), nullptr);
}

TEST_F(TChCharacterTest, MissingSpritesKeepTheCurrentOneAndSuffixesAreAppended) {
  auto model = Model();
  model->GetPart("head")->spriteId = "a";
  model->GetPart("hand")->spriteId = "z";  // no hand_z
  // Only the left hand gets a sprite beforehand. As hand_z_small cannot be found, it has to keep
  // "template", while the right hand, which had none, stays empty.
  handL->srTarget->sprite = PartSprite("template");
  character->InitCharacter(nullptr, config, model, "_small");
  EXPECT_EQ(Shown(head->srTarget), "head_a_small");
  EXPECT_EQ(Shown(handL->srTarget), "template");
  EXPECT_EQ(handR->srTarget->sprite, nullptr);
  // Neither the suffix nor the failed load may alter the stored sprite id.
  EXPECT_EQ(model->GetPart("hand")->spriteId, "z");
}

TEST_F(TChCharacterTest, PartChangesWriteThroughToTheSharedModel) {
  const CharacterModelPtr model = Model();
  character->InitCharacter(nullptr, config, model, "");
  character->UpdatePartSprite("HAND", "b");
  EXPECT_EQ(model->GetPart("hand")->spriteId, "b");
  EXPECT_EQ(Shown(handL->srTarget), "hand_b");
  EXPECT_EQ(Shown(handR->srTarget), "hand_b");

  model->GetPart("head")->color = ColorModel("brown", 0.5F);
  // The entry is edited first and this call then brings the renderer in line with it.
  character->UpdatePartColor(*model->GetPart("head"));
  EXPECT_TRUE(SameColor(head->srTarget->color, kSkinBrown.GetColor(0.5F)));
  model->GetPart("head")->color.reset();
  // Dropping the colour has to reset the tint to white, not leave the halfway brown from the step
  // before.
  character->UpdatePartColor(*model->GetPart("head"));
  EXPECT_EQ(head->srTarget->color, Color::White());

  // GetParts returns components and not entries, so the single hand entry gives two, and the tail
  // entry, which has no component, gives none.
  EXPECT_EQ(character->GetParts("hand").size(), 2U);
  EXPECT_TRUE(character->GetParts("tail").empty());
  // A part without an entry is left alone by part-wise changes.
  character->UpdatePartSprite("eyebrows", "a");
  EXPECT_EQ(Shown(brows->srTarget), "template");
}

TEST_F(TChCharacterTest, ANewModelReplacesTheOldOneWherePartsAreNamed) {
  character->InitCharacter(nullptr, config, Model(), "");
  auto other = std::make_shared<CharacterModel>();
  other->AddPart({"head", "a", std::nullopt});
  character->SetModel(other);
  EXPECT_EQ(character->Model(), other);
  EXPECT_EQ(Shown(head->srTarget), "head_a");
  EXPECT_EQ(head->srTarget->color, Color::White());
  EXPECT_EQ(Shown(handL->srTarget), "hand_a") << "parts the new model leaves out keep their look";
  // The component has to refer to the new model's entry, or later part changes would go to the old
  // model.
  EXPECT_EQ(head->Model(), other->parts[0]);
}

TEST_F(TChCharacterTest, EntriesFindTheirPartsByTheStandardComparison) {
  auto model = std::make_shared<CharacterModel>();
  // Here the untidy id is in the model itself, so both the binding and the tint look-up have to
  // tolerate it.
  model->AddPart({" HEAD", "b", ColorModel("brown", 1.0F)});
  character->InitCharacter(nullptr, config, model, "");
  EXPECT_EQ(head->Model(), model->parts[0]);
  EXPECT_TRUE(SameColor(head->srTarget->color, kSkinBrown.topLimit));
  EXPECT_EQ(character->GetParts("Hand ").size(), 2U);
}

TEST_F(TChCharacterTest, WithoutConfigurationPartsAreUntinted) {
  character->InitCharacter(nullptr, nullptr, Model(), "");
  EXPECT_EQ(head->srTarget->color, Color::White());
  EXPECT_EQ(head->srTarget->sprite, nullptr) << "no part folder, so nothing loads";
}

}  // namespace

namespace {

const tolu::charbuilding::TChColorRangeData kHairBlack{"black", {0.5F, 0.4F, 0.4F, 1.0F}, {0.2F, 0.2F, 0.2F, 1.0F}};
const tolu::charbuilding::TChColorRangeData kBrowsGold{"gold", {1.0F, 0.9F, 0.5F, 1.0F}, {0.9F, 0.7F, 0.3F, 1.0F}};

// Eyebrows without a colour of their own are drawn in the hair's colour (their grey art then reads as
// a darker shade of it) and follow a change of the hair's colour; eyebrows with their own colour keep
// it, and so do all other parts.
TEST_F(TChCharacterTest, EyebrowsWithoutAColourFollowTheHair) {
  AddSprites({"hair_a"});
  config->partModels.push_back({"hair", {kHairBlack}, {"a"}});
  config->partModels.push_back({"eyebrows", {kBrowsGold}, {"a"}});
  TChCharacterPart& hair = AddPart(*root, "Hair", "hair");
  auto model = Model();
  model->AddPart({"eyebrows", "a", std::nullopt});  // before the hair, as the game's models list them
  const auto hairEntry = model->AddPart({"hair", "a", ColorModel("black", 0.0F)});
  character->InitCharacter(nullptr, config, model, "");
  EXPECT_TRUE(SameColor(brows->srTarget->color, kHairBlack.bottomLimit));
  EXPECT_TRUE(SameColor(hair.srTarget->color, kHairBlack.bottomLimit));

  hairEntry->color = ColorModel("black", 1.0F);
  character->UpdatePartColor(*hairEntry);
  EXPECT_TRUE(SameColor(brows->srTarget->color, kHairBlack.topLimit)) << "the brows follow the new hair colour";

  model->GetPart("eyebrows")->color = ColorModel("gold", 0.0F);
  character->UpdatePartColor(*model->GetPart("eyebrows"));
  EXPECT_TRUE(SameColor(brows->srTarget->color, kBrowsGold.bottomLimit)) << "their own colour wins";
  EXPECT_TRUE(TChCharacter::ColorSourceOf("nose").empty());
}

}  // namespace
