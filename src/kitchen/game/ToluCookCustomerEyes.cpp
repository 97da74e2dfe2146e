#include "kitchen/game/ToluCookCustomerEyes.h"

#include "platform/render/SpriteRenderer.h"

namespace tolu {

void ToluCookCustomerEyes::InitPart(charbuilding::TChCharacter& character, const std::string& suffix) {
  TChCharacterPart::InitPart(character, suffix);
  if (srTarget != nullptr) _sprInit = srTarget->sprite;
  Blink();
}

void ToluCookCustomerEyes::UpdateSprite(const std::string& spriteId) {
  // Cleared first, so a sprite left from an earlier call is not taken for one loaded now.
  _lastLoaded = nullptr;
  TChCharacterPart::UpdateSprite(spriteId);
  if (_lastLoaded) _sprInit = _lastLoaded;
}

void ToluCookCustomerEyes::Blink() {
  Show(_sprInit);
  StartTimer(durationOpen.GetRand(), &ToluCookCustomerEyes::Close);
}

void ToluCookCustomerEyes::Close() {
  Show(sprClose);
  StartTimer(durationClose.GetRand(), &ToluCookCustomerEyes::Blink);
}

void ToluCookCustomerEyes::StopBlink() { _timer.reset(); }

void ToluCookCustomerEyes::ShowFace(const platform::SpritePtr& sprite) {
  // Stopped before the face is shown; otherwise the pending step would soon replace it with open
  // or closed eyes.
  StopBlink();
  Show(sprite);
}

void ToluCookCustomerEyes::Update(float dt) {
  if (_timer) _timer->UpdateTimer(dt);
}

void ToluCookCustomerEyes::Show(const platform::SpritePtr& sprite) {
  if (srTarget != nullptr) srTarget->sprite = sprite;
}

void ToluCookCustomerEyes::StartTimer(float duration, void (ToluCookCustomerEyes::*onDone)()) {
  _timer = std::make_unique<nuvo::ObservableTimer>(duration);
  _timer->OnDone.AddForever([this, onDone] {
    _timer.reset();  // cleared first, so the next step may start a new one
    (this->*onDone)();
  });
}

}  // namespace tolu
