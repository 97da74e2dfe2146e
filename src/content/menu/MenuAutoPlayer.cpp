/*
 * Steps through four phases, at most one per update, to queue a single press and its release;
 * without a button or an injector it stands still.
 */
#include "content/menu/MenuAutoPlayer.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/TKMMenuBtnPlay.h"

namespace content {

void MenuAutoPlayer::Update(float dt) {
  if (btnPlay == nullptr || !injectPointer) return;
  switch (_phase) {
    case Phase::Waiting:
      if (btnPlay->CanTap()) {
        _phase = Phase::Looking;
        _wait = lookTime;
      }
      return;
    case Phase::Looking: {
      _wait -= dt;
      if (_wait > 0.0F) return;
      const platform::Camera* camera = platform::Camera::Main();
      // The phase stays Looking, so the next update tries again.
      if (camera == nullptr) return;
      const platform::Vec3 middle = btnPlay->srBtn != nullptr ? btnPlay->srBtn->Bounds().center
                                                                : btnPlay->GetTransform().Position();
      _at = camera->WorldToScreenPoint(middle).XY();
      injectPointer({platform::PointerPhase::Down, pointerId, _at});
      _phase = Phase::Pressed;
      return;
    }
    case Phase::Pressed:
      // Reuses the saved point, so a button that moved since the press does not shift the release.
      injectPointer({platform::PointerPhase::Up, pointerId, _at});
      _phase = Phase::Done;
      return;
    case Phase::Done:
      return;
  }
}

}  // namespace content
