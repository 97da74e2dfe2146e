/*
 * Holds a collectible's number and passes it on to an optional label, sound and pulser. Init must
 * run before Set for the sound and the pulse to take effect; until then Set only stores the value
 * and updates the label.
 */
#include "kitchen/game/TDZHudCollectibleBase.h"

#include "audio/IGlobalAudioManager.h"
#include "core/NEngine.h"
#include "kitchen/game/TKMSystem.h"
#include "tween/ToluResponsiveText.h"

namespace tolu::kitchen::mirel {

void TDZHudCollectibleBase::Init(nuvo::NEngine& engine, int defaultValue) {
  _value = defaultValue;
  _pulser = std::make_unique<ToluPulser>(GetTransform());
  _sys = engine.GetSystem<TKMSystem>(true);
  _sfxManager = engine.GetSystem<IGlobalAudioManager>(true);
  if (txt != nullptr) txt->Init(_value);
}

void TDZHudCollectibleBase::Set(int newValue, bool playSfx) {
  if (playSfx && !sfxAdded.empty() && _sfxManager != nullptr) _sfxManager->Play(sfxAdded);
  _value = newValue;
  if (txt != nullptr) {
    if (playSfx)
      txt->Set(newValue);
    else
      txt->ForceSet(newValue);
  }
  // Pulses on silent and unchanged values too.
  if (_pulser) _pulser->Pulse();
}

void TDZHudCollectibleBase::OnPointerClick(const platform::PointerEventData& eventData) {
  (void)eventData;
  // Calling an empty std::function would throw.
  if (OnTap) OnTap();
}

void TDZHudCollectibleBase::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

}  // namespace tolu::kitchen::mirel
