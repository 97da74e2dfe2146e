#include "content/kitchen/IngredButton.h"

#include <string>

#include "content/kitchen/KitchenLayout.h"
#include "content/ui/Sprites.h"
#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
#include "kitchen/game/TKMGameHudIngred.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {
namespace {

using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vec2;

// The thumbnails' share of their 192 pixels, so the food sits inside the key's rim.
constexpr float kThumbScale = 0.75F;
// The key's face centre lies this far above the picture's centre (its pivot, 0.5417 of 168 pixels).
constexpr float kFaceLift = (0.5417F - 0.5F) * kIngredKey;

}  // namespace

tolu::kitchen::mirel::TKMGameHudIngred& BuildIngredButton(SceneObject& canvasParent, int index) {
  const int column = index % kIngredColumns;
  const int row = index / kIngredColumns;
  const float pitch = kIngredKey + kIngredGap;
  const float centreX = kIngredLeft + kIngredKey / 2.0F + static_cast<float>(column) * pitch;
  const float centreY = kIngredTop + kIngredKey / 2.0F + static_cast<float>(row) * pitch;

  SceneObject& obj = canvasParent.GetScene().CreateObject("Ingred" + std::to_string(index), &canvasParent);
  RectTransform& rt = RectTransform::Of(obj);
  rt.SetSizeDelta({pitch, pitch});
  rt.SetAnchoredPosition({centreX - kKitchenReferenceWidth / 2.0F, kKitchenReferenceHeight / 2.0F - centreY});
  auto& button = obj.AddComponent<tolu::kitchen::mirel::TKMGameHudIngred>();

  button.imgBase = &ui::AddImage(obj, {.name = "Base", .sprite = "kitchen/button_ingred"});
  button.sprBaseLocked = ui::LoadSprite("kitchen/button_ingred_locked", "ingredient button");
  // The picture comes with the ingredient; it lets presses through to the button, like the rest.
  Image& content = ui::AddImage(obj, {.name = "Content", .position = {0.0F, kFaceLift}, .scale = kThumbScale});
  content.Owner().SetActive(false);
  button.imgContent = &content;
  Image& lock = ui::AddImage(obj, {.name = "Lock", .sprite = "kitchen/lock", .position = {0.0F, kFaceLift}});
  lock.Owner().SetActive(false);
  button.imgLocked = &lock;
  return button;
}

}  // namespace content
