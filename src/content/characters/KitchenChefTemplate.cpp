/*
 * Builds the kitchen chef from the shared rig with hat, accessory slots and talking mouth, then
 * adds the cook state and a TKGameChef that points at the rig's character, mouth and player. Hat
 * and slots are reachable through the returned rig.
 */
#include "content/characters/KitchenChefTemplate.h"

#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterPhrases.h"
#include "kitchen/game/TKGameChef.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"

namespace content {

CharacterRig BuildKitchenChef(platform::SceneObject& root) {
  CharacterRigOptions options;
  options.defaultHat = kChefDefaultHat;
  options.accessories = true;
  options.talking = true;
  options.phrases = ChefPhrases();
  CharacterRig rig = BuildCharacterRig(root, options);
  auto* animator = root.GetComponent<platform::AnimationPlayer>();
  animator->AddState(kStateCook, CookClip(), kStateIdle);
  auto& chef = root.AddComponent<tolu::kitchen::mirel::TKGameChef>();
  chef.character = rig.character;
  chef.mouth = rig.mouth;
  chef.animator = animator;
  root.SetActive(false);
  return rig;
}

platform::TemplatePtr KitchenChefTemplate() {
  // The static is initialised on the first call; later calls return the same template.
  static const platform::TemplatePtr templ =
      platform::Template::Create("Chef", [](platform::SceneObject& root) { BuildKitchenChef(root); });
  return templ;
}

}  // namespace content
