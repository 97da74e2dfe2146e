#pragma once
// The select scene's templates: the chef view cloned once per cuisine onto the strip, the dress-up
// item cloned into the dress-up tab, and the dress-up preview chef of each cuisine.

#include <string>

#include "platform/base/Math.h"
#include "platform/scene/Template.h"

namespace platform {
class Image;
}
namespace tolu::kitchen::mirel {
class TKMPriceHint;
}

namespace content::select {

// World layout of a chef view (units from the view's origin, the strip's height): the chef's canvas
// centre, its scale, the podium, and the price tag / play sign on the podium's front.
inline constexpr platform::Vec3 kChefAt{0.0F, 1.05F, 0.0F};
inline constexpr float kChefScale = 0.82F;
inline constexpr platform::Vec3 kPodiumAt{0.0F, -1.2F, 0.0F};
inline constexpr platform::Vec3 kSignAt{0.0F, -1.45F, 0.0F};

// The chef view: a TKMSelectCharacter with the select chef, its podium, the coin sign with the price
// tag and the lock, and the play sign. Its price label is made on the strip's label layer
// ("Canvas/StripLabels" of the scene it is built in) and follows the tag.
platform::TemplatePtr SelectCharacterTemplate();

// One dress-up item card (TKMSelectPanelTabDressUpItem) with its button bound to TapPurchaseOrWear:
// the whole card takes the tap.
platform::TemplatePtr DressUpItemTemplate();

// The preview chef of a cuisine (TKMSelectPanelTabDressUpCharacter): the cuisine's chef drawn in UI
// images on a 512-unit square, with the four accessory slots.
platform::TemplatePtr DressUpPreviewTemplate(const std::string& cuisineId);

// The coins-missing pill of a buy button, at position over the button, hidden; bound into hint with
// the button's picture.
void AddPriceHint(platform::Image& button, platform::Vec2 position, tolu::kitchen::mirel::TKMPriceHint& hint);

}  // namespace content::select
