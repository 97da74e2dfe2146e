#pragma once
// One accessory slot of a dress-up preview chef: an image showing a dress-up piece whose id starts
// with the slot's id.

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace platform {
class Image;
}

namespace tolu::kitchen::mirel {

class TKMSelectPanelTabDressUpCharacterAccessory : public platform::Component {
 public:
  // Scene data: the slot id ("glasses", "neck" ...) and the image.
  std::string id;
  platform::Image* img = nullptr;

  // "" hides the image; otherwise it shows "accessories/<gameModeId>/<accId>" at its native size
  // (hidden when that sprite is missing).
  void Set(std::string_view gameModeId, const std::string& accId);
};

}  // namespace tolu::kitchen::mirel
