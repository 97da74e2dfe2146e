#pragma once
// The people of the kitchen: the chef from the kitchen chef template, and the stand the customers are
// made under, at the places of the screen plan. Their templates draw at sorting order 0
// (kSortCustomer, kSortChef), behind the counter.

namespace platform {
class SceneObject;
}
namespace tolu::kitchen::mirel {
class TKGameChef;
}

namespace content {

// The chef under parent, its canvas centred at kChefPosition; the round calls Init on it.
tolu::kitchen::mirel::TKGameChef& BuildChef(platform::SceneObject& parent);
// An empty object at kCustomerPosition: customers made from the customer template under it (at its
// origin) stand there when shown and sink by 1.3 of their height when hidden.
platform::SceneObject& BuildCustomerStand(platform::SceneObject& parent);

}  // namespace content
