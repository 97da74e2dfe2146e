#include "kitchen/game/TLQEyeBlinkable.h"

#include "platform/render/SpriteRenderer.h"

namespace tolu::kitchen::mirel {

void TLQEyeBlinkable::Model::Open() {
  if (srEye != nullptr) srEye->sprite = sprOpen;
}

void TLQEyeBlinkable::Model::Close() {
  if (srEye != nullptr) srEye->sprite = sprClose;
}

void TLQEyeBlinkable::Blink() {
  SetOpen(true);
  StartTimer(durationOpen.GetRand(), &TLQEyeBlinkable::CloseAll);
}

void TLQEyeBlinkable::CloseAll() {
  SetOpen(false);
  StartTimer(durationClose.GetRand(), &TLQEyeBlinkable::Blink);
}

void TLQEyeBlinkable::SetOpen(bool open) {
  for (Model& eye : targets) {
    if (open) {
      eye.Open();
    } else {
      eye.Close();
    }
  }
}

void TLQEyeBlinkable::Stop(bool shudOpen) {
  if (shudOpen) SetOpen(true);
  // Dropping the timer drops the pending step with it, so the cycle ends here.
  _timer.reset();
}

void TLQEyeBlinkable::Update(float dt) {
  if (_timer) _timer->UpdateTimer(dt);
}

void TLQEyeBlinkable::StartTimer(float duration, void (TLQEyeBlinkable::*onDone)()) {
  _timer = std::make_unique<nuvo::ObservableTimer>(duration);
  _timer->OnDone.AddForever([this, onDone] {
    _timer.reset();
    (this->*onDone)();
  });
}

}  // namespace tolu::kitchen::mirel
