#include "content/kitchen/OrderBubble.h"

#include <string>

#include "content/kitchen/KitchenLayout.h"
#include "content/ui/Sprites.h"
#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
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

// A part object at a bubble slot; its check mark at checkAt (bubble pixels) above everything.
template <class Part>
Part& AddPart(SceneObject& bubble, const char* name, TKOrderType type, Vec3 at, Vec3 checkAt) {
  SceneObject& obj = bubble.GetScene().CreateObject(name, &bubble);
  obj.GetTransform().SetLocalPosition(at);
  auto& part = obj.AddComponent<Part>();
  part.orderType = type;
  part.srCheck = &ui::AddSprite(obj, {.name = "Check", .sprite = "kitchen/check", .position = checkAt - at,
                                      .order = kSortBubble + 31});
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
  SpriteRenderer& picture = ui::AddSprite(parent, {.name = "OrderBubble", .sprite = "kitchen/bubble",
                                                   .position = kBubblePosition, .order = kSortBubble});
  SceneObject& root = picture.Owner();
  auto& bubble = root.AddComponent<mirel::TKMGameBubble>();
  bubble.srBubble = &picture;

  // The patience bar: the trough, and the fill centred on it, cropped from the right as it drains.
  SceneObject& bar = root.GetScene().CreateObject("Patience", &root);
  bar.GetTransform().SetLocalPosition(Slot(288.0F, 272.0F));
  ui::AddSprite(bar, {.name = "Frame", .sprite = "kitchen/patience_frame", .position = {}, .order = kSortBubble + 1});
  SpriteRenderer& fill = ui::AddSprite(bar, {.name = "Fill", .sprite = "kitchen/patience_fill", .position = {},
                                             .order = kSortBubble + 2});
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
  food.srArrow = &ui::AddSprite(food.Owner(), {.name = "Arrow", .sprite = "kitchen/arrow",
                                               .position = Slot(46.0F, 0.0F) - Slot(kFoodX, 0.0F),
                                               .order = kSortBubble + 30});

  // Drink: the cup's foot on the stand line, its three layers drawn base, liquid, topping.
  const Vec3 drinkAt = Slot(330.0F, kStandLine - kFoodScale * kDrinkFoot);
  auto& drink = AddPart<mirel::TKMGameBubbleDrink>(root, "Drink", TKOrderType::Drink, drinkAt, Slot(424.0F, 68.0F));
  drink.srBottom = &ui::AddSprite(drink.Owner(), {.name = "Bottom", .position = {}, .order = kSortBubble + 3,
                                                  .scale = kFoodScale});
  drink.srLiquid = &ui::AddSprite(drink.Owner(), {.name = "Liquid", .position = {}, .order = kSortBubble + 4,
                                                  .scale = kFoodScale});
  drink.srTop = &ui::AddSprite(drink.Owner(), {.name = "Top", .position = {}, .order = kSortBubble + 5,
                                               .scale = kFoodScale});

  // Side: standing on the line, the check at the bubble's top right.
  const Vec3 sideAt = Slot(480.0F, kStandLine - kFoodScale * kSideFoot);
  auto& side = AddPart<mirel::TKMGameBubbleSide>(root, "Side", TKOrderType::Side, sideAt, Slot(530.0F, 68.0F));
  side.srTarget = &ui::AddSprite(side.Owner(), {.name = "Target", .position = {}, .order = kSortBubble + 3,
                                                .scale = kFoodScale});

  bubble.items = {&food, &drink, &side};
  return bubble;
}

}  // namespace content
