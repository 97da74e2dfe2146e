#include "scenes/panels/ToluHudRateUs.h"

#include "platform/base/Log.h"
#include "platform/device/Random.h"
#include "platform/scene/Transform.h"
#include "shell/ToluConstants.h"
#include "shell/ToluParentalGate.h"
#include "tween/NSmoothPingPong.h"

namespace tolu {

ToluHudRateUs::ToluHudRateUs() = default;
ToluHudRateUs::~ToluHudRateUs() = default;

void ToluHudRateUs::InitTappable(platform::Camera* camera) {
  NTappableUI::InitTappable(camera);
  // No store page for this platform: no button, rather than one that leads nowhere.
  if (ToluConstants::RateUsUrl().Get().empty()) Owner().SetActive(false);
  AddScaleListener(0.95F, 1.0F);
  OnStartTap.AddForever([this](const platform::PointerEventData&) { StopShake(); });
  OnEndTap.AddForever([this](const platform::PointerEventData&) { Shake(); });
  OnEndInside.AddForever([this](const platform::PointerEventData&) { Open(); });
  Shake();
}

void ToluHudRateUs::Shake() {
  nuvo::NSmoothPingPong::InitOptions rest;
  rest.Value = 0.0F;
  rest.Delay = platform::Random::Range(ShakeMinPause, ShakeMaxPause);
  nuvo::PingPongOptions swing;
  swing.From = -shakeRotation;
  swing.To = shakeRotation;
  swing.Duration = ShakeLegDuration;
  swing.Count = ShakeLegs;
  _pingPong = std::make_unique<nuvo::NSmoothPingPong>(rest, swing);
  _pingPong->Current.AddForever([this](float degrees) { GetTransform().SetLocalRotation(degrees); });
  _pingPong->OnDone.AddForever([this] { Shake(); });
}

void ToluHudRateUs::StopShake() {
  _pingPong.reset();
  GetTransform().SetLocalRotation(0.0F);
}

void ToluHudRateUs::Open() {
  const std::string url = ToluConstants::RateUsUrl().Get();
  OnOpen.Invoke(url);
  if (url.empty()) {
    platform::Log::Warn("ToluHudRateUs: no store link for this platform");
    return;
  }
  ToluParentalGate::OpenLink(url);
}

void ToluHudRateUs::Update(float dt) {
  if (_pingPong) _pingPong->Update(dt);
}

}  // namespace tolu
