/*
 * Assembles a character as a tree of sprite layers and wires the part components to each other.
 * Small helpers create a child, give it a renderer and, for a part, a component that targets that
 * renderer; BuildCharacterRig calls them in back-to-front order, since siblings share one sorting
 * order and the hierarchy decides what covers what. The options choose the hat, the accessory
 * slots and the kind of mouth. The returned struct holds plain pointers into the tree and owns
 * nothing.
 */
#include "content/characters/CharacterRig.h"

#include <string>

#include "characters/TChCharacter.h"
#include "characters/TChCharacterPart.h"
#include "kitchen/game/TKMCharacterAccessory.h"
#include "kitchen/game/TKMCharacterHat.h"
#include "kitchen/game/TLQCharacterHair.h"
#include "kitchen/game/TVUCharacterHead.h"
#include "kitchen/game/ToluCookCustomerCloth.h"
#include "kitchen/game/ToluCookCustomerEyes.h"
#include "kitchen/game/ToluCookCustomerMouth.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include "content/characters/CharacterClips.h"

namespace content {
namespace {

using platform::SceneObject;
using platform::SpriteRenderer;

// The shoulders on the body canvas, (172, 356) and (340, 356) pixels, from its centre in y-up units.
constexpr platform::Vec3 kShoulderL{-0.84F, -1.00F, 0.0F};
// The canvas centre is (256, 256), so (340 - 256) / 100 = 0.84 and (256 - 356) / 100 = -1.00.
constexpr platform::Vec3 kShoulderR{0.84F, -1.00F, 0.0F};

platform::SpritePtr PartSprite(const std::string& name) {
  return platform::Resources::Load<platform::Sprite>(std::string(kPartFolder) + "/" + name);
}

SceneObject& Child(SceneObject& parent, const char* name, platform::Vec3 at = {}) {
  SceneObject& child = parent.GetScene().CreateObject(name, &parent);
  child.GetTransform().SetLocalPosition(at);
  return child;
}

// A child with a sprite renderer (showing sprite when given).
SpriteRenderer& Layer(SceneObject& parent, const char* name, platform::SpritePtr sprite = nullptr) {
  SpriteRenderer& renderer = Child(parent, name).AddComponent<SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  return renderer;
}

// A part component of class Part on a new layer.
template <class Part>
Part& AddPart(SceneObject& parent, const char* name, const char* partId, platform::SpritePtr sprite = nullptr) {
  // The part sits on the same object as its renderer, and srTarget ties the two together;
  // BuildCharacterRig later reads srTarget to collect the bounds.
  SpriteRenderer& renderer = Layer(parent, name, std::move(sprite));
  Part& part = renderer.Owner().AddComponent<Part>();
  part.id = partId;
  part.srTarget = &renderer;
  return part;
}

// An arm: the skin below, the sleeve above, both pivoting at the object's origin (the shoulder).
SceneObject& Arm(SceneObject& rig, const char* name, platform::Vec3 shoulder, bool mirrored,
                 std::vector<SpriteRenderer*>& skins, std::vector<SpriteRenderer*>& sleeves) {
  SceneObject& arm = Child(rig, name, shoulder);
  // Flipping x lets both arms use the same "hand_a" art and the same child layout.
  if (mirrored) arm.GetTransform().SetLocalScale({-1.0F, 1.0F, 1.0F});
  skins.push_back(&Layer(arm, "Skin", PartSprite("hand_a")));
  // Starts without a sprite; the renderer goes into the list the caller passes, which is the cloth
  // part's own srHands.
  sleeves.push_back(&Layer(arm, "Sleeve"));
  return arm;
}

// An empty, hidden slot object "Acc" + the slot id capitalised ("AccNeck").
tolu::kitchen::mirel::TKMCharacterAccessory& Accessory(SceneObject& parent, const std::string& slot) {
  std::string name = "Acc" + slot;
  // Index 3 is the first letter after "Acc": for "neck", 'n' - 'a' + 'A' gives 'N'. The slot id
  // must therefore start with a lowercase ASCII letter.
  name[3] = static_cast<char>(name[3] - 'a' + 'A');
  SpriteRenderer& renderer = Layer(parent, name.c_str());
  auto& accessory = renderer.Owner().AddComponent<tolu::kitchen::mirel::TKMCharacterAccessory>();
  accessory.id = slot;
  accessory.srTarget = &renderer;
  renderer.Owner().SetActive(false);
  return accessory;
}

}  // namespace

// The order of the calls below is the drawing order, so moving one changes what covers what. Some
// references can only be set later than the object they point to is made, such as the back hair,
// created first but handed to the hair part near the end.
CharacterRig BuildCharacterRig(SceneObject& root, const CharacterRigOptions& options) {
  CharacterRig out;
  out.root = &root;
  out.character = &root.AddComponent<tolu::charbuilding::TChCharacter>();
  auto& animator = root.AddComponent<platform::AnimationPlayer>();
  animator.AddState(kStateIdle, IdleClip());
  animator.defaultState = kStateIdle;

  SceneObject& rig = Child(root, "Rig");
  out.rig = &rig;
  SpriteRenderer& hairBack = Layer(rig, "HairBack");
  auto& cloth = AddPart<tolu::ToluCookCustomerCloth>(rig, "Cloth", "cloth");
  // Collects the skin renderers of both arms until the head exists to take them.
  std::vector<SpriteRenderer*> skins;
  out.armL = &Arm(rig, "ArmL", kShoulderL, false, skins, cloth.srHands);
  out.armR = &Arm(rig, "ArmR", kShoulderR, true, skins, cloth.srHands);
  // The hand slot has to be created here, after ArmL's skin and sleeve and before ArmR, to draw in
  // the right place; its pointer is kept back so that the accessory list can follow
  // kAccessorySlots: neck, mustache, glasses, hand.
  tolu::kitchen::mirel::TKMCharacterAccessory* hand = nullptr;
  if (options.accessories) {
    hand = &Accessory(*out.armL, "hand");
    out.accessories.push_back(&Accessory(rig, "neck"));
  }

  SceneObject& face = Child(rig, "Face");
  out.face = &face;
  auto& head = AddPart<tolu::kitchen::mirel::TVUCharacterHead>(face, "Head", "head");
  // Copies the list, so both arms must be built before this line.
  head.srParts = skins;
  AddPart<tolu::charbuilding::TChCharacterPart>(face, "Nose", "nose");
  auto& eyes = AddPart<tolu::ToluCookCustomerEyes>(face, "Eyes", "eyes");
  eyes.sprClose = PartSprite("eyes_close");
  eyes.sprHappy = PartSprite("eyes_happy");
  eyes.sprWorry = PartSprite("eyes_worry");
  eyes.sprAngry = PartSprite("eyes_angry");
  out.eyes = &eyes;
  // Both branches make an object named "Mouth" with part id "mouth" at the same place in the
  // order; only the talking one sets out.mouth, which otherwise stays null.
  if (options.talking) {
    auto& mouth = AddPart<tolu::ToluCookCustomerMouth>(face, "Mouth", "mouth");
    mouth.sprWorry = PartSprite("mouth_worry");
    mouth.sprAngry = PartSprite("mouth_angry");
    mouth.talkData = options.phrases;
    out.mouth = &mouth;
  } else {
    AddPart<tolu::charbuilding::TChCharacterPart>(face, "Mouth", "mouth");
  }
  // Created between the mouth and the front hair, so these pieces cover the mouth and eyes but
  // stay under the fringe.
  if (options.accessories) {
    out.accessories.push_back(&Accessory(face, "mustache"));
    out.accessories.push_back(&Accessory(face, "glasses"));
    out.accessories.push_back(hand);
  }
  auto& hair = AddPart<tolu::kitchen::mirel::TLQCharacterHair>(face, "HairFront", "hair");
  hair.srBack = &hairBack;
  // Adds sixteen entries, 'a' to 'p', each built from a count of one and the letter. A hair id
  // beyond 'p' needs this range extended.
  for (char id = 'a'; id <= 'p'; ++id) hair.hasBackHairs.emplace_back(1, id);
  AddPart<tolu::charbuilding::TChCharacterPart>(face, "Eyebrows", "eyebrows");
  if (!options.defaultHat.empty()) {
    out.hat = &AddPart<tolu::kitchen::mirel::TKMCharacterHat>(face, "Hat", "hat", PartSprite(options.defaultHat));
  }

  // Arms, facial features and accessories are left out, so raised hands or a dress-up piece do not
  // count towards the height. The hat joins only when it exists, which keeps null out of the list.
  out.bounds = {&hairBack, cloth.srTarget, head.srTarget, hair.srTarget};
  if (out.hat != nullptr) out.bounds.push_back(out.hat->srTarget);
  return out;
}

void SetCharacterSorting(SceneObject& root, int sortingLayer, int sortingOrder) {
  // The slots start hidden and the templates leave the root inactive, so the search has to cover
  // inactive objects as well; a skipped slot would keep its old sorting when shown later.
  for (SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>(true)) {
    renderer->sortingLayer = sortingLayer;
    renderer->sortingOrder = sortingOrder;
  }
}

}  // namespace content
