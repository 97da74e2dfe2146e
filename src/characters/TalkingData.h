#pragma once
// One phrase a mouth can say: its id (also the name of the sound played with it), the tag that groups
// phrases of one kind ("greetings", "grateful", "progress", "sad") and its mouth frames in order.

#include <string>
#include <vector>

#include "characters/TalkAnimData.h"

namespace tolu {

struct TalkingData {
  std::string id;
  std::string tag;
  std::vector<TalkAnimData> anims;
};

}  // namespace tolu
