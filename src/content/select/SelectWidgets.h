#pragma once
// The select scene's UI pieces, built under a canvas laid out for the 1920 x 1080 reference screen:
// images at their sprites' size, sliced boards, labels in the game's font, tappable buttons. Sprites
// that are missing are logged with the piece that wanted them.

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace nuvo {
class NTappableUI;
}
namespace platform {
class Image;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace content::select {

inline constexpr const char* kFont = "fonts/ComicNeue-Bold";
// The art's outline brown: every text on the cream boards.
inline constexpr platform::Color kInk{0.231F, 0.137F, 0.078F, 1.0F};
inline constexpr platform::Color kWhite{1.0F, 1.0F, 1.0F, 1.0F};
inline constexpr platform::Vec2 kCentre{0.5F, 0.5F};
inline constexpr platform::Vec2 kTopCentre{0.5F, 1.0F};
inline constexpr platform::Vec2 kBottomCentre{0.5F, 0.0F};

// A new UI child of parent, its rectangle of size centred `position` units from the anchor point.
platform::SceneObject& AddRect(platform::SceneObject& parent, std::string name, platform::Vec2 position,
                               platform::Vec2 size, platform::Vec2 anchor = kCentre);
// An image at its sprite's pixel size (times scale); decorations let presses through.
platform::Image& AddImage(platform::SceneObject& parent, std::string name, std::string_view path,
                          platform::Vec2 position, float scale = 1.0F, bool takesPresses = false,
                          platform::Vec2 anchor = kCentre);
// A nine-sliced image stretched to size.
platform::Image& AddSliced(platform::SceneObject& parent, std::string name, std::string_view path,
                           platform::Vec2 position, platform::Vec2 size, bool takesPresses = false,
                           platform::Vec2 anchor = kCentre);
platform::TextLabel& AddLabel(platform::SceneObject& parent, std::string name, std::string text, float fontSize,
                              platform::Vec2 position, platform::Vec2 size, platform::Color color = kInk);
// A tappable on obj, pressed in to 0.95, taking releases through the camera of obj's canvas; onTap
// (may be empty) runs on a release inside.
nuvo::NTappableUI& MakeButton(platform::SceneObject& obj, std::function<void()> onTap);
// A round button (ui/button_<colour>) with an icon on its face.
platform::Image& AddRoundButton(platform::SceneObject& parent, std::string name, std::string_view colour,
                                std::string_view icon, platform::Vec2 position, float scale,
                                std::function<void()> onTap, platform::Vec2 anchor = kCentre);

}  // namespace content::select
