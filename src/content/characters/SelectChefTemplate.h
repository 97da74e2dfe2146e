#pragma once
// The chef of the select scene: the kitchen chef's look (hat, accessory slots, blinking eyes) with a
// silent mouth and the "Idle" state only. The root starts inactive; InitCharacter activates it.

#include "content/characters/CharacterRig.h"
#include "platform/scene/Template.h"

namespace content {

// Builds the chef's parts under root.
CharacterRig BuildSelectChef(platform::SceneObject& root);
// The template (root "SelectChef").
platform::TemplatePtr SelectChefTemplate();

}  // namespace content
