#pragma once
// The kitchen chef template: the chef's hat (the template's "hat_m" headband until a model names a
// hat), the accessory slots of kAccessorySlots, blinking eyes, a mouth that says the chef phrases
// ("progress", "sad"); animation states "Idle" and "Cook"; a TKGameChef on the root, its references
// set. The root starts inactive; InitCharacter (TKGameChef::Init calls it) activates it.

#include "content/characters/CharacterRig.h"
#include "platform/scene/Template.h"

namespace content {

// The hat a chef shows when the model names none.
inline constexpr const char* kChefDefaultHat = "hat_m";

// Builds the chef's parts under root.
CharacterRig BuildKitchenChef(platform::SceneObject& root);
// The template (root "Chef").
platform::TemplatePtr KitchenChefTemplate();

}  // namespace content
