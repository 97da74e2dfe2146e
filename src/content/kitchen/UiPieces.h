#pragma once
// The UI pieces the kitchen's HUD, the settings panel, the coin shop and the menu are made of, on a
// canvas laid out in reference units: images at their sprite's size, sliced boards, labels, veils,
// nested canvases, round buttons with an icon, and the tappable that makes an image a button.

#include <functional>
#include <string>
#include <string_view>

#include "input_ui/NTappableUI.h"
#include "platform/base/Math.h"
#include "platform/render/Sprite.h"

namespace platform {
class Canvas;
class Image;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace content::ui {

inline constexpr const char* kFont = "fonts/ComicNeue-Bold";
// The art's outline brown, for text on the cream boards.
inline constexpr platform::Color kInk{0.231F, 0.137F, 0.078F, 1.0F};
inline constexpr platform::Vec2 kCentre{0.5F, 0.5F};

// A button that reads the camera at each release: the coin shop's view outlives every scene and is
// drawn by whichever main camera the active scene has.
class MainCameraTappable : public nuvo::NTappableUI {
 public:
  void OnTap(const platform::PointerEventData& eventData) override;
};

// The sprite at path, or nullptr after an error line.
platform::SpritePtr LoadUiSprite(std::string_view path);

// An image at its sprite's pixel size, its centre `position` units from the anchor point.
platform::Image& AddImage(platform::SceneObject& parent, std::string name, std::string_view path, platform::Vec2 position,
                          bool takesPresses = false, platform::Vec2 anchor = kCentre);
// A nine-sliced board of size with its corners kept.
platform::Image& AddSliced(platform::SceneObject& parent, std::string name, std::string_view path,
                           platform::Vec2 position, platform::Vec2 size, bool takesPresses = false);
// A plain colour over the parent's whole rectangle that takes the presses meant for what is below.
platform::Image& AddVeil(platform::SceneObject& parent, platform::Color color, std::string name = "Veil");
platform::TextLabel& AddLabel(platform::SceneObject& parent, std::string name, std::string text, float fontSize,
                              platform::Vec2 position, platform::Vec2 size, platform::Color color = kInk);
// A nested canvas over the whole parent, drawn at order among the canvases.
platform::SceneObject& AddOverlay(platform::SceneObject& parent, std::string name, int order);
// A root canvas of its own on the 1920x1080 reference, scaled by the screen's height as every scene
// is, drawn at order among all canvases (for views on the engine's persistent object).
platform::Canvas& AddScreenCanvas(platform::SceneObject& parent, std::string name, int order);

// Makes image a button pressed in to 0.95; onTap runs on a release inside. With followMainCamera the
// release is tested through the main camera of the moment, else through the canvas's camera.
nuvo::NTappableUI& MakeButton(platform::Image& image, std::function<void()> onTap, bool followMainCamera = false);
// A round button (ui/button_<colour>) at scale with the icon sprite iconPath on its face.
platform::Image& AddRoundButton(platform::SceneObject& parent, std::string name, std::string_view colour,
                                std::string_view iconPath, platform::Vec2 position, float scale,
                                std::function<void()> onTap, bool followMainCamera = false);

}  // namespace content::ui
