#pragma once
// One mouth frame of a phrase: the sprite shown and how long, drawn afresh each time it is shown.

#include "core/RangeData.h"
#include "platform/render/Sprite.h"

namespace tolu {

struct TalkAnimData {
  // The mouth shown; none means the talking mouth's resting sprite.
  platform::SpritePtr sprite;
  // Seconds the frame stays.
  nuvo::RangeData duration;
};

}  // namespace tolu
