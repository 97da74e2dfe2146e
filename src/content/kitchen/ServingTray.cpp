#include "content/kitchen/ServingTray.h"

#include <string>

#include "content/kitchen/KitchenLayout.h"
#include "content/ui/Sprites.h"
#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
#include "kitchen/game/TKGameTray.h"
#include "kitchen/game/TKGameTrayDrink.h"
#include "kitchen/game/TKGameTrayFood.h"
#include "kitchen/game/TKGameTraySide.h"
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

// The tray picture's size; its slots are given in its pixels from the top-left corner.
constexpr float kTrayWidth = 620.0F;
constexpr float kTrayHeight = 132.0F;
// Things stand on this line of the tray's bed.
constexpr float kTrayStandLine = 80.0F;

constexpr Vec3 TraySlot(float x, float y) { return KitchenSpritePoint(x, y, kTrayWidth, kTrayHeight); }

template <class Part>
Part& AddPart(SceneObject& tray, const char* name, TKOrderType type, Vec3 at) {
  // The part's object is a child of the tray, so its slot is a local position and the part travels
  // along when the tray moves.
  SceneObject& obj = tray.GetScene().CreateObject(name, &tray);
  obj.GetTransform().SetLocalPosition(at);
  auto& part = obj.AddComponent<Part>();
  part.orderType = type;
  return part;
}

// One food layer on the tray, at the content scale.
const platform::TemplatePtr& TrayLayerTemplate() {
  // Created on the first call and shared by every later one; the callback captures nothing, so the
  // template is not tied to the scene it was first used in.
  static const platform::TemplatePtr templ = platform::Template::Create("Layer", [](SceneObject& root) {
    root.GetTransform().SetLocalScale({kFoodScale, kFoodScale, 1.0F});
    root.AddComponent<SpriteRenderer>();
  });
  return templ;
}

}  // namespace

mirel::TKGameTray& BuildTray(SceneObject& parent) {
  SpriteRenderer& body = ui::AddSprite(parent, {.name = "Tray", .sprite = "kitchen/tray", .position = kTrayPosition,
                                                .order = kSortTray});
  SceneObject& root = body.Owner();
  auto& tray = root.AddComponent<mirel::TKGameTray>();
  tray.srBounds = &body;

  auto& food = AddPart<mirel::TKGameTrayFood>(root, "Food", TKOrderType::Food,
                                              TraySlot(150.0F, kTrayStandLine - kFoodScale * kBunBottomHalf));
  food.itemTemplate = TrayLayerTemplate();
  food.sortingOrder = kSortTray + 1;

  auto& drink = AddPart<mirel::TKGameTrayDrink>(root, "Drink", TKOrderType::Drink,
                                                TraySlot(320.0F, kTrayStandLine - kFoodScale * kDrinkFoot));
  drink.groupGlass = &ui::AddSprite(drink.Owner(), {.name = "Glass", .sprite = "kitchen/glass", .position = {},
                                                    .order = kSortTray + 1, .scale = kFoodScale}).Owner();
  drink.srBottom = &ui::AddSprite(drink.Owner(), {.name = "Bottom", .position = {}, .order = kSortTray + 2,
                                                  .scale = kFoodScale});
  drink.srLiquid = &ui::AddSprite(drink.Owner(), {.name = "Liquid", .position = {}, .order = kSortTray + 3,
                                                  .scale = kFoodScale});
  drink.srTop = &ui::AddSprite(drink.Owner(), {.name = "Top", .position = {}, .order = kSortTray + 4,
                                               .scale = kFoodScale});

  auto& side = AddPart<mirel::TKGameTraySide>(root, "Side", TKOrderType::Side,
                                              TraySlot(470.0F, kTrayStandLine - kFoodScale * kSideFoot));
  side.srTarget = &ui::AddSprite(side.Owner(), {.name = "Target", .position = {}, .order = kSortTray + 1,
                                                .scale = kFoodScale});

  tray.items = {&food, &drink, &side};
  // A refused ingredient hopping off (relaxed play), over everything on the tray.
  tray.srBouncer = &ui::AddSprite(root, {.name = "Bouncer", .order = kSortTray + 20, .scale = kFoodScale});
  return tray;
}

}  // namespace content
