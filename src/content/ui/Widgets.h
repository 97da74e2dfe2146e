#pragma once
// The game's widget kit: the UI pieces every scene is made of, on a canvas laid out in reference
// units (see Screen.h). Each builder takes a definition record (defaults in the record, so a call
// names only what differs) and returns what it made, so no caller looks a piece up again by name.
// A sprite that is missing is logged with the object that wanted it and the piece is still built
// (the build's resource check makes that a fault of the tree, not of the player's machine).

#include <functional>
#include <string>

#include "input_ui/NTappableUI.h"
#include "platform/base/Math.h"
#include "platform/ui/TextLabel.h"

namespace platform {
class Image;
class RectTransform;
class SceneObject;
}  // namespace platform

namespace content::ui {

// The game's font, and the art's outline brown for text on the cream boards.
inline constexpr const char* kFont = "fonts/ComicNeue-Bold";
inline constexpr platform::Color kInk{0.231F, 0.137F, 0.078F, 1.0F};
inline constexpr platform::Color kWhite{1.0F, 1.0F, 1.0F, 1.0F};
// The coins still missing for a price (a child reads the red, not the number).
inline constexpr platform::Color kMissingRed{0.82F, 0.16F, 0.16F, 1.0F};
// The veil behind a panel: the outline brown at 60 %.
inline constexpr platform::Color kVeil{0.231F, 0.137F, 0.078F, 0.6F};
inline constexpr platform::Vec2 kCentre{0.5F, 0.5F};
inline constexpr platform::Vec2 kTopCentre{0.5F, 1.0F};
inline constexpr platform::Vec2 kBottomCentre{0.5F, 0.0F};

// A button that reads the camera at each release: the coin shop's view outlives every scene and is
// drawn by whichever main camera the active scene has.
class MainCameraTappable : public nuvo::NTappableUI {
 public:
  void OnTap(const platform::PointerEventData& eventData) override;
};

// A new child object of parent.
platform::SceneObject& AddChild(platform::SceneObject& parent, std::string name);
// Anchors obj's rectangle at one point of its parent, its pivot `position` units from there, of size.
platform::RectTransform& PlaceRect(platform::SceneObject& obj, platform::Vec2 anchor, platform::Vec2 position,
                                   platform::Vec2 size);
// Makes obj's rectangle cover its parent's.
platform::RectTransform& StretchRect(platform::SceneObject& obj);

// An empty rectangle: a group that places its children.
struct RectDef {
  std::string name{};
  platform::Vec2 position{};  // of its pivot, in canvas units from the anchor point
  platform::Vec2 size{};      // canvas units
  platform::Vec2 anchor = kCentre;
};
platform::SceneObject& AddRect(platform::SceneObject& parent, const RectDef& def);

struct ImageDef {
  std::string name{};
  std::string sprite{};          // resource path; empty: none yet (its owner sets one later)
  platform::Vec2 position{};   // of its centre, in canvas units from the anchor point
  platform::Vec2 size{};       // canvas units; zero: the sprite's pixel size
  platform::Vec2 anchor = kCentre;
  float scale = 1.0F;          // uniform local scale
  bool sliced = false;         // nine-sliced to size with its corners kept (else a picture kept in aspect)
  bool takesPresses = false;   // decorations let presses through to what is below
};
platform::Image& AddImage(platform::SceneObject& parent, const ImageDef& def);

struct LabelDef {
  std::string name{};
  std::string text{};
  float fontSize = 40.0F;      // canvas units
  platform::Vec2 position{};   // of its centre, in canvas units from the anchor point
  platform::Vec2 size{};       // canvas units
  platform::Color color = kInk;
  platform::Vec2 anchor = kCentre;
  platform::TextAlignH alignH = platform::TextAlignH::Center;
  bool wrap = true;            // else one line, shrunk to fit
};
platform::TextLabel& AddLabel(platform::SceneObject& parent, const LabelDef& def);

// A plain colour over the parent's whole rectangle that takes the presses meant for what is below.
platform::Image& AddVeil(platform::SceneObject& parent, platform::Color color = kVeil, std::string name = "Veil");
// A nested canvas over the whole parent, drawn at order among the canvases.
platform::SceneObject& AddOverlay(platform::SceneObject& parent, std::string name, int order);

// Makes obj a button pressed in to 0.95; onTap (may be empty) runs on a release inside. With
// followMainCamera the release is tested through the main camera of the moment, else through the
// camera of obj's canvas.
nuvo::NTappableUI& MakeButton(platform::SceneObject& obj, std::function<void()> onTap, bool followMainCamera = false);

// A round button: the face ui/button_<colour> with an icon on it.
struct RoundButtonDef {
  std::string name{};
  std::string colour{};          // blue, green, orange, red, ...
  std::string icon{};            // the icon's resource path
  platform::Vec2 position{};   // of the face's centre, in canvas units from the anchor point
  float scale = 1.0F;
  platform::Vec2 anchor = kCentre;
  std::function<void()> onTap{};
  bool followMainCamera = false;
};
struct RoundButton {
  platform::Image& face;
  platform::Image& icon;
  nuvo::NTappableUI& button;
  platform::SceneObject& Owner() const;
};
RoundButton AddRoundButton(platform::SceneObject& parent, RoundButtonDef def);

}  // namespace content::ui
