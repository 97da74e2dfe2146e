/*
 * Builds a customer by asking the shared rig for a talking mouth, adding the raise-hands state and
 * copying the rig's pointers into a TKMCustomer on the root. CustomerTemplate wraps that builder
 * in a template that is created once and shared.
 */
#include "content/characters/CustomerTemplate.h"

#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterPhrases.h"
#include "kitchen/game/TKMCustomer.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"

namespace content {

CharacterRig BuildCustomer(platform::SceneObject& root) {
  CharacterRigOptions options;
  options.talking = true;
  options.phrases = CustomerPhrases();
  CharacterRig rig = BuildCharacterRig(root, options);
  // BuildCharacterRig has already put the player on the root, so it must run first.
  auto* animator = root.GetComponent<platform::AnimationPlayer>();
  // The last argument names the state that follows when the clip ends.
  animator->AddState(kStateRaiseHands, RaiseHandsClip(), kStateIdle);
  auto& customer = root.AddComponent<tolu::kitchen::mirel::TKMCustomer>();
  customer.srBounds = rig.bounds;
  customer.character = rig.character;
  customer.animator = animator;
  customer.eyes = rig.eyes;
  customer.mouth = rig.mouth;
  root.SetActive(false);
  return rig;
}

platform::TemplatePtr CustomerTemplate() {
  static const platform::TemplatePtr templ =
      platform::Template::Create("Customer", [](platform::SceneObject& root) { BuildCustomer(root); });
  return templ;
}

}  // namespace content
