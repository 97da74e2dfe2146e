#include "content/kitchen/OrderBubble.h"

#include <string>

#include "content/kitchen/KitchenLayout.h"
#include "content/kitchen/KitchenSprites.h"
#include "kitchen/game/TKHudPatience.h"
#include "kitchen/game/TKMGameBubble.h"
#include "kitchen/game/TKMGameBubbleDrink.h"
#include "kitchen/game/TKMGameBubbleFood.h"
#include "kitchen/game/TKMGameBubbleSide.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace content {
namespace {

using platform::SceneObject;
using platform::SpriteRenderer;
using platform::Vec3;
using tolu::kitchen::TKOrderType;
namespace mirel = tolu::kitchen::mirel;

// The bubble picture's size; its slots are given in its pixels from the top-left corner.
constexpr float kWidth = 620.0F;
constexpr float kHeight = 336.0F;
// Food, drink and side stand on this line.
constexpr float kStandLine = 236.0F;

constexpr Vec3 Slot(float x, float y) { return KitchenSpritePoint(x, y, kWidth, kHeight); }

SpriteRenderer& AddSprite(SceneObject& parent, const char* name, Vec3 at, int order, const char* path = nullptr,
                          float scale = 1.0F) {
  return AddKitchenSprite(parent, name, at, order, path, scale, "order bubble");
}

// A part object at a bubble slot; its check mark at checkAt (bubble pixels) above everything.
template <class Part>
Part& AddPart(SceneObject& bubble, const char* name, TKOrderType type, Vec3 at, Vec3 checkAt) {
  SceneObject& obj = bubble.GetScene().CreateObject(name, &bubble);
  obj.GetTransform().SetLocalPosition(at);
  auto& part = obj.AddComponent<Part>();
  part.orderType = type;
  part.srCheck = &AddSprite(obj, "Check", checkAt - at, kSortBubble + 31, "kitchen/check");
  return part;
}

// One food layer of the bubble, at the bubble's content scale.
const platform::TemplatePtr& BubbleLayerTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("Layer", [](SceneObject& root) {
    root.GetTransform().SetLocalScale({kFoodScale, kFoodScale, 1.0F});
    root.AddComponent<SpriteRenderer>();
  });
  return templ;
}

}  // namespace

mirel::TKMGameBubble& BuildOrderBubble(SceneObject& parent) {
  SpriteRenderer& picture = AddSprite(parent, "OrderBubble", kBubblePosition, kSortBubble, "kitchen/bubble");
  SceneObject& root = picture.Owner();
  auto& bubble = root.AddComponent<mirel::TKMGameBubble>();
  bubble.srBubble = &picture;

  // The patience bar: the trough, and the fill centred on it, cropped from the right as it drains.
  SceneObject& bar = root.GetScene().CreateObject("Patience", &root);
  bar.GetTransform().SetLocalPosition(Slot(288.0F, 272.0F));
  AddSprite(bar, "Frame", {}, kSortBubble + 1, "kitchen/patience_frame");
  SpriteRenderer& fill = AddSprite(bar, "Fill", {}, kSortBubble + 2, "kitchen/patience_fill");
  auto& patience = fill.Owner().AddComponent<mirel::TKHudPatience>();
  patience.srTarget = &fill;
  patience.mat.SetFloat("_Fill", 1.0F);
  bubble.hudPatience = &patience;

  // Food: layer 0's bottom on the stand line; the arrow left of the stack. The stack stands at x 158
  // and the arrow at 46 (the plan's 150 and 48 let the arrow's tip, 31 pixels right of its centre,
  // run into the widest layers, 72 pixels either side of the stack's centre at this scale); the
  // arrow's tail still clears the bubble's outline. The check marks sit in a row along the top,
  // each at its part's top right, clear of the drink's rim topping.
  constexpr float kFoodX = 158.0F;
  const Vec3 foodAt = Slot(kFoodX, kStandLine - kFoodScale * kBunBottomHalf);
  auto& food = AddPart<mirel::TKMGameBubbleFood>(root, "Food", TKOrderType::Food, foodAt, Slot(240.0F, 68.0F));
  food.itemTemplate = BubbleLayerTemplate();
  food.sortingOrder = kSortBubble + 3;
  food.srArrow = &AddSprite(food.Owner(), "Arrow", Slot(46.0F, 0.0F) - Slot(kFoodX, 0.0F), kSortBubble + 30,
                            "kitchen/arrow");

  // Drink: the cup's foot on the stand line, its three layers drawn base, liquid, topping.
  const Vec3 drinkAt = Slot(330.0F, kStandLine - kFoodScale * kDrinkFoot);
  auto& drink = AddPart<mirel::TKMGameBubbleDrink>(root, "Drink", TKOrderType::Drink, drinkAt, Slot(424.0F, 68.0F));
  drink.srBottom = &AddSprite(drink.Owner(), "Bottom", {}, kSortBubble + 3, nullptr, kFoodScale);
  drink.srLiquid = &AddSprite(drink.Owner(), "Liquid", {}, kSortBubble + 4, nullptr, kFoodScale);
  drink.srTop = &AddSprite(drink.Owner(), "Top", {}, kSortBubble + 5, nullptr, kFoodScale);

  // Side: standing on the line, the check at the bubble's top right.
  const Vec3 sideAt = Slot(480.0F, kStandLine - kFoodScale * kSideFoot);
  auto& side = AddPart<mirel::TKMGameBubbleSide>(root, "Side", TKOrderType::Side, sideAt, Slot(530.0F, 68.0F));
  side.srTarget = &AddSprite(side.Owner(), "Target", {}, kSortBubble + 3, nullptr, kFoodScale);

  bubble.items = {&food, &drink, &side};
  return bubble;
}

}  // namespace content
