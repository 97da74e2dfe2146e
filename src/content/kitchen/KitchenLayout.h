#pragma once
// Where the kitchen's pieces stand, from the 1920x1080 screen plan the kitchen art was drawn for
// (assets/art/kitchen/README.md): reference pixels, y down, turned into world units (100 pixels per
// unit, y up) for a camera centred on the screen's centre that shows the 1080 pixels' height. Also
// the sorting orders that stack the world pieces: the restaurant, the people, the counter in front
// of their lower bodies, the tray on the counter, and the order bubble over everything.

#include "content/ui/Screen.h"
#include "platform/base/Math.h"

namespace content {

inline constexpr float kKitchenPixelsPerUnit = ui::kPixelsPerUnit;
inline constexpr float kKitchenReferenceWidth = ui::kReference.x;
inline constexpr float kKitchenReferenceHeight = ui::kReference.y;
// The camera's half-height that shows the reference height whole.
inline constexpr float kKitchenHalfHeight = ui::kHalfHeight;

// A point of the reference screen (pixels from the top-left, y down) in world units.
constexpr platform::Vec3 KitchenWorldPoint(float x, float y) {
  return {(x - kKitchenReferenceWidth / 2.0F) / kKitchenPixelsPerUnit,
          (kKitchenReferenceHeight / 2.0F - y) / kKitchenPixelsPerUnit, 0.0F};
}
// A point of a sprite drawn one texture pixel per screen pixel (pixels from its top-left, y down),
// relative to the sprite's centre, in world units.
constexpr platform::Vec3 KitchenSpritePoint(float x, float y, float width, float height) {
  return {(x - width / 2.0F) / kKitchenPixelsPerUnit, (height / 2.0F - y) / kKitchenPixelsPerUnit, 0.0F};
}

// The characters' 512-pixel canvas centres: the chef at x 440, a customer at x 1450, canvas tops at
// y 200, so heads and shoulders show above the counter (top at y 600). The chef stands 40 pixels
// right of the art plan's x 400: the widest hat (a sombrero, about 370 pixels) and the long hair
// then stay inside x 240, the left edge of a 4:3 screen.
inline constexpr platform::Vec3 kChefPosition = KitchenWorldPoint(440.0F, 456.0F);
inline constexpr platform::Vec3 kCustomerPosition = KitchenWorldPoint(1450.0F, 456.0F);
// The order bubble's centre: its 620x336 picture's top-left corner at (660, 120), 40 pixels left of
// the art plan's, so the tail's tip (bubble pixel (616, 330), screen x 1276) stops short of a
// customer's ear (about x 1290) instead of being drawn over it; the bubble's body (x 670..) still
// clears the chef's hat.
inline constexpr platform::Vec3 kBubblePosition = KitchenWorldPoint(660.0F + 310.0F, 120.0F + 168.0F);
// The tray's serving position: its 620x132 picture's top-left corner at (690, 508), on the counter top.
inline constexpr platform::Vec3 kTrayPosition = KitchenWorldPoint(690.0F + 310.0F, 508.0F + 66.0F);
// The counter's bottom-centre pivot on the screen's bottom edge.
inline constexpr platform::Vec3 kCounterPosition = KitchenWorldPoint(960.0F, 1080.0F);

// The ingredient buttons: two rows of seven 168-pixel keys 16 pixels apart, x 324..1596, rows from
// y 684 and 868. Each button takes taps over its key and half the gaps around it (184 pixels), so a
// small finger that lands between two keys still hits one.
inline constexpr int kIngredColumns = 7;
inline constexpr int kIngredRows = 2;
inline constexpr float kIngredKey = 168.0F;
inline constexpr float kIngredGap = 16.0F;
inline constexpr float kIngredLeft = 324.0F;
inline constexpr float kIngredTop = 684.0F;

// The food pictures where the bubble and the tray show them: at this share of their 256-pixel
// canvases; half the height of layer 0 (the bottom bun, 96 pixels); and the drops from the drink's and
// the side's canvas centres to their feet, in canvas pixels.
inline constexpr float kFoodScale = 0.6F;
inline constexpr float kBunBottomHalf = 48.0F;
inline constexpr float kDrinkFoot = 102.0F;
inline constexpr float kSideFoot = 104.0F;

// World sorting orders (all on the default layer); a piece's own layers count up from its value.
inline constexpr int kSortBackground = -100;
inline constexpr int kSortCustomer = 0;
inline constexpr int kSortChef = 0;
inline constexpr int kSortCounter = 10;
inline constexpr int kSortTray = 20;    // the body; its contents up to kSortTray + 20
inline constexpr int kSortBubble = 50;  // the picture; its contents up to kSortBubble + 40

}  // namespace content
