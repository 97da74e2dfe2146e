/*
 * Creates the scene objects that the ad views are assembled from. CreateCanvas makes the root, and
 * the Add functions hang children below it, each made in the parent's own scene and given its
 * rectangle before its image or label. AddButton is composed from AddImage and AddLabel, so a
 * button is an image object with a caption child. ShowPicture works on an image that already
 * exists and leaves its placeholder colour alone when no sprite can be loaded.
 */
#include "platform/ads/HouseAdWidgets.h"

#include "platform/ads/HouseAdButton.h"
#include "platform/ads/HouseAdSettings.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace platform::house_ad {

SceneObject& CreateCanvas(Scene& scene, const std::string& name, int sortingOrder) {
  SceneObject& root = scene.CreateObject(name);
  RectTransform::Of(root);
  auto& canvas = root.AddComponent<Canvas>();
  canvas.referenceResolution = {1920.0F, 1080.0F};
  canvas.matchWidthOrHeight = 0.5F;
  canvas.sortingOrder = sortingOrder;
  return root;
}

Image& AddPanel(SceneObject& parent, const std::string& name, Color color) {
  SceneObject& obj = parent.GetScene().CreateObject(name, &parent);
  RectTransform& rt = RectTransform::Of(obj);
  // Anchors on opposite corners tie the panel to the parent's whole rectangle, and a zero size
  // delta adds no margin, so it follows the parent at any size.
  rt.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  rt.SetSizeDelta({0.0F, 0.0F});
  rt.SetAnchoredPosition({0.0F, 0.0F});
  auto& image = obj.AddComponent<Image>();
  image.color = color;
  return image;
}

namespace {
// Using one point as both anchor and pivot makes offset the distance between matching points of
// parent and child. With anchor {1, 1} and offset {-40, -40}, the child's top right corner sits 40
// units in from the parent's top right corner, whatever the child's size.
RectTransform& Place(SceneObject& obj, Vec2 anchor, Vec2 size, Vec2 offset) {
  RectTransform& rt = RectTransform::Of(obj);
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(offset);
  return rt;
}
}  // namespace

Image& AddImage(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 offset, Color color) {
  SceneObject& obj = parent.GetScene().CreateObject(name, &parent);
  Place(obj, anchor, size, offset);
  auto& image = obj.AddComponent<Image>();
  image.color = color;
  return image;
}

TextLabel& AddLabel(SceneObject& parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 size,
                    Vec2 offset, float fontSize) {
  SceneObject& obj = parent.GetScene().CreateObject(name, &parent);
  Place(obj, anchor, size, offset);
  auto& label = obj.AddComponent<TextLabel>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = Color::White();
  return label;
}

void ShowPicture(Image& image, const HouseAdPicture& picture, const std::string& sizeSuffix) {
  if (picture.sprite.empty()) return;
  if (!sizeSuffix.empty()) image.sprite = Resources::Load<Sprite>(picture.sprite + sizeSuffix);
  // Reached with no sprite when there is no suffix or the suffixed sprite did not load. An image
  // that already holds a sprite keeps it here.
  if (!image.sprite) image.sprite = Resources::Load<Sprite>(picture.sprite);
  if (image.sprite) {
    // White replaces the placeholder colour, which would otherwise tint the sprite.
    image.color = Color::White();
    image.preserveAspect = true;
  }
}

HouseAdButton& AddButton(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 anchor,
                         Vec2 size, Vec2 offset, Color color) {
  Image& image = AddImage(parent, name, anchor, size, offset, color);
  // The caption takes the button's full size and a font of 60% of its height, so a button 110
  // units high gets 66-unit text.
  AddLabel(image.Owner(), "Caption", caption, {0.5F, 0.5F}, size, {0.0F, 0.0F}, size.y * 0.6F);
  return image.Owner().AddComponent<HouseAdButton>();
}

}  // namespace platform::house_ad
