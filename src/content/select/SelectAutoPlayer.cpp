#include "content/select/SelectAutoPlayer.h"

#include "content/BotHand.h"
#include "kitchen/game/TKMSystem.h"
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

  if (shop && Shop()) return;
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

bool SelectAutoPlayer::Shop() {
  tolu::kitchen::mirel::TKMSystem* sys = controller->Sys();
  if (sys == nullptr) return false;
  const auto& modes = sys->BundleModes();
  const auto& chefs = controller->Characters();
  const int cur = controller->CurCharacterIdx();
  // A locked cuisine it can pay for: slide there, then tap the chef, which buys it.
  for (std::size_t i = 0; i < modes.size() && i < chefs.size(); ++i) {
    if (modes[i].Progress().isUnlocked || sys->Coins() < modes[i].Origin().unlockFee) continue;
    const int target = static_cast<int>(i);
    if (target == cur) {
      const platform::Camera* camera = controller->renderCamera;
      if (camera == nullptr) return false;
      const platform::Vec3 screen =
          camera->WorldToScreenPoint(chefs[i]->GetTransform().Position() + platform::Vec3{0.0F, 0.8F, 0.0F});
      Press({screen.x, screen.y});
      return true;
    }
    auto* button = target < cur ? controller->btnPrev : controller->btnNext;
    if (button == nullptr) return false;
    Press(UiScreenCentre(button->Owner()));
    return true;
  }
  // The cheapest next level of the centred cuisine's upgrades.
  if (cur < 0 || static_cast<std::size_t>(cur) >= modes.size() || !modes[static_cast<std::size_t>(cur)].Progress().isUnlocked)
    return false;
  const auto& mode = modes[static_cast<std::size_t>(cur)];
  const std::string* cheapest = nullptr;
  int fee = 0;
  for (const auto& track : mode.Origin().levelUps) {
    const auto* progress = mode.Progress().GetLevelUpModel(track.id);
    if (progress == nullptr) continue;
    const auto next = static_cast<std::size_t>(progress->curLevel) + 1;
    if (progress->curLevel < 0 || next >= track.items.size()) continue;
    if (track.items[next].fee > sys->Coins() || (cheapest != nullptr && track.items[next].fee >= fee)) continue;
    cheapest = &track.id;
    fee = track.items[next].fee;
  }
  return cheapest != nullptr && controller->TryLevelUp(*cheapest);
}

void SelectAutoPlayer::Press(platform::Vec2 screen) {
  _pressedAt = screen;
  injectPointer({platform::PointerPhase::Down, pointerId, _pressedAt});
  _releasePending = true;
}

}  // namespace content
