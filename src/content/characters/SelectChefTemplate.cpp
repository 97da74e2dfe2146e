/*
 * Builds a chef with the same hat and slots as the kitchen one but leaves talking off, so the
 * mouth is a plain part, rig.mouth stays null and "Idle" is the only animation state.
 */
#include "content/characters/SelectChefTemplate.h"

#include "content/characters/KitchenChefTemplate.h"
#include "platform/scene/SceneObject.h"

namespace content {

CharacterRig BuildSelectChef(platform::SceneObject& root) {
  CharacterRigOptions options;
  options.defaultHat = kChefDefaultHat;
  options.accessories = true;
  CharacterRig rig = BuildCharacterRig(root, options);
  root.SetActive(false);
  return rig;
}

platform::TemplatePtr SelectChefTemplate() {
  static const platform::TemplatePtr templ =
      platform::Template::Create("SelectChef", [](platform::SceneObject& root) { BuildSelectChef(root); });
  return templ;
}

}  // namespace content
