#include "content/kitchen/EndingAutoPlayer.h"

#include "content/BotHand.h"
#include "kitchen/game/TKHudUnlockedIngred.h"
#include "kitchen/game/TKMEndingReceipt.h"
#include "kitchen/game/TKMEndingResult.h"
#include "kitchen/game/TKMGameEnding.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace content {
namespace {

using tolu::kitchen::mirel::TKMGameEnding;

bool Shown(const platform::SceneObject* obj) { return obj != nullptr && obj->ActiveInHierarchy(); }

}  // namespace

platform::SceneObject* EndingAutoPlayer::NextButton() const {
  platform::SceneObject* root = Owner().GetScene().Find("Canvas/Ending");
  TKMGameEnding* ending = root != nullptr ? root->GetComponent<TKMGameEnding>() : nullptr;
  if (ending == nullptr) return nullptr;
  platform::SceneObject* home = Shown(ending->btnHome) && choice == Choice::Home ? ending->btnHome : nullptr;
  if (ending->receipt != nullptr && ending->IsCounted() && ending->receipt->btnOk != nullptr &&
      Shown(&ending->receipt->btnOk->Owner()) && !Shown(&ending->result->Owner()))
    return &ending->receipt->btnOk->Owner();
  if (tolu::kitchen::mirel::TKHudUnlockedIngred* unlocked = ending->UnlockedIngred()) {
    if (home != nullptr) return home;
    platform::SceneObject* ok = unlocked->Owner().Find("Panel/BtnOk");
    return !unlocked->IsAnimating() && Shown(ok) ? ok : nullptr;
  }
  if (ending->result != nullptr && ending->result->btnOk != nullptr && Shown(&ending->result->btnOk->Owner()))
    return home != nullptr ? home : &ending->result->btnOk->Owner();
  return nullptr;
}

void EndingAutoPlayer::Update(float dt) {
  if (!injectPointer) return;
  // The release precedes the round limit and the button search, so a press is let go even if its
  // button has vanished. Clearing the target makes the same button wait the full lookTime again.
  if (_pressed) {
    injectPointer({platform::PointerPhase::Up, pointerId, _at});
    _pressed = false;
    _target = nullptr;
    ++_taps;
    return;
  }
  // The run's last round stays on screen for the rounds runner to end the run.
  if (rounds != 0 && roundsPlayed && *roundsPlayed >= rounds) return;
  platform::SceneObject* next = NextButton();
  // With lookTime 0.8 and dt 0.25, the press comes on the fourth update after this one.
  if (next != _target) {
    _target = next;
    _wait = lookTime;
    return;
  }
  if (_target == nullptr) return;
  _wait -= dt;
  if (_wait > 0.0F) return;
  _at = UiScreenCentre(*_target);
  injectPointer({platform::PointerPhase::Down, pointerId, _at});
  _pressed = true;
}

}  // namespace content
