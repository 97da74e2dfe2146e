#pragma once
// The part objects of one character, laid out as the part art is drawn (assets/art/chars/README.md):
// every face and body layer at the shared anchor (the 512-pixel canvas centre, sprites at 100 pixels
// per unit), the arms on their own objects pivoting at the shoulders, (-0.84, -1.00) and (0.84, -1.00),
// the right arm mirrored. Layers draw in hierarchy order at one sorting order, back to front:
//
//   Rig/HairBack, Rig/Cloth, Rig/ArmL/{Skin, Sleeve, AccHand}, Rig/ArmR/{Skin, Sleeve}, Rig/AccNeck,
//   Rig/Face/{Head, Nose, Eyes, Mouth, AccMustache, AccGlasses, HairFront, Eyebrows, Hat}
//
// so two characters never interleave. The arm skins take the head's colour, the sleeves the cloth's
// "_hand" sprite; every hair id has a back piece.

#include <string>
#include <vector>

#include "content/characters/CharacterPhrases.h"

namespace platform {
class SceneObject;
class SpriteRenderer;
}  // namespace platform
namespace tolu {
class ToluCookCustomerEyes;
class ToluCookCustomerMouth;
}  // namespace tolu
namespace tolu::charbuilding {
class TChCharacter;
class TChCharacterPart;
}  // namespace tolu::charbuilding
namespace tolu::kitchen::mirel {
class TKMCharacterAccessory;
class TKMCharacterHat;
}  // namespace tolu::kitchen::mirel

namespace content {

// The part folder, as the builder configuration names it.
inline constexpr const char* kPartFolder = "chars/parts";
// The accessory slots of the chefs: a dress-up piece goes to the slot its id starts with
// ("neck_bow_tie" on the body under the chin, "mustache_curly" over the mouth, "glasses_round" over the
// eyes, "hand_fan" in the screen-left hand). Pieces are drawn like the parts: "hand" pieces on the arm
// canvas (256 pixels, the shoulder at its centre, the arm hanging down), the others on the 512-pixel
// body canvas at the shared anchor.
inline const std::vector<std::string> kAccessorySlots = {"neck", "mustache", "glasses", "hand"};

struct CharacterRigOptions {
  // A hat part, showing this sprite until a model names a hat (empty: no hat part at all).
  std::string defaultHat;
  // Accessory slots (kAccessorySlots), hidden until filled.
  bool accessories = false;
  // A talking mouth with these phrases (ToluCookCustomerMouth); otherwise a plain mouth part.
  bool talking = false;
  std::vector<tolu::TalkingData> phrases;
};

struct CharacterRig {
  platform::SceneObject* root = nullptr;
  platform::SceneObject* rig = nullptr;
  platform::SceneObject* face = nullptr;
  platform::SceneObject* armL = nullptr;
  platform::SceneObject* armR = nullptr;
  tolu::charbuilding::TChCharacter* character = nullptr;
  tolu::ToluCookCustomerEyes* eyes = nullptr;
  // Set when the options ask for a talking mouth.
  tolu::ToluCookCustomerMouth* mouth = nullptr;
  // Set when the options ask for a hat.
  tolu::kitchen::mirel::TKMCharacterHat* hat = nullptr;
  std::vector<tolu::kitchen::mirel::TKMCharacterAccessory*> accessories;
  // The sprites whose bounds make the figure's height: back hair, cloth, head, front hair, hat.
  std::vector<platform::SpriteRenderer*> bounds;
};

// Builds the parts under root, with the TChCharacter on root and the animation states "Idle" (loop,
// the default) and, as the caller adds them, the clips of CharacterClips.
CharacterRig BuildCharacterRig(platform::SceneObject& root, const CharacterRigOptions& options);

// Puts every sprite of the character on one sorting layer and order.
void SetCharacterSorting(platform::SceneObject& root, int sortingLayer, int sortingOrder);

}  // namespace content
