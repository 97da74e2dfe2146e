#include "content/characters/KitchenChefTemplate.h"

#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterPhrases.h"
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
  root.GetComponent<platform::AnimationPlayer>()->AddState(kStateCook, CookClip(), kStateIdle);
  root.SetActive(false);
  return rig;
}

platform::TemplatePtr KitchenChefTemplate() {
  static const platform::TemplatePtr templ =
      platform::Template::Create("Chef", [](platform::SceneObject& root) { BuildKitchenChef(root); });
  return templ;
}

}  // namespace content
