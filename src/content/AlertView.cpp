#include "content/AlertView.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
#include "input_ui/NAlertView.h"
#include "platform/base/Log.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shell/ToluBtnBase.h"

namespace content {
namespace {
// A namespace of its own: the folder's sources may be compiled as one unit.
namespace alert_view {

using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::TextLabel;
using platform::Vec2;

constexpr Color kOnColour{1.0F, 0.99F, 0.96F, 1.0F};  // words on the band and the buttons

// The card and what stands on it, in canvas units from the card's centre.
constexpr Vec2 kBoxSize{1000.0F, 580.0F};
constexpr Vec2 kBandSize{640.0F, 116.0F};
constexpr float kBandY = kBoxSize.y / 2.0F - 8.0F;  // straddling the card's top edge
constexpr Vec2 kContentSize{860.0F, 250.0F};
constexpr float kContentY = 40.0F;
constexpr Vec2 kButtonSize{340.0F, 128.0F};
constexpr float kButtonX = 210.0F;
constexpr float kButtonY = -kBoxSize.y / 2.0F + 110.0F;

// A pill button with its icon at the left end and its word in the rest; onTap on a release inside.
SceneObject& AddButton(SceneObject& box, std::string name, std::string_view colour, std::string_view icon,
                       Vec2 position, TextLabel*& word, std::function<void()> onTap) {
  Image& pill = ui::AddImage(box, {.name = std::move(name), .sprite = "ui/alert/button_" + std::string(colour),
                                    .position = position, .size = kButtonSize, .sliced = true, .takesPresses = true});
  SceneObject& b = pill.Owner();
  // The face stands 5 units above the pill's centre (its lip is below).
  constexpr float kFaceY = 5.0F;
  // The icon keeps clear of the pill's round left end.
  ui::AddImage(b, {.name = "Icon", .sprite = "ui/icon_" + std::string(icon),
                   .position = {-kButtonSize.x / 2.0F + 88.0F, kFaceY}, .size = {76.0F, 76.0F}});
  word = &ui::AddLabel(b, {.name = "Text", .fontSize = 50.0F, .position = {46.0F, kFaceY},
                           .size = {kButtonSize.x - 170.0F, 100.0F}, .color = kOnColour, .wrap = false});
  platform::Canvas* canvas = platform::Canvas::RootOf(b);
  platform::Camera* camera = canvas != nullptr ? canvas->EffectiveCamera() : nullptr;
  b.AddComponent<tolu::ToluBtnBase>().InitBtn(camera, std::move(onTap));
  return b;
}

}  // namespace alert_view
}  // namespace

platform::TemplatePtr AlertViewTemplate() {
  using namespace alert_view;
  static const platform::TemplatePtr templ = platform::Template::Create("AlertView", [](SceneObject& root) {
    auto& canvas = root.AddComponent<platform::Canvas>();
    canvas.referenceResolution = ui::kReference;
    canvas.matchWidthOrHeight = 1.0F;
    canvas.sortingOrder = kAlertSortingOrder;
    canvas.GetRectTransform().SetSizeDelta(ui::kReference);
    auto& alert = root.AddComponent<nuvo::NAlertView>();

    SceneObject& view = ui::AddChild(root, "View");
    ui::StretchRect(view);
    view.SetActive(false);  // until an alert is shown
    alert.view = &view;
    // The veil takes the presses meant for the scene below while the alert is up.
    ui::AddVeil(view);

    Image& box = ui::AddImage(view, {.name = "Box", .sprite = "ui/alert/box", .position = {0.0F, -20.0F},
                                     .size = kBoxSize, .sliced = true, .takesPresses = true});
    alert.box = &box.GetRectTransform();
    SceneObject& b = box.Owner();
    ui::AddImage(b, {.name = "Band", .sprite = "ui/alert/band", .position = {0.0F, kBandY}, .size = kBandSize,
                     .sliced = true});
    alert.txtTitle = &ui::AddLabel(b, {.name = "Title", .fontSize = 60.0F, .position = {0.0F, kBandY + 6.0F},
                                       .size = {kBandSize.x - 80.0F, 96.0F}, .color = kOnColour, .wrap = false});
    alert.txtContent = &ui::AddLabel(b, {.name = "Content", .fontSize = 48.0F, .position = {0.0F, kContentY},
                                         .size = kContentSize});
    auto* a = &alert;
    alert.btnYes = &AddButton(b, "BtnYes", "yes", "check", {-kButtonX, kButtonY}, alert.txtYes, [a] { a->Yes(); });
    alert.btnNo = &AddButton(b, "BtnNo", "no", "cross", {kButtonX, kButtonY}, alert.txtNo, [a] { a->No(); });
  });
  return templ;
}

nuvo::NAlertView& AddAlertView(platform::Scene& scene) {
  platform::SceneObject& obj = platform::Instantiate(AlertViewTemplate(), nullptr, &scene);
  return *obj.GetComponent<nuvo::NAlertView>();
}

}  // namespace content
