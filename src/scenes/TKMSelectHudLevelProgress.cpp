#include "scenes/TKMSelectHudLevelProgress.h"

#include <string>

#include "kitchen/rules/TKProgressGameModeModel.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/ToluTexts.h"

namespace tolu::kitchen::mirel {

void TKMSelectHudLevelProgress::Set(const TKProgressGameModeModel& progress) {
  if (txtLevel != nullptr) txtLevel->text = ToluTexts::Level(progress.lvl);
  if (imgProgress != nullptr) {
    const float fill = progress.maxLvlProgress > 0
                           ? static_cast<float>(progress.curLvlProgress) / static_cast<float>(progress.maxLvlProgress)
                           : 0.0F;
    imgProgress->SetFillAmount(fill);
  }
}

}  // namespace tolu::kitchen::mirel
