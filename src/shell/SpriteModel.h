#pragma once
// A picture with an id, as progress containers and pickers list them.

#include <string>

#include "platform/render/Sprite.h"

namespace tolu {

struct SpriteModel {
  std::string id;
  platform::SpritePtr sprite;
};

}  // namespace tolu
