#pragma once
// The press-and-hold button on the UI with a filling picture: the target image fills with the hold's
// progress and its colour blends from colStart to colEnd; it empties again when the hold ends.

#include "platform/base/Math.h"
#include "shell/ToluHudPressToTap.h"

namespace platform {
class Image;
}

namespace tolu {

class ToluHudPressToTapUI : public ToluHudPressToTap {
 public:
  platform::Image* target = nullptr;
  platform::Color colStart = platform::Color::White();
  platform::Color colEnd = platform::Color::White();

  // The base set-up, then the target's fill at 0.
  void InitPress(nuvo::ISceneStarter& starter) override;
  // The base reset, then the target's fill at 0.
  void Reset() override;

 protected:
  void OnProgress(float p) override;
};

}  // namespace tolu
