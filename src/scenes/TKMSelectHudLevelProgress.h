#pragma once
// The select scene's level display for the centred cuisine: "LEVEL {0}" and a bar filled by the share
// of the current level already served.

#include "platform/scene/Component.h"

namespace platform {
class Image;
class TextLabel;
}  // namespace platform
namespace tolu::kitchen {
struct TKProgressGameModeModel;
}

namespace tolu::kitchen::mirel {

class TKMSelectHudLevelProgress : public platform::Component {
 public:
  // Scene data: the label and the bar (an image with a fill amount).
  platform::TextLabel* txtLevel = nullptr;
  platform::Image* imgProgress = nullptr;

  // "LEVEL {lvl + 1}"; fill = curLvlProgress / maxLvlProgress (0 when no customer is needed).
  void Set(const TKProgressGameModeModel& progress);
};

}  // namespace tolu::kitchen::mirel
