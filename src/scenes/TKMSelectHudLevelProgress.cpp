/*
 * Copies a cuisine's progress record into the level label and bar, leaving out whichever widget
 * the scene has not set.
 */
#include "scenes/TKMSelectHudLevelProgress.h"

#include <string>

#include "kitchen/rules/TKProgressGameModeModel.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace tolu::kitchen::mirel {

void TKMSelectHudLevelProgress::Set(const TKProgressGameModeModel& progress) {
  if (txtLevel != nullptr) txtLevel->text = "LEVEL " + std::to_string(progress.lvl + 1);
  if (imgProgress != nullptr) {
    // A record with 3 of 4 fills 0.75 of the bar; a maximum of 0 or less gives an empty bar
    // instead of a division by zero.
    const float fill = progress.maxLvlProgress > 0
                           ? static_cast<float>(progress.curLvlProgress) / static_cast<float>(progress.maxLvlProgress)
                           : 0.0F;
    imgProgress->SetFillAmount(fill);
  }
}

}  // namespace tolu::kitchen::mirel
