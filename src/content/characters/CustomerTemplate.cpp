#include "content/characters/CustomerTemplate.h"

#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterPhrases.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"

namespace content {

CharacterRig BuildCustomer(platform::SceneObject& root) {
  CharacterRigOptions options;
  options.talking = true;
  options.phrases = CustomerPhrases();
  CharacterRig rig = BuildCharacterRig(root, options);
  root.GetComponent<platform::AnimationPlayer>()->AddState(kStateRaiseHands, RaiseHandsClip(), kStateIdle);
  root.SetActive(false);
  return rig;
}

platform::TemplatePtr CustomerTemplate() {
  static const platform::TemplatePtr templ =
      platform::Template::Create("Customer", [](platform::SceneObject& root) { BuildCustomer(root); });
  return templ;
}

}  // namespace content
