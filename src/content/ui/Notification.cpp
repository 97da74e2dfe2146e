#include "content/ui/Notification.h"

#include "content/ui/Widgets.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "kitchen/game/ToluCookNotif.h"

namespace content::ui {

using platform::Image;
using platform::SceneObject;

tolu::ToluCookNotif& AddNotification(SceneObject& canvas) {
  SceneObject& root = AddOverlay(canvas, "Notif", kNotificationOrder);
  auto& notif = root.AddComponent<tolu::ToluCookNotif>();
  notif.sfxShow = "pop";
  Image& box = AddImage(root, {.name = "Box", .sprite = "ui/notif_box", .position = {0.0F, 40.0F},
                               .size = {640.0F, 300.0F}, .sliced = true, .takesPresses = true});
  notif.box = &box.GetRectTransform();
  notif.cg = &box.Owner().AddComponent<platform::CanvasGroup>();
  SceneObject& b = box.Owner();
  notif.txt = &AddLabel(b, {.name = "Text", .fontSize = 44.0F, .position = {0.0F, 30.0F}, .size = {560.0F, 190.0F}});
  // "Not enough coins" as a picture: a shaking price tag with the padlock, the coin and the coins
  // missing, above the small text.
  Image& tag = AddImage(b, {.name = "PriceTag", .sprite = "ui/price_tag", .position = {0.0F, 60.0F}});
  SceneObject& t = tag.Owner();
  AddImage(t, {.name = "Lock", .sprite = "kitchen/lock", .position = {-60.0F, 0.0F}, .size = {80.0F, 80.0F}});
  AddImage(t, {.name = "Coin", .sprite = "ui/coin", .position = {35.0F, 0.0F}, .size = {70.0F, 70.0F}});
  notif.txtMissing = &AddLabel(t, {.name = "Missing", .text = "-1", .fontSize = 52.0F, .position = {105.0F, -2.0F},
                                   .size = {100.0F, 70.0F}, .color = {0.82F, 0.16F, 0.16F, 1.0F}});
  t.SetActive(false);
  notif.priceTag = &t;
  notif.smallFontSize = 30.0F;
  notif.smallTextDrop = 110.0F;
  // The buttons sit on the box's lower edge.
  const float buttonY = -150.0F;
  auto* n = &notif;
  notif.btnYes = &AddRoundButton(b, {.name = "BtnYes", .colour = "green", .icon = "ui/icon_check",
                                     .position = {-110.0F, buttonY}, .scale = 0.75F, .onTap = [n] { n->Yes(); }}).Owner();
  notif.btnNo = &AddRoundButton(b, {.name = "BtnNo", .colour = "red", .icon = "ui/icon_cross",
                                    .position = {110.0F, buttonY}, .scale = 0.75F, .onTap = [n] { n->No(); }}).Owner();
  notif.btnOk = &AddRoundButton(b, {.name = "BtnOk", .colour = "green", .icon = "ui/icon_check",
                                    .position = {0.0F, buttonY}, .scale = 0.75F, .onTap = [n] { n->Ok(); }}).Owner();
  return notif;
}

}  // namespace content::ui
