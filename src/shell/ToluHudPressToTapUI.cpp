/*
 * Draws the hold's progress into an optional target image by overriding the base's virtual steps.
 */
#include "shell/ToluHudPressToTapUI.h"

#include <algorithm>

#include "platform/ui/Image.h"

namespace tolu {

void ToluHudPressToTapUI::InitPress(nuvo::ISceneStarter& starter) {
  ToluHudPressToTap::InitPress(starter);
  if (target != nullptr) target->SetFillAmount(0.0F);
}

void ToluHudPressToTapUI::Reset() {
  ToluHudPressToTap::Reset();
  if (target != nullptr) target->SetFillAmount(0.0F);
}

void ToluHudPressToTapUI::OnProgress(float p) {
  if (target != nullptr) {
    // The fill takes p as it comes, while the blend is clamped; the base publishes afterwards, so
    // listeners find the image already updated.
    target->SetFillAmount(p);
    target->color = platform::Color::Lerp(colStart, colEnd, std::clamp(p, 0.0F, 1.0F));
  }
  ToluHudPressToTap::OnProgress(p);
}

}  // namespace tolu
