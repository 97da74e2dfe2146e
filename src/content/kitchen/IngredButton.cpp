#include "content/kitchen/IngredButton.h"

#include <string>

#include "content/kitchen/KitchenLayout.h"
#include "content/ui/Sprites.h"
#include "content/ui/Widgets.h"
#include "kitchen/game/TKMGameHudIngred.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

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

  // The glow breathes behind the key while the tutorial points at it.
  Image& glow = ui::AddImage(obj, {.name = "Glow", .sprite = "fx/glow", .position = {0.0F, kFaceLift}});
  glow.GetRectTransform().SetSizeDelta({kIngredKey * 1.8F, kIngredKey * 1.8F});
  glow.color = {1.0F, 0.86F, 0.2F, 1.0F};
  glow.Owner().SetActive(false);
  button.imgGlow = &glow;

  // The key and its pictures squash and shake together, about the key's centre.
  SceneObject& face = obj.GetScene().CreateObject("Face", &obj);
  RectTransform::Of(face).SetSizeDelta({kIngredKey, kIngredKey});
  button.face = &face.GetTransform();
  button.imgBase = &ui::AddImage(face, {.name = "Base", .sprite = "kitchen/button_ingred"});
  button.sprBaseLocked = ui::LoadSprite("kitchen/button_ingred_locked", "ingredient button");
  Image& content = ui::AddImage(face, {.name = "Content", .position = {0.0F, kFaceLift}});
  content.GetRectTransform().SetLocalScale({kThumbScale, kThumbScale, 1.0F});
  content.Owner().SetActive(false);
  button.imgContent = &content;
  Image& lock = ui::AddImage(face, {.name = "Lock", .sprite = "kitchen/lock", .position = {0.0F, kFaceLift}});
  lock.Owner().SetActive(false);
  button.imgLocked = &lock;

  // The level that opens a locked ingredient: a star badge with the number, over the padlock's corner.
  Image& badge = ui::AddImage(face, {.name = "Badge", .sprite = "ui/star",
                                     .position = {kIngredKey * 0.3F, kIngredKey * 0.28F}});
  badge.GetRectTransform().SetSizeDelta({84.0F, 84.0F});
  platform::TextLabel& number = ui::AddLabel(badge.Owner(), {.name = "Level", .text = "1", .fontSize = 40.0F,
                                                             .position = {0.0F, -4.0F}, .size = {80.0F, 60.0F}});
  badge.Owner().SetActive(false);
  button.badge = &badge.Owner();
  button.txtBadge = &number;
  return button;
}

}  // namespace content
