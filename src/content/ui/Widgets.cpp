#include "content/ui/Widgets.h"

#include <utility>

#include "content/ui/Sprites.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content::ui {

using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vec2;

void MainCameraTappable::OnTap(const platform::PointerEventData& eventData) {
  _camera = platform::Camera::Main();
  NTappableUI::OnTap(eventData);
}

SceneObject& AddChild(SceneObject& parent, std::string name) {
  return parent.GetScene().CreateObject(std::move(name), &parent);
}

RectTransform& PlaceRect(SceneObject& obj, Vec2 anchor, Vec2 position, Vec2 size) {
  RectTransform& rt = RectTransform::Of(obj);
  rt.SetAnchors(anchor, anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return rt;
}

RectTransform& StretchRect(SceneObject& obj) {
  RectTransform& rt = RectTransform::Of(obj);
  rt.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  rt.SetSizeDelta({0.0F, 0.0F});
  rt.SetAnchoredPosition({0.0F, 0.0F});
  return rt;
}

SceneObject& AddRect(SceneObject& parent, const RectDef& def) {
  SceneObject& obj = AddChild(parent, def.name);
  PlaceRect(obj, def.anchor, def.position, def.size);
  return obj;
}

Image& AddImage(SceneObject& parent, const ImageDef& def) {
  SceneObject& obj = AddChild(parent, def.name);
  auto& image = obj.AddComponent<Image>();
  if (!def.sprite.empty()) image.sprite = LoadSprite(def.sprite, def.name);
  image.raycastTarget = def.takesPresses;
  if (def.sliced) image.type = platform::ImageType::Sliced;
  RectTransform& rt = RectTransform::Of(obj);
  rt.SetAnchors(def.anchor, def.anchor);
  if (def.size.x != 0.0F || def.size.y != 0.0F) {
    rt.SetSizeDelta(def.size);
    image.preserveAspect = !def.sliced;
  } else if (image.sprite) {
    image.SetNativeSize();
  }
  rt.SetAnchoredPosition(def.position);
  if (def.scale != 1.0F) obj.GetTransform().SetLocalScale({def.scale, def.scale, 1.0F});
  return image;
}

platform::TextLabel& AddLabel(SceneObject& parent, const LabelDef& def) {
  SceneObject& obj = AddRect(parent, {.name = def.name, .position = def.position, .size = def.size, .anchor = def.anchor});
  auto& label = obj.AddComponent<platform::TextLabel>();
  label.text = def.text;
  label.font = kFont;
  label.fontSize = def.fontSize;
  label.color = def.color;
  label.alignH = def.alignH;
  label.wrap = def.wrap;
  return label;
}

Image& AddVeil(SceneObject& parent, platform::Color color, std::string name) {
  SceneObject& obj = AddChild(parent, std::move(name));
  auto& image = obj.AddComponent<Image>();
  image.color = color;
  image.raycastTarget = true;
  StretchRect(obj);
  return image;
}

SceneObject& AddOverlay(SceneObject& parent, std::string name, int order) {
  SceneObject& obj = AddChild(parent, std::move(name));
  StretchRect(obj);
  obj.AddComponent<platform::Canvas>().sortingOrder = order;
  return obj;
}

nuvo::NTappableUI& MakeButton(SceneObject& obj, std::function<void()> onTap, bool followMainCamera) {
  nuvo::NTappableUI& button = followMainCamera ? static_cast<nuvo::NTappableUI&>(obj.AddComponent<MainCameraTappable>())
                                               : obj.AddComponent<nuvo::NTappableUI>();
  platform::Canvas* canvas = platform::Canvas::RootOf(obj);
  button.InitTappable(canvas != nullptr ? canvas->EffectiveCamera() : nullptr);
  button.AddScaleListener(0.95F, 1.0F);
  if (onTap) button.OnEndInside.AddForever([onTap = std::move(onTap)](const platform::PointerEventData&) { onTap(); });
  return button;
}

SceneObject& RoundButton::Owner() const { return face.Owner(); }

RoundButton AddRoundButton(SceneObject& parent, RoundButtonDef def) {
  Image& face = AddImage(parent, {.name = std::move(def.name), .sprite = "ui/button_" + def.colour,
                                  .position = def.position, .anchor = def.anchor, .scale = def.scale,
                                  .takesPresses = true});
  // The icon goes on the face's centre, the sprite's pivot (the round button stands on its lip).
  const float lift = face.sprite ? face.sprite->PixelSize().y * (face.sprite->Pivot().y - 0.5F) : 0.0F;
  Image& icon = AddImage(face.Owner(), {.name = "Icon", .sprite = std::move(def.icon), .position = {0.0F, lift}});
  nuvo::NTappableUI& button = MakeButton(face.Owner(), std::move(def.onTap), def.followMainCamera);
  return {face, icon, button};
}

}  // namespace content::ui
