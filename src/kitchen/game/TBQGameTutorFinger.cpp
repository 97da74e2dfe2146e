#include "kitchen/game/TBQGameTutorFinger.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace tolu::kitchen::mirel {

void TBQGameTutorFinger::Init() { Hide(); }

TBQGameTutorFinger& TBQGameTutorFinger::Show() {
  Owner().SetActive(true);
  return *this;
}

TBQGameTutorFinger& TBQGameTutorFinger::Hide() {
  Owner().SetActive(false);
  return *this;
}

void TBQGameTutorFinger::SetScale(float s) { GetTransform().SetLocalScale({s, s, s}); }

void TBQGameTutorFinger::MoveTo(platform::Vec3 pos) {
  // Keeps the finger's own depth; pos.z is ignored.
  const float z = GetTransform().Position().z;
  GetTransform().SetPosition({pos.x, pos.y, z});
}

void TBQGameTutorFinger::Tap(platform::Vec3 pos) {
  Show();
  // Pulse and rest go before the scale is restored, since either could change it again on a later
  // Update.
  _pulse.reset();
  _delay.reset();
  SetScale(1.0F);
  MoveTo(pos);
  // Built on the first tap only; later taps replay it, so the frame subscription is added once.
  if (!_animData) {
    nuvo::AnimData tap;
    tap.id = TapAnimId;
    tap.sprites = sprTap;
    tap.duration = nuvo::RangeData(FrameDuration);
    tap.loop = -1;
    tap.pingPong = true;
    _animData = tap;
    _animController = std::make_unique<nuvo::CAnimations>(std::vector<nuvo::AnimData>{tap});
    _frameLink = _animController->CurSprite.Add([this](const platform::SpritePtr& frame) {
      if (srFinger != nullptr) srFinger->sprite = frame;
    });
  }
  _animController->Play(TapAnimId);
}

void TBQGameTutorFinger::DoubleTap(platform::Vec3 pos) {
  Show();
  // Stopped first, so that the tap animation does not replace the still frame set below.
  if (_animController) _animController->Stop();
  MoveTo(pos);
  if (srFinger != nullptr && !sprTap.empty()) srFinger->sprite = sprTap.front();
  PulseContinue();
}

void TBQGameTutorFinger::PulseContinue() {
  _delay.reset();
  _pulse.emplace(1.0F, PulseScale, PulseDuration, PulseLegs);
  _pulse->Current.AddForever([this](float s) { SetScale(s); });
  _pulse->OnDone.AddForever([this] {
    _pulse.reset();
    _delay.emplace(PulseRest);
    _delay->OnDone.AddForever([this] { PulseContinue(); });
  });
}

void TBQGameTutorFinger::ResetDoubleTap() {
  _pulse.reset();
  _delay.reset();
  SetScale(1.0F);
}

void TBQGameTutorFinger::Update(float dt) {
  if (_animController) _animController->Update(dt);
  if (_pulse) _pulse->Update(dt);
  if (_delay) _delay->UpdateTimer(dt);
}

}  // namespace tolu::kitchen::mirel
