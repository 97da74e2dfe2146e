#include "content/select/SelectAutoPlayer.h"

#include "content/BotHand.h"
#include "platform/app/AppEvents.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/TKMSelectBtnNavChar.h"
#include "scenes/TKMSelectCharacter.h"
#include "scenes/TKMSelectController.h"

namespace content {

using tolu::kitchen::mirel::TKMSelectCharacter;

void SelectAutoPlayer::Update(float dt) {
  if (controller == nullptr || !injectPointer) return;
  if (_releasePending) {  // a tap is a press and, a frame later, a release at the same point
    injectPointer({platform::PointerPhase::Up, pointerId, _pressedAt});
    _releasePending = false;
    return;
  }
  // Hands off while a full-screen ad or the consent form is up: it takes every press.
  if (platform::AppEvents::overlayUp) return;
  if (_tappedChef) {
    // Still here long after the tap: it was lost (an ad opened under the finger); tap again.
    _sinceTap += dt;
    if (_sinceTap < retryAfter) return;
    _tappedChef = false;
  }
  TKMSelectCharacter* chef = controller->CurCharacter();
  if (chef == nullptr || controller->IsAnimating()) return;
  if (_wait < 0.0F) _wait = delay;
  _wait -= dt;
  if (_wait > 0.0F) return;
  _wait = delay;

  if (chef->IsUnlocked) {
    const platform::Camera* camera = controller->renderCamera;
    if (camera == nullptr) return;
    // The chef's chest: the middle of the figure, above the podium.
    const platform::Vec3 world = chef->GetTransform().Position() + platform::Vec3{0.0F, 0.8F, 0.0F};
    const platform::Vec3 screen = camera->WorldToScreenPoint(world);
    Press({screen.x, screen.y});
    _tappedChef = true;
    _sinceTap = 0.0F;
    return;
  }
  // Towards the nearest unlocked chef, preferring the earlier ones (the first is free).
  const auto& chefs = controller->Characters();
  const int cur = controller->CurCharacterIdx();
  int target = -1;
  for (int d = 1; d < static_cast<int>(chefs.size()) && target < 0; ++d) {
    for (int i : {cur - d, cur + d}) {
      if (i >= 0 && i < static_cast<int>(chefs.size()) && chefs[static_cast<std::size_t>(i)]->IsUnlocked) {
        target = i;
        break;
      }
    }
  }
  if (target < 0) return;
  auto* button = target < cur ? controller->btnPrev : controller->btnNext;
  if (button != nullptr) Press(UiScreenCentre(button->Owner()));
}

void SelectAutoPlayer::Press(platform::Vec2 screen) {
  _pressedAt = screen;
  injectPointer({platform::PointerPhase::Down, pointerId, _pressedAt});
  _releasePending = true;
}

}  // namespace content
