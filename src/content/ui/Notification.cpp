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
