#pragma once
// One sprite flip-book: its frames, the seconds per frame, the pause between passes, how often it
// repeats and whether it runs back and forth.

#include <string>
#include <vector>

#include "core/RangeData.h"
#include "platform/render/Sprite.h"

namespace nuvo {

struct AnimData {
  // The key used by CAnimations::Play.
  std::string id;
  // The frames, in order.
  std::vector<platform::SpritePtr> sprites;
  // Seconds per frame; one value is drawn at Play and used for every frame.
  RangeData duration{0.0F, 0.0F};
  // Pause before the first frame and after each completed pass, drawn anew each time; none when its
  // maximum is <= 0.
  RangeData delay{0.0F, 0.0F};
  // 0 plays once; n > 0 plays n further passes; negative repeats for ever.
  int loop = 0;
  // When looping, reverse at each end instead of wrapping to the first frame.
  bool pingPong = false;

  bool LoopForever() const { return loop < 0; }
  bool ShouldLoop() const { return loop != 0; }
};

}  // namespace nuvo
