#pragma once
// Building blocks of the desktop service's views (full-screen ad, consent form, banner strip), all
// in canvas units on a 1920 × 1080 reference canvas. Private to this folder.

#include <string>

#include "platform/base/Math.h"

namespace platform {

class HouseAdButton;
class Image;
class Scene;
class SceneObject;
class TextLabel;
struct HouseAdPicture;

namespace house_ad {

// The views' shared colours: the dark panel behind a full-screen view, and the warm block shown
// where a promotion has no picture.
inline constexpr Color kPanel{0.10F, 0.12F, 0.22F, 0.97F};
inline constexpr Color kPicture{0.98F, 0.78F, 0.32F, 1.0F};

// A root object in scene with a canvas drawn above the game (sortingOrder) and laid out on the
// reference canvas.
SceneObject& CreateCanvas(Scene& scene, const std::string& name, int sortingOrder);
// A child that fills its parent's rectangle, with a plain colour that takes pointer presses.
Image& AddPanel(SceneObject& parent, const std::string& name, Color color);
// A child image of size at an anchor of the parent (anchor and pivot alike, offset from there).
Image& AddImage(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 offset, Color color);
// A child text of size at an anchor of the parent.
TextLabel& AddLabel(SceneObject& parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 size,
                    Vec2 offset, float fontSize);
// The promotion's sprite in image (kept aspect); an image without a sprite keeps its colour. With a
// size suffix ("_banner") the sprite of that name is preferred when it exists: a copy drawn at the
// smaller size, so the picture is never shrunk by more than half when shown.
void ShowPicture(Image& image, const HouseAdPicture& picture, const std::string& sizeSuffix = {});
// A button: a coloured image with a centred caption, tapped through its HouseAdButton.
HouseAdButton& AddButton(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 anchor, Vec2 size,
                 Vec2 offset, Color color);

}  // namespace house_ad
}  // namespace platform
