#include "content/AlertView.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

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

constexpr const char* kFont = "fonts/ComicNeue-Bold";
constexpr Color kInk{0.231F, 0.137F, 0.078F, 1.0F};  // the art's outline brown
constexpr Color kVeil{0.231F, 0.137F, 0.078F, 0.6F};
constexpr Color kOnColour{1.0F, 0.99F, 0.96F, 1.0F};  // words on the band and the buttons
constexpr Vec2 kReference{1920.0F, 1080.0F};

// The card and what stands on it, in canvas units from the card's centre.
constexpr Vec2 kBoxSize{1000.0F, 580.0F};
constexpr Vec2 kBandSize{640.0F, 116.0F};
constexpr float kBandY = kBoxSize.y / 2.0F - 8.0F;  // straddling the card's top edge
constexpr Vec2 kContentSize{860.0F, 250.0F};
constexpr float kContentY = 40.0F;
constexpr Vec2 kButtonSize{340.0F, 128.0F};
constexpr float kButtonX = 210.0F;
constexpr float kButtonY = -kBoxSize.y / 2.0F + 110.0F;

SceneObject& Child(SceneObject& parent, std::string name) {
  return parent.GetScene().CreateObject(std::move(name), &parent);
}

RectTransform& Place(SceneObject& obj, Vec2 position, Vec2 size) {
  RectTransform& rt = RectTransform::Of(obj);
  rt.SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return rt;
}

void Stretch(SceneObject& obj) {
  RectTransform& rt = RectTransform::Of(obj);
  rt.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  rt.SetSizeDelta({0.0F, 0.0F});
  rt.SetAnchoredPosition({0.0F, 0.0F});
}

platform::SpritePtr Load(std::string_view path) {
  platform::SpritePtr sprite = platform::Resources::Load<platform::Sprite>(path);
  if (!sprite) platform::Log::Error("alert view: no sprite " + std::string(path));
  return sprite;
}

// A picture: nine-sliced to size when sliced, else at size; presses pass through unless takesPresses.
Image& AddImage(SceneObject& parent, std::string name, std::string_view path, Vec2 position, Vec2 size, bool sliced,
                bool takesPresses = false) {
  SceneObject& obj = Child(parent, std::move(name));
  auto& image = obj.AddComponent<Image>();
  image.sprite = Load(path);
  image.type = sliced ? platform::ImageType::Sliced : platform::ImageType::Simple;
  image.preserveAspect = !sliced;
  image.raycastTarget = takesPresses;
  Place(obj, position, size);
  return image;
}

TextLabel& AddLabel(SceneObject& parent, std::string name, float fontSize, Vec2 position, Vec2 size, Color color) {
  SceneObject& obj = Child(parent, std::move(name));
  Place(obj, position, size);
  auto& label = obj.AddComponent<TextLabel>();
  label.font = kFont;
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

// A pill button with its icon at the left end and its word in the rest; onTap on a release inside.
SceneObject& AddButton(SceneObject& box, std::string name, std::string_view colour, std::string_view icon,
                       Vec2 position, TextLabel*& word, std::function<void()> onTap) {
  Image& pill =
      AddImage(box, std::move(name), "ui/alert/button_" + std::string(colour), position, kButtonSize, true, true);
  SceneObject& b = pill.Owner();
  // The face stands 5 units above the pill's centre (its lip is below).
  constexpr float kFaceY = 5.0F;
  // The icon keeps clear of the pill's round left end.
  AddImage(b, "Icon", "ui/icon_" + std::string(icon), {-kButtonSize.x / 2.0F + 88.0F, kFaceY}, {76.0F, 76.0F}, false);
  word = &AddLabel(b, "Text", 50.0F, {46.0F, kFaceY}, {kButtonSize.x - 170.0F, 100.0F}, kOnColour);
  word->wrap = false;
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
    canvas.referenceResolution = kReference;
    canvas.matchWidthOrHeight = 1.0F;
    canvas.sortingOrder = kAlertSortingOrder;
    canvas.GetRectTransform().SetSizeDelta(kReference);
    auto& alert = root.AddComponent<nuvo::NAlertView>();

    SceneObject& view = Child(root, "View");
    Stretch(view);
    view.SetActive(false);  // until an alert is shown
    alert.view = &view;
    // The veil takes the presses meant for the scene below while the alert is up.
    SceneObject& veil = Child(view, "Veil");
    Stretch(veil);
    auto& veilImage = veil.AddComponent<Image>();
    veilImage.color = kVeil;

    Image& box = AddImage(view, "Box", "ui/alert/box", {0.0F, -20.0F}, kBoxSize, true, true);
    alert.box = &box.GetRectTransform();
    SceneObject& b = box.Owner();
    AddImage(b, "Band", "ui/alert/band", {0.0F, kBandY}, kBandSize, true);
    alert.txtTitle = &AddLabel(b, "Title", 60.0F, {0.0F, kBandY + 6.0F}, {kBandSize.x - 80.0F, 96.0F}, kOnColour);
    alert.txtTitle->wrap = false;
    alert.txtContent = &AddLabel(b, "Content", 48.0F, {0.0F, kContentY}, kContentSize, kInk);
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
