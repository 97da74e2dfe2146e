/*
 * Builds the select scene's UI pieces as children of a given parent. AddSliced and AddLabel start
 * from AddRect, since their size is given, while AddImage takes its size from the sprite.
 * AddRoundButton combines these: an image as the face, a second image as the icon, and MakeButton
 * on the face. Each helper returns a reference, so the caller can adjust the piece further.
 */
#include "content/select/SelectWidgets.h"

#include <utility>

#include "content/kitchen/KitchenSprites.h"
#include "input_ui/NTappableUI.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace content::select {

using platform::Image;
using platform::SceneObject;
using platform::Vec2;

SceneObject& AddRect(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor) {
  SceneObject& obj = KitchenChild(parent, std::move(name));
  PlaceRect(obj, anchor, position, size);
  return obj;
}

Image& AddImage(SceneObject& parent, std::string name, std::string_view path, Vec2 position, float scale,
                bool takesPresses, Vec2 anchor) {
  SceneObject& obj = KitchenChild(parent, std::move(name));
  auto& image = obj.AddComponent<Image>();
  image.sprite = LoadKitchenSprite(path, "Select scene");
  image.raycastTarget = takesPresses;
  platform::RectTransform& rt = platform::RectTransform::Of(obj);
  rt.SetAnchors(anchor, anchor);
  // Needs the sprite set above, because the rectangle takes its size from it.
  image.SetNativeSize();
  rt.SetAnchoredPosition(position);
  if (scale != 1.0F) obj.GetTransform().SetLocalScale({scale, scale, 1.0F});
  return image;
}

Image& AddSliced(SceneObject& parent, std::string name, std::string_view path, Vec2 position, Vec2 size,
                 bool takesPresses, Vec2 anchor) {
  SceneObject& obj = AddRect(parent, std::move(name), position, size, anchor);
  auto& image = obj.AddComponent<Image>();
  image.sprite = LoadKitchenSprite(path, "Select scene");
  image.type = platform::ImageType::Sliced;
  image.raycastTarget = takesPresses;
  return image;
}

platform::TextLabel& AddLabel(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 position,
                              Vec2 size, platform::Color color) {
  SceneObject& obj = AddRect(parent, std::move(name), position, size);
  auto& label = obj.AddComponent<platform::TextLabel>();
  label.text = std::move(text);
  label.font = kFont;
  label.fontSize = fontSize;
  label.color = color;
  // Long text stays on one line instead of breaking at the width of size.
  label.wrap = false;
  return label;
}

nuvo::NTappableUI& MakeButton(SceneObject& obj, std::function<void()> onTap) {
  auto& button = obj.AddComponent<nuvo::NTappableUI>();
  // The camera is looked up once, here, so obj must already stand under its canvas; with no canvas
  // found, the tappable gets a null camera.
  platform::Canvas* canvas = platform::Canvas::RootOf(obj);
  button.InitTappable(canvas != nullptr ? canvas->EffectiveCamera() : nullptr);
  button.AddScaleListener(0.95F, 1.0F);
  // An empty std::function would throw when called, so none is registered.
  if (onTap) button.OnEndInside.Add([onTap = std::move(onTap)](const platform::PointerEventData&) { onTap(); });
  return button;
}

Image& AddRoundButton(SceneObject& parent, std::string name, std::string_view colour, std::string_view icon,
                      Vec2 position, float scale, std::function<void()> onTap, Vec2 anchor) {
  Image& base = AddImage(parent, std::move(name), "ui/button_" + std::string(colour), position, scale, true, anchor);
  // The icon goes on the face's centre, the sprite's pivot (the round button stands on its lip).
  const float lift = base.sprite ? base.sprite->PixelSize().y * (base.sprite->Pivot().y - 0.5F) : 0.0F;
  // A face 200 pixels high with pivot y 0.55 gives a lift of 200 × 0.05 = 10 units. The lift is
  // unscaled because the icon, as a child, already takes on the face's scale. The icon lets
  // presses through to the face.
  AddImage(base.Owner(), "Icon", icon, {0.0F, lift});
  MakeButton(base.Owner(), std::move(onTap));
  return base;
}

}  // namespace content::select
