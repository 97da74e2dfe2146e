/*
 * Places the chef and the customers' stand under a given parent. Both positions are set as local
 * ones, so they match the screen plan only under a parent left unscaled at the world origin.
 */
#include "content/kitchen/KitchenPeople.h"

#include "content/characters/KitchenChefTemplate.h"
#include "content/kitchen/KitchenLayout.h"
#include "kitchen/game/TKGameChef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace content {

tolu::kitchen::mirel::TKGameChef& BuildChef(platform::SceneObject& parent) {
  platform::SceneObject& chef = platform::Instantiate(KitchenChefTemplate(), &parent);
  // x is (440 - 960) / 100 = -5.2 and y is (540 - 456) / 100 = 0.84.
  chef.GetTransform().SetLocalPosition(kChefPosition);
  return *chef.GetComponent<tolu::kitchen::mirel::TKGameChef>();
}

platform::SceneObject& BuildCustomerStand(platform::SceneObject& parent) {
  platform::SceneObject& stand = parent.GetScene().CreateObject("Customers", &parent);
  stand.GetTransform().SetLocalPosition(kCustomerPosition);
  return stand;
}

}  // namespace content
