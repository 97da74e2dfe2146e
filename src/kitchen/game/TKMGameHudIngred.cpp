#include "kitchen/game/TKMGameHudIngred.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "audio/ISceneAudioController.h"
#include "core/ISceneStarter.h"
#include "kitchen/game/IKitchenGameController.h"
#include "kitchen/game/TKMConstants.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "tween/CEasings.h"

namespace tolu::kitchen::mirel {

void TKMGameHudIngred::Init(IKitchenRound& gc, const std::string& id, TKOrderType oType, bool isLocked,
                            int unlockLevel) {
  _gc = &gc;
  _unlockLevel = unlockLevel;
  if (badge != nullptr) badge->SetActive(false);
  if (txtBadge != nullptr) txtBadge->text = std::to_string(unlockLevel);
  SetGlow(false);
  Id = id;
  OrderType = oType;
  IsLocked = isLocked;
  if (imgLocked != nullptr) imgLocked->Owner().SetActive(isLocked);
  if (isLocked) {
    if (imgContent != nullptr) imgContent->Owner().SetActive(false);
    if (imgBase != nullptr) imgBase->sprite = sprBaseLocked;
  } else if (imgContent != nullptr) {
    imgContent->sprite =
        platform::Resources::Load<platform::Sprite>(TKMConstants::GetIngredPath(gc.CurModeId(), "thumb_" + id));
    imgContent->SetNativeSize();
    imgContent->Owner().SetActive(true);
  }
  // A locked button has no thumbnail to pulse, so its padlock pulses: a child who taps it still sees
  // the button answer.
  _pulseTarget = isLocked ? imgLocked : imgContent;
  _pulser = _pulseTarget != nullptr ? std::make_unique<ToluPulser>(_pulseTarget->GetTransform()) : nullptr;
  InitTappable(gc.RenderCamera());
  _tapLink = OnEndInside.Add([this](const platform::PointerEventData&) { Tap(); });
  _pressLink = OnStartTap.Add([this](const platform::PointerEventData&) { _squashT = 0.0F; });
}

void TKMGameHudIngred::Tap() {
  if (_pulser) _pulser->Pulse();
  if (_gc == nullptr) return;
  if (!IsLocked) {
    _gc->OnTapHudIngred(*this);
    return;
  }
  _wiggleT = 0.0F;
  _badgeT = 0.0F;
  if (badge != nullptr) badge->SetActive(true);
  nuvo::ISceneStarter* starter = _gc->SceneStarter();
  if (auto* sfx = starter != nullptr ? starter->GetController<ISceneAudioController>(false) : nullptr) sfx->Play(SfxLocked);
}

void TKMGameHudIngred::Shake() { _shakeT = 0.0F; }

void TKMGameHudIngred::SetGlow(bool on) {
  _glow = on;
  _glowT = 0.0F;
  if (imgGlow != nullptr) imgGlow->Owner().SetActive(on);
}

void TKMGameHudIngred::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
  constexpr float kPi = std::numbers::pi_v<float>;
  if (face != nullptr) {
    float sx = 1.0F;
    float sy = 1.0F;
    if (_squashT < kSquashDuration) {
      _squashT += dt;
      // Down to a flat key in the first fifth, then a spring back past to its shape.
      const float t = std::min(_squashT / kSquashDuration, 1.0F);
      const float squash = t < 0.2F ? t / 0.2F : 1.0F - nuvo::CEasings::GetEasing((t - 0.2F) / 0.8F, nuvo::Easing::OutBack);
      sx = 1.0F + 0.12F * squash;
      sy = 1.0F - 0.16F * squash;
    }
    face->SetLocalScale({sx, sy, 1.0F});
    float angle = 0.0F;
    if (_shakeT < kShakeDuration) {
      _shakeT += dt;
      const float t = std::min(_shakeT / kShakeDuration, 1.0F);
      angle = kShakeDegrees * (1.0F - t) * std::sin(t * 6.0F * kPi);
    }
    face->SetLocalRotation(angle);
  }
  if (_wiggleT < kWiggleDuration) {
    _wiggleT += dt;
    const float t = std::min(_wiggleT / kWiggleDuration, 1.0F);
    if (imgLocked != nullptr) imgLocked->GetTransform().SetLocalRotation(kWiggleDegrees * (1.0F - t) * std::sin(t * 5.0F * kPi));
  }
  if (_badgeT < kBadgeDuration) {
    _badgeT += dt;
    if (_badgeT >= kBadgeDuration && badge != nullptr) badge->SetActive(false);
  }
  if (_glow && imgGlow != nullptr) {
    _glowT += dt;
    const float breath = 0.5F - 0.5F * std::cos(2.0F * kPi * _glowT / kGlowPeriod);
    imgGlow->color.a = 0.55F + 0.45F * breath;
    const float s = 1.0F + 0.08F * breath;
    imgGlow->GetTransform().SetLocalScale({s, s, 1.0F});
  }
}

}  // namespace tolu::kitchen::mirel
