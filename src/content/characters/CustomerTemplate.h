#pragma once
// The customer template: a character without a hat whose eyes blink and change with the mood and
// whose mouth says the customer phrases ("greetings", "grateful"); animation states "Idle" and
// "RaiseHands"; a TKMCustomer on the root, its references set. The root starts inactive;
// InitCharacter (TKMCustomer::Init calls it) activates it.

#include "content/characters/CharacterRig.h"
#include "platform/scene/Template.h"

namespace content {

// Builds the customer's parts under root.
CharacterRig BuildCustomer(platform::SceneObject& root);
// The template (root "Customer").
platform::TemplatePtr CustomerTemplate();

}  // namespace content
