#include "content/kitchen/ServingTray.h"

#include <string>

#include "content/kitchen/KitchenLayout.h"
#include "content/kitchen/KitchenSprites.h"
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
constexpr float kWidth = 620.0F;
constexpr float kHeight = 132.0F;
// Things stand on this line of the tray's bed.
constexpr float kStandLine = 80.0F;

constexpr Vec3 Slot(float x, float y) { return KitchenSpritePoint(x, y, kWidth, kHeight); }

SpriteRenderer& AddSprite(SceneObject& parent, const char* name, Vec3 at, int order, const char* path = nullptr,
                          float scale = 1.0F) {
  return AddKitchenSprite(parent, name, at, order, path, scale, "tray");
}

template <class Part>
Part& AddPart(SceneObject& tray, const char* name, TKOrderType type, Vec3 at) {
  SceneObject& obj = tray.GetScene().CreateObject(name, &tray);
  obj.GetTransform().SetLocalPosition(at);
  auto& part = obj.AddComponent<Part>();
  part.orderType = type;
  return part;
}

// One food layer on the tray, at the content scale.
const platform::TemplatePtr& TrayLayerTemplate() {
  static const platform::TemplatePtr templ = platform::Template::Create("Layer", [](SceneObject& root) {
    root.GetTransform().SetLocalScale({kFoodScale, kFoodScale, 1.0F});
    root.AddComponent<SpriteRenderer>();
  });
  return templ;
}

}  // namespace

mirel::TKGameTray& BuildTray(SceneObject& parent) {
  SpriteRenderer& body = AddSprite(parent, "Tray", kTrayPosition, kSortTray, "kitchen/tray");
  SceneObject& root = body.Owner();
  auto& tray = root.AddComponent<mirel::TKGameTray>();
  tray.srBounds = &body;

  auto& food = AddPart<mirel::TKGameTrayFood>(root, "Food", TKOrderType::Food,
                                              Slot(150.0F, kStandLine - kFoodScale * kBunBottomHalf));
  food.itemTemplate = TrayLayerTemplate();
  food.sortingOrder = kSortTray + 1;

  auto& drink = AddPart<mirel::TKGameTrayDrink>(root, "Drink", TKOrderType::Drink,
                                                Slot(320.0F, kStandLine - kFoodScale * kDrinkFoot));
  drink.groupGlass = &AddSprite(drink.Owner(), "Glass", {}, kSortTray + 1, "kitchen/glass", kFoodScale).Owner();
  drink.srBottom = &AddSprite(drink.Owner(), "Bottom", {}, kSortTray + 2, nullptr, kFoodScale);
  drink.srLiquid = &AddSprite(drink.Owner(), "Liquid", {}, kSortTray + 3, nullptr, kFoodScale);
  drink.srTop = &AddSprite(drink.Owner(), "Top", {}, kSortTray + 4, nullptr, kFoodScale);

  auto& side = AddPart<mirel::TKGameTraySide>(root, "Side", TKOrderType::Side,
                                              Slot(470.0F, kStandLine - kFoodScale * kSideFoot));
  side.srTarget = &AddSprite(side.Owner(), "Target", {}, kSortTray + 1, nullptr, kFoodScale);

  tray.items = {&food, &drink, &side};
  // A refused ingredient hopping off (relaxed play), over everything on the tray.
  tray.srBouncer = &AddSprite(root, "Bouncer", {}, kSortTray + 20, nullptr, kFoodScale);
  return tray;
}

}  // namespace content
