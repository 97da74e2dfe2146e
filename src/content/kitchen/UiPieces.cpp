#include "content/kitchen/UiPieces.h"

#include <utility>

#include "content/kitchen/KitchenSprites.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace content::ui {

using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vec2;

void MainCameraTappable::OnTap(const platform::PointerEventData& eventData) {
  // Set before the base class handles the tap, so that handling works with the current main camera
  // and not with one kept from an earlier scene.
  _camera = platform::Camera::Main();
  NTappableUI::OnTap(eventData);
}

platform::SpritePtr LoadUiSprite(std::string_view path) { return LoadKitchenSprite(path, "UI"); }

Image& AddImage(SceneObject& parent, std::string name, std::string_view path, Vec2 position, bool takesPresses,
                Vec2 anchor) {
  SceneObject& obj = KitchenChild(parent, std::move(name));
  auto& image = obj.AddComponent<Image>();
  image.sprite = LoadUiSprite(path);
  image.raycastTarget = takesPresses;
  RectTransform& rt = RectTransform::Of(obj);
  // Both anchors are the same point, so the rectangle does not stretch with its parent. The sprite
  // must be set before SetNativeSize, which takes the size from it.
  rt.SetAnchors(anchor, anchor);
  image.SetNativeSize();
  rt.SetAnchoredPosition(position);
  return image;
}

Image& AddSliced(SceneObject& parent, std::string name, std::string_view path, Vec2 position, Vec2 size,
                 bool takesPresses) {
  SceneObject& obj = KitchenChild(parent, std::move(name));
  auto& image = obj.AddComponent<Image>();
  image.sprite = LoadUiSprite(path);
  image.type = platform::ImageType::Sliced;
  image.raycastTarget = takesPresses;
  PlaceRect(obj, kCentre, position, size);
  return image;
}

Image& AddVeil(SceneObject& parent, platform::Color color, std::string name) {
  SceneObject& obj = KitchenChild(parent, std::move(name));
  auto& image = obj.AddComponent<Image>();
  image.color = color;
  image.raycastTarget = true;
  StretchRect(obj);
  return image;
}

platform::TextLabel& AddLabel(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 position,
                              Vec2 size, platform::Color color) {
  SceneObject& obj = KitchenChild(parent, std::move(name));
  PlaceRect(obj, kCentre, position, size);
  auto& label = obj.AddComponent<platform::TextLabel>();
  label.text = std::move(text);
  label.font = kFont;
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

SceneObject& AddOverlay(SceneObject& parent, std::string name, int order) {
  SceneObject& obj = KitchenChild(parent, std::move(name));
  StretchRect(obj);
  obj.AddComponent<platform::Canvas>().sortingOrder = order;
  return obj;
}

platform::Canvas& AddScreenCanvas(SceneObject& parent, std::string name, int order) {
  SceneObject& view = parent.GetScene().CreateObject(std::move(name), &parent);
  auto& canvas = view.AddComponent<platform::Canvas>();
  canvas.referenceResolution = {1920.0F, 1080.0F};
  canvas.matchWidthOrHeight = 1.0F;
  canvas.sortingOrder = order;
  canvas.GetRectTransform().SetSizeDelta(canvas.referenceResolution);
  return canvas;
}

nuvo::NTappableUI& MakeButton(Image& image, std::function<void()> onTap, bool followMainCamera) {
  SceneObject& obj = image.Owner();
  nuvo::NTappableUI& button = followMainCamera ? static_cast<nuvo::NTappableUI&>(obj.AddComponent<MainCameraTappable>())
                                               : obj.AddComponent<nuvo::NTappableUI>();
  // The image must already sit under its canvas, since the root canvas is looked up once, here;
  // without one the button is initialised with a null camera.
  platform::Canvas* canvas = platform::Canvas::RootOf(obj);
  button.InitTappable(canvas != nullptr ? canvas->EffectiveCamera() : nullptr);
  button.AddScaleListener(0.95F, 1.0F);
  // An empty onTap adds no listener, and the button still has its press scaling.
  if (onTap) button.OnEndInside.Add([onTap = std::move(onTap)](const platform::PointerEventData&) { onTap(); });
  return button;
}

Image& AddRoundButton(SceneObject& parent, std::string name, std::string_view colour, std::string_view iconPath,
                      Vec2 position, float scale, std::function<void()> onTap, bool followMainCamera) {
  Image& base = AddImage(parent, std::move(name), "ui/button_" + std::string(colour), position, true);
  base.GetTransform().SetLocalScale({scale, scale, 1.0F});
  // The icon goes on the face's centre, the sprite's pivot (the round button stands on its lip).
  const float lift = base.sprite ? base.sprite->PixelSize().y * (base.sprite->Pivot().y - 0.5F) : 0.0F;
  // The icon takes no presses, so they go to the round base, and as its child it follows the
  // base's scale. A sprite 200 pixels high with its pivot at 0.54 lifts the icon by 200 * 0.04 = 8
  // units; a pivot of 0.5 or a missing sprite gives no lift.
  AddImage(base.Owner(), "Icon", iconPath, {0.0F, lift});
  MakeButton(base, std::move(onTap), followMainCamera);
  return base;
}

}  // namespace content::ui
